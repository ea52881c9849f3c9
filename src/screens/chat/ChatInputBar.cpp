/*
 * Moves the bottom bar and keeps its buttons in step with the open panels and the earned endings.
 * PressSettings sends show and hide events; OnShowBottom takes them in, updates m_BottomUIList,
 * which decides whether the bar is raised, and picks the settings look from m_SettingsStack. Looks
 * arrive later through LoadSprites and are kept by name in m_ReplaceSprites. The bookmarks and
 * restart buttons follow saved preferences and the state held by StateMaster. SetUpBar and
 * SetUpEndingButtons find the buttons, so they come before the calls that change them.
 */
#include "screens/chat/ChatInputBar.h"

#include "platform/animation/Animation.h"
#include "platform/core/Ref.h"
#include "platform/log/Log.h"
#include "runtime/bundles/ABMaster.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/state/StateMaster.h"
#include "screens/chat/BundleSprite.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/SmoothSlide.h"
#include "ui/DisplayLanguage.h"

#include <algorithm>
#include <utility>

namespace Ossel {

namespace {
void SetActive(Platform::GameObject* object, bool active)
{
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// A missing button counts as not shown, so OnReachEnding can still record the bonus menus without
// a bookmarks button.
bool Shown(const Platform::GameObject* object) { return object != nullptr && object->ActiveSelf(); }
} // namespace

ChatInputBar::ChatInputBar(std::string inactiveSettings, std::vector<std::string> sprites)
    : m_InactiveSettings(std::move(inactiveSettings)), m_SpriteNames(std::move(sprites))
{
}

std::shared_ptr<Platform::Sprite> ChatInputBar::ReplaceSprite(const std::string& name) const
{
    auto found = m_ReplaceSprites.find(name);
    return found == m_ReplaceSprites.end() ? nullptr : found->second;
}

Platform::GameObject* ChatInputBar::Child(const char* path) const
{
    auto* child = Object().Find(path);
    if (child == nullptr) {
        Platform::Log::Warning("chat: {} has no {}", UIName(), path);
    }
    return child;
}

// A null child or one without a Button is skipped, so callers can pass the result of Child
// unchecked.
void ChatInputBar::OnTap(Platform::GameObject* child, std::function<void()> action)
{
    auto* button = child != nullptr ? child->GetComponent<Platform::Button>() : nullptr;
    if (button == nullptr) {
        return;
    }
    m_Taps.push_back(button->OnClick().Connect(std::move(action)));
}

void ChatInputBar::SetUpBar()
{
    if (auto* driver = StateMaster::Existing()) {
        driver->StartWaitToSendNotification();
    }
    PlaceAt(Transform(), ExpandRect);
    m_SettingsButton = Child("Option");
    OnTap(m_SettingsButton, [this] { PressSettings(); });
    // Comes after the button is found: a look that arrives while m_SettingsButton is null would be
    // dropped by SetButtonSprite.
    LoadSprites();
}

void ChatInputBar::LoadSprites()
{
    auto* bundles = ABMaster::Existing();
    if (bundles == nullptr) {
        return;
    }
    for (const auto& name : m_SpriteNames) {
        // The bar may be gone before its bundle arrives; the callback asks the Ref again instead
        // of trusting a captured this.
        Platform::Ref<ChatInputBar> self(this);
        bundles->LoadAsset(SpriteBundleName(name), ResourcesEnum::Sprite, [self, name](ABMaster::Bundle loaded) {
            auto* bar = self.Get();
            if (bar == nullptr) {
                return;
            }
            auto sprite = SpriteFromBundle(loaded);
            if (sprite == nullptr) {
                return;
            }
            // Stored before OnSpriteLoaded, which looks the sprite up in this map by name.
            bar->m_ReplaceSprites[name] = std::move(sprite);
            bar->OnSpriteLoaded(name);
        });
    }
}

void ChatInputBar::OnSpriteLoaded(const std::string& name)
{
    if (name == m_InactiveSettings && m_SettingsStack.empty()) {
        SetButtonSprite(m_SettingsButton, name);
    }
}

// A look that has not loaded yet leaves the button's present picture in place.
void ChatInputBar::SetButtonSprite(Platform::GameObject* button, const std::string& sprite) const
{
    auto* image = button != nullptr ? button->GetComponent<Platform::Image>() : nullptr;
    auto look = ReplaceSprite(sprite);
    if (image == nullptr || look == nullptr) {
        return;
    }
    image->SetSprite(std::move(look));
}

void ChatInputBar::OnShowBottom(const ShowBottomEvent& bottom)
{
    // The fantasy reply bubbles float over the chat: no keyboard rises.
    if (bottom.UIName == UINameConfig::FancyChoicePanel) {
        return;
    }
    const auto open = std::find(m_BottomUIList.begin(), m_BottomUIList.end(), bottom.UIName);
    if (bottom.Show) {
        // A panel shown twice is listed once, so one hide removes it; the slide starts again
        // either way.
        if (open == m_BottomUIList.end()) {
            m_BottomUIList.push_back(bottom.UIName);
        }
        StopRoutine(m_Current);
        m_Current = StartRoutine(Slide(true));
        if (bottom.UIName == UINameConfig::SettingsPanel || bottom.UIName == UINameConfig::LanguagePanel) {
            // Pushed here but popped in PressSettings; the hide branch below leaves the stack
            // alone.
            m_SettingsStack.push_back(bottom.UIName);
        }
        if (!m_SettingsStack.empty()) {
            SetButtonSprite(m_SettingsButton, SettingsActiveSprite);
        }
        return;
    }
    if (open != m_BottomUIList.end()) {
        m_BottomUIList.erase(open);
    }
    if (m_SettingsStack.empty()) {
        SetButtonSprite(m_SettingsButton, m_InactiveSettings);
    }
    // The bar stays raised while another panel is open, for example when a choice panel closes
    // above the settings.
    if (!m_BottomUIList.empty()) {
        return;
    }
    // The running slide is stopped first, or two routines would move the bar at once.
    StopRoutine(m_Current);
    m_Current = StartRoutine(Slide(false));
}

Platform::Routine ChatInputBar::Slide(bool open)
{
    if (open) {
        co_await SmoothSlide(Transform(), ShrinkRect, 0.2f);
        co_return;
    }
    if (auto* panels = UIMaster::Instance()) {
        panels->ShowUI(UINameConfig::SettingsPanel);
    }
    co_await SmoothSlide(Transform(), ExpandRect, 0.1f);
}

bool ChatInputBar::OnBack()
{
    if (m_SettingsStack.empty()) {
        return false;
    }
    PressSettings();
    return true;
}

// With settings and language both open, a press pops and hides language; settings is still listed,
// so the bar stays up with the active look. The next press hides settings, which brings back the
// closed look and lowers the bar.
void ChatInputBar::PressSettings()
{
    if (m_SettingsStack.empty()) {
        ShowBottomEvent(true, UINameConfig::SettingsPanel, true).Send();
    } else {
        // A copy, since pop_back destroys the string a reference would point to. The pop comes
        // before the event because OnShowBottom restores the closed look only when the stack is
        // empty.
        const std::string top = m_SettingsStack.back();
        m_SettingsStack.pop_back();
        ShowBottomEvent(false, top, false).Send();
    }
    AfterSettingsPressed();
}

const char* ChatInputBar::RestartText(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "Recommencer";
    case SystemLanguage::German:
        return "Neustarten";
    case SystemLanguage::Japanese:
        return "リスタート";
    case SystemLanguage::ChineseSimplified:
        return "重新开始";
    case SystemLanguage::ChineseTraditional:
        return "重新開始";
    // Any language not listed above gets the English word.
    default:
        return "Restart";
    }
}

void ChatInputBar::LocaliseRestart()
{
    auto* label = Object().Find("RestartButton/Text");
    auto* text = label != nullptr ? label->GetComponent<Platform::Text>() : nullptr;
    if (text == nullptr) {
        return;
    }
    SetChatText(*text, RestartText(DisplayLanguage()));
}

void ChatInputBar::SetUpEndingButtons()
{
    m_BookmarkButton = Child("Bookmarks");
    m_RestartButton = Child("RestartButton");
    // Found directly and not through Child, so a bar without this optional button logs no warning.
    m_FakeBookmarkButton = Object().Find("BookmarkInactive");
    OnTap(m_BookmarkButton, [] {
        if (auto* panels = UIMaster::Instance()) {
            panels->ShowUI(UINameConfig::BookmarkPanel);
        }
    });
    OnTap(m_RestartButton, [] {
        if (auto* driver = StateMaster::Existing()) {
            driver->RestartGame();
        }
    });

    ShowBookmarks(false);
    auto* driver = StateMaster::Existing();
    if (driver != nullptr && driver->EndReached()) {
        // Saved before ShowEarnedBookmarks reads the flag, so bookmarks show at once when the end
        // was already reached.
        OpenBonusMenus();
    }
    ShowEarnedBookmarks();
    auto* prefs = PlatformServices::Get().Preferences;
    SetActive(m_RestartButton, prefs != nullptr && prefs->GetInt("showRestart", 0) == 1);
    if (auto* animation = m_RestartButton != nullptr ? m_RestartButton->GetComponent<Platform::Animation>() : nullptr) {
        animation->Play("RestartAnimation");
    }
    LocaliseRestart();
}

bool ChatInputBar::BonusMenus()
{
    auto* prefs = PlatformServices::Get().Preferences;
    // A preference never written reads as 0, which means not earned.
    return prefs != nullptr && prefs->GetInt("bonusMenus", 0) == 1;
}

void ChatInputBar::OpenBonusMenus()
{
    if (auto* prefs = PlatformServices::Get().Preferences) {
        prefs->SetInt("bonusMenus", 1);
        prefs->Save();
    }
}

void ChatInputBar::ShowBookmarks(bool shown)
{
    SetActive(m_BookmarkButton, shown);
    SetActive(m_FakeBookmarkButton, !shown);
}

// Only ever reveals the bookmarks; while nothing is earned it leaves both buttons as they are.
void ChatInputBar::ShowEarnedBookmarks()
{
    if (BonusMenus()) {
        ShowBookmarks(true);
    }
}

void ChatInputBar::HideRestart() { SetActive(m_RestartButton, false); }

void ChatInputBar::OnReachEnding()
{
    auto* driver = StateMaster::Existing();
    const bool endReached = driver != nullptr && driver->EndReached();
    if (!Shown(m_BookmarkButton)) {
        // Reads the flag before it is set below, so bookmarks earned by this very ending appear at
        // the next ShowEarnedBookmarks call.
        ShowEarnedBookmarks();
        if (endReached) {
            OpenBonusMenus();
        }
    }
    // A restart button already on screen is left alone, so its animation does not start over.
    if (m_RestartButton != nullptr && !m_RestartButton->ActiveSelf()) {
        // Death is enough to offer a restart, while the bonus menus above need EndReached.
        if ((driver != nullptr && driver->IsDead()) || endReached) {
            m_RestartButton->SetActive(true);
        }
        if (auto* animation = m_RestartButton->GetComponent<Platform::Animation>()) {
            animation->Play("RestartAnimation");
        }
    }
}

} // namespace Ossel
