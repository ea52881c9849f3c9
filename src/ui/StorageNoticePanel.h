#pragma once

// StorageNoticePanel: the storage notice ("StorageNotice"), shown with a
// SaveNotice. For damaged files it says, in the display language, that the
// save could not be read, where each damaged file was kept and whether an
// older copy was restored or the file (the story, for "data.bin") started
// anew; for a second instance, that the game is already running. "OkButton"
// hides it and calls the notice's OnClose.

#include "platform/core/Signal.h"
#include "runtime/language/SystemLanguage.h"
#include "runtime/save/SaveNotice.h"
#include "ui/BaseUI.h"

#include <string>

namespace Ossel {

class StorageNoticePanel : public BaseUI {
public:
    // The texts of one display language; "{file}" and "{path}" are filled in.
    struct Texts {
        const char* DamagedHeading;
        const char* Restored;
        const char* NewStory;
        const char* StartsAnew;
        const char* KeptAt;
        const char* Ok;
        const char* RunningHeading;
        const char* RunningBody;
        const char* Close;
    };
    static const Texts& TextsFor(SystemLanguage language);

    // The body for a notice in a language.
    static std::string BodyFor(const SaveNotice& notice, SystemLanguage language);

protected:
    void OnShow(const std::any& param) override;

private:
    SaveNotice m_Notice;
    Platform::Connection m_Ok;
};

} // namespace Ossel
