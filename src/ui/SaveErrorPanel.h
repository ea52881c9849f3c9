#pragma once

// SaveErrorPanel: the save-error panel ("SaveError"). Shown by the save
// component when a save fails (and at start when the storage folder cannot
// be made); sets its title, description and button texts in the display
// language, shows the current failure on its "Reason" line (English, for a
// bug report), and hides itself on "BackButton" (which leaves a running
// retry alone).

#include "platform/core/Signal.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"

#include <string>

namespace Ossel {

class SaveErrorPanel : public BaseUI, public ISaveErrorView {
public:
    // Sets the "Reason" line.
    void UpdateErrorText(const std::string& text) override;

    // The three texts for a display language.
    struct Texts {
        const char* Back;
        const char* Heading;
        const char* Description;
    };
    static Texts TextsFor(SystemLanguage language);

protected:
    void OnShow(const std::any& param) override;

private:
    Platform::Connection m_Back;
};

} // namespace Ossel
