#pragma once

// SettingsUI: the settings sheet ("SettingsPanel"), a bottom sheet of the chat
// that slides up into the keyboard's place on OnShowBottom. Its buttons open
// the message search, flip music and sound effects, open the store page, open
// the language panel, flip skip mode (short waits), show the achievements and
// open the help. In the story's final part and after an ending, skip mode and
// the language switch are disabled: both buttons read "Disabled" and the story
// keeps its waits. The skip button appears only once the bonus menus were
// earned ("bonusMenus"); until then the maker's logo takes the middle. The
// motion button (display and access) flips reduced motion.

#include "platform/core/Signal.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/routine/Routine.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"
#include "ui/UIMaster.h"

#include <vector>

namespace Platform {
class Text;
}

namespace Ossel {

class PlayEffect;

class SettingsUI : public BaseUI, public IEventObserver, public ISkipSettingView {
public:
    struct Texts {
        const char* MusicOn;
        const char* MusicOff;
        const char* EffectsOn;
        const char* EffectsOff;
        const char* SkipOn;
        const char* SkipOff;
        const char* Disabled;
        const char* Rate;
        const char* Language;
        // The labels of the buttons whose texts never change.
        const char* Search;
        const char* Help;
        const char* Achievements;
        // The display and access row.
        const char* MotionFull;
        const char* MotionReduced;
    };
    static const Texts& TextsFor(SystemLanguage language);

    // Closed below the screen, and open: the keyboard height and 68 higher.
    static constexpr Platform::Vector2 ExpandRect{0.0f, -1722.5f};
    static constexpr Platform::Vector2 ShrinkRect{0.0f, -1722.5f + UIMaster::KeyboardHeight + 68.0f};

    // Re-reads the skip state and whether the skip button shows.
    void UpdateSkip();
    void RefreshSkip() override { UpdateSkip(); }
    // An end chapter began (the achievement rules set "endchapter" first).
    void EnterEndChapter();
    // Saves the story and the unlocked chapters, then quits two frames later.
    void QuitGame();
    void ResetAchievements(bool success);

    // What the buttons do.
    void PressSearch();
    void PressMusic();
    void PressSound();
    void PressRate();
    void PressLanguage();
    void PressSkip();
    void PressAchievements();
    void PressHelp();
    void PressMotion();

    bool IsWaitTimeOn() const { return m_IsWaitTimeON; }

    void HandleEvent(const EventData& resp) override;

protected:
    void OnAwake() override;
    void OnShow(const std::any& param) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Hook(const char* child, void (SettingsUI::*action)());
    void SetMusic(bool on);
    void SetSound(bool on);
    void ShowMotion();
    void ShowSkipState(bool skipMode);
    void ShowDisabled();
    void ApplySkipButtonRule();
    // Lays the shown buttons into the grid's slots in their order, so a hidden
    // button leaves no hole, and centres the logo when the last slot is free.
    void FillGrid();
    void SetTexts();
    void SetLabels();
    Platform::Routine Slide(bool open);

    Platform::Vector2 m_ExpandRect = ExpandRect;
    Platform::Vector2 m_ShrinkRect = ShrinkRect;
    bool m_IsMusicON = true;
    bool m_IsSoundON = true;
    bool m_IsWaitTimeON = true;
    Platform::GameObject* m_NoWaitingTimeButton = nullptr;
    Platform::Text* m_MusicText = nullptr;
    Platform::Text* m_SoundText = nullptr;
    Platform::Text* m_RateText = nullptr;
    Platform::Text* m_LanguageText = nullptr;
    Platform::Text* m_NoWaitingTimeText = nullptr;
    Platform::Text* m_SearchText = nullptr;
    Platform::Text* m_HelpText = nullptr;
    Platform::Text* m_AchievementsText = nullptr;
    Platform::Text* m_MotionText = nullptr;
    Platform::GameObject* TamberLogo = nullptr;
    Platform::Vector3 TamberLogoStart{};
    // The sheet's buttons in their grid order, and the template's slots.
    static constexpr const char* kGridButtons[] = {"SearchButton",       "HelpButton",     "MusicButton",
                                                   "SoundButton",        "LanguageButton", "RateButton",
                                                   "AchievementsButton", "MotionButton",   "AchievementsResetButton",
                                                   "WaitTimeButton"};
    std::vector<Platform::GameObject*> m_GridButtons;
    std::vector<Platform::Vector3> m_GridSlots;
    bool m_Quitting = false;
    PlayEffect* m_Effect = nullptr;
    std::vector<Platform::Connection> m_Clicks;
};

} // namespace Ossel
