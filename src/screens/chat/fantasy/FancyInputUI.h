#pragma once

// FancyInputUI: the bottom bar of the fantasy chat ("FancyInputPanel"). It
// slides with the bottom panels and keeps the settings button in step like
// the classic bar, types nothing, and its album button shows the picture
// unlocked last. Its bookmarks and restart buttons follow the endings as
// the classic bar's do.
//
// Bus (while enabled): OnShowBottom (slide), OnUnlockCG (album picture),
// OnReachEnding (bookmarks and restart), OnReconstructState (hide restart),
// OnSwitchLanguage (restart text).

#include "screens/chat/ChatInputBar.h"

namespace Ossel {

class FancyInputUI : public ChatInputBar {
public:
    static constexpr const char* FancySettingsSprite = "FancySettings";

    FancyInputUI();

    void HandleEvent(const EventData& resp) override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AfterSettingsPressed() override;

private:
    // Puts the picture unlocked last on the album button.
    void ShowLatestPicture();

    Platform::GameObject* m_AlbumButton = nullptr;
};

} // namespace Ossel
