#include "achievements/PanelChildren.h"

#include "platform/log/Log.h"
#include "ui/PanelFonts.h"

namespace Ossel::AchievementPanelChildren {

Platform::GameObject* Child(const Platform::GameObject& panel, std::string_view path)
{
    auto* child = panel.Find(path);
    if (child == nullptr) {
        Platform::Log::Warning("achievements: {} lacks {}", panel.Name(), path);
    }
    return child;
}

void SetText(const Platform::GameObject& panel, std::string_view path, const std::string& text)
{
    auto* child = Child(panel, path);
    auto* widget = child != nullptr ? child->GetComponent<Platform::Text>() : nullptr;
    if (widget != nullptr) {
        widget->SetText(text);
    } else if (child != nullptr) {
        Platform::Log::Warning("achievements: {}/{} shows no text", panel.Name(), path);
    }
}

void UsePrintFont(Platform::GameObject& root, SystemLanguage language)
{
    for (auto* text : root.GetComponentsInChildren<Platform::Text>(true)) {
        GivePrintFont(*text, language);
    }
}

} // namespace Ossel::AchievementPanelChildren
