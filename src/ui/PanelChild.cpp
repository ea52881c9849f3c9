/*
 * Looks up panel parts by path and logs failures. FindPart calls LogMissingPart only when
 * FindChild succeeded, so a failed lookup gives one warning, not two.
 */
#include "ui/PanelChild.h"

#include "platform/log/Log.h"

namespace Ossel {

Platform::GameObject* FindChild(const Platform::GameObject& panel, std::string_view path)
{
    auto* child = panel.Find(path);
    if (child == nullptr) {
        Platform::Log::Warning("panels: {} has no child {}", panel.Name(), path);
    }
    return child;
}

void LogMissingPart(const Platform::GameObject& panel, std::string_view path)
{
    Platform::Log::Warning("panels: {}/{} lacks the component it is used for", panel.Name(), path);
}

Platform::Text* FindText(const Platform::GameObject& panel, std::string_view path)
{
    return FindPart<Platform::Text>(panel, path);
}

bool SetChildText(const Platform::GameObject& panel, std::string_view path, const std::string& text)
{
    auto* widget = FindText(panel, path);
    // FindText has already logged the reason, so the caller gets false without a second message.
    if (widget == nullptr) {
        return false;
    }
    widget->SetText(text);
    return true;
}

} // namespace Ossel
