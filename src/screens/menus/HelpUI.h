#pragma once

// HelpUI: the help screen ("HelpPanel"), a long scrolling guide in the display
// language with three rescue buttons: force the next message (then cooling
// down for five minutes, the remaining time shown on the button), restart
// from the beginning and delete all user data; the last two ask on the
// confirmation panel first. A hidden teaser opens after three taps on the
// icon.

#include "platform/core/Signal.h"
#include "ui/BaseUI.h"

#include <string>
#include <vector>

namespace Ossel {

class PlayEffect;

class HelpUI : public BaseUI {
public:
    // Which question the confirmation panel asks: true restart, false delete.
    static inline bool mode = true;
    // The cool-down of the force-next button, in seconds.
    static constexpr float ForceNextCooldown = 300.0f;

    // The cool-down as the button shows it: minutes ":" seconds, no leading
    // zeros (4:5).
    static std::string CooldownLabel(float seconds);

    // What the buttons do.
    void PressBack();
    bool OnBack() override
    {
        PressBack();
        return true;
    }
    void PressForceNext();
    void PressRestart();
    void PressDelete();
    void PressTeaser();

    int TeaserTaps() const { return count; }

protected:
    void OnAwake() override;
    void OnShow(const std::any& param) override;
    void Update() override;

private:
    void Hook(const char* path, void (HelpUI::*action)());
    void AskConfirmation(bool restart);
    void ShowForceNextState();

    std::vector<Platform::Connection> m_Clicks;
    int count = 0;
    PlayEffect* m_Effect = nullptr;
};

} // namespace Ossel
