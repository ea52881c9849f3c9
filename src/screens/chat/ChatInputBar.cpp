#include "screens/chat/ChatInputBar.h"

#include "platform/core/Ref.h"
#include "platform/log/Log.h"
#include "runtime/bundles/ABMaster.h"
#include "runtime/state/StateMaster.h"
#include "screens/chat/BundleSprite.h"
#include "screens/chat/SmoothSlide.h"
#include "ui/UINameConfig.h"

#include <algorithm>
#include <utility>

namespace Ossel {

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
    LoadSprites();
}

void ChatInputBar::LoadSprites()
{
    auto* bundles = ABMaster::Existing();
    if (bundles == nullptr) {
        return;
    }
    for (const auto& name : m_SpriteNames) {
        Platform::Ref<ChatInputBar> self(this);
        bundles->LoadAsset(SpriteBundleName(name), ResourcesEnum::Sprite,
                           [self, name](std::shared_ptr<AssetBundle> loaded) {
                               auto* bar = self.Get();
                               if (bar == nullptr) {
                                   return;
                               }
                               auto sprite = SpriteFromBundle(loaded);
                               if (sprite == nullptr) {
                                   return;
                               }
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
    const auto open = std::find(m_BottomUIList.begin(), m_BottomUIList.end(), bottom.UIName);
    if (bottom.Show) {
        if (open == m_BottomUIList.end()) {
            m_BottomUIList.push_back(bottom.UIName);
        }
        StopRoutine(m_Current);
        m_Current = StartRoutine(Slide(true));
        if (bottom.UIName == UINameConfig::SettingsPanel || bottom.UIName == UINameConfig::LanguagePanel) {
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
    if (!m_BottomUIList.empty()) {
        return;
    }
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

void ChatInputBar::PressSettings()
{
    if (m_SettingsStack.empty()) {
        ShowBottomEvent(true, UINameConfig::SettingsPanel, true).Send();
    } else {
        const std::string top = m_SettingsStack.back();
        m_SettingsStack.pop_back();
        ShowBottomEvent(false, top, false).Send();
    }
    AfterSettingsPressed();
}

} // namespace Ossel
