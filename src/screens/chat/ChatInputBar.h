#pragma once

// ChatInputBar: what the bottom bars of both chat looks share. The bar sits
// at the bottom of the chat and slides up by the keyboard height while any
// bottom panel (settings, language, choice panel) is open, down again when
// the last one closes. Its settings button opens the settings panel or
// closes the settings panel opened last, and shows whether one is open.
// Both bars carry the bookmarks button (once the bonus menus are earned)
// and the restart button (once an ending offers it), since endings happen
// in either look and the game-over card points the player at that button.
// The buttons' looks come from sprite bundles loaded at creation.

#include "platform/core/Signal.h"
#include "platform/core/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"
#include "ui/UIMaster.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ossel {

class ChatInputBar : public BaseUI, public IEventObserver {
public:
    // The place with no bottom panel open, and the raised place.
    static constexpr Platform::Vector2 ExpandRect{0.0f, -1118.0f};
    static constexpr Platform::Vector2 ShrinkRect{0.0f, -1118.0f + UIMaster::KeyboardHeight};

    static constexpr const char* SettingsActiveSprite = "SettingsButton_Active";

    // The bottom panels open now, in the order they opened.
    const std::vector<std::string>& BottomPanels() const { return m_BottomUIList; }
    // The settings panels opened through the settings button, last on top.
    const std::vector<std::string>& SettingsStack() const { return m_SettingsStack; }
    // A loaded button look by its name, or null.
    std::shared_ptr<Platform::Sprite> ReplaceSprite(const std::string& name) const;

    // The settings button's tap.
    void PressSettings();
    // Back closes the settings panel opened last, as the settings button
    // does; with none open it passes.
    bool OnBack() override;

    // The restart button's text in a display language.
    static const char* RestartText(SystemLanguage language);

protected:
    // `inactiveSettings` is the settings button's closed look; `sprites`
    // every look the bar loads.
    ChatInputBar(std::string inactiveSettings, std::vector<std::string> sprites);

    // At creation: allows in-app banners soon, places the bar down, finds
    // the settings button and starts loading the looks.
    void SetUpBar();
    // Slides and the settings look, for both bars.
    void OnShowBottom(const ShowBottomEvent& bottom);
    // After the settings button did its part.
    virtual void AfterSettingsPressed() {}
    // A look arrived: buttons showing it when closed take it at once.
    virtual void OnSpriteLoaded(const std::string& name);

    void SetButtonSprite(Platform::GameObject* button, const std::string& sprite) const;
    Platform::GameObject* SettingsButton() const { return m_SettingsButton; }
    // The child at the path, or null (logged with the panel's name).
    Platform::GameObject* Child(const char* path) const;
    // Hooks a tap on the child's button.
    void OnTap(Platform::GameObject* child, std::function<void()> action);

    // Finds the bookmarks, stand-in bookmark (optional) and restart buttons,
    // hooks their taps and shows what the saved progress has earned.
    void SetUpEndingButtons();
    // An ending was reached: bookmarks and restart as it earns them.
    void OnReachEnding();
    // A rebuilt story state has no ending to restart from.
    void HideRestart();
    // The restart button's text in the current display language.
    void LocaliseRestart();
    // The settings button was pressed: bookmarks appear once earned.
    void ShowEarnedBookmarks();

private:
    Platform::Routine Slide(bool open);
    void LoadSprites();
    void ShowBookmarks(bool shown);
    static bool BonusMenus();
    static void OpenBonusMenus();

    std::string m_InactiveSettings;
    std::vector<std::string> m_SpriteNames;
    Platform::GameObject* m_SettingsButton = nullptr;
    Platform::GameObject* m_BookmarkButton = nullptr;
    Platform::GameObject* m_FakeBookmarkButton = nullptr;
    Platform::GameObject* m_RestartButton = nullptr;
    std::vector<std::string> m_BottomUIList;
    std::vector<std::string> m_SettingsStack;
    std::map<std::string, std::shared_ptr<Platform::Sprite>> m_ReplaceSprites;
    std::vector<Platform::Connection> m_Taps;
    Platform::RoutineHandle m_Current;
};

} // namespace Ossel
