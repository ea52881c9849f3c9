/*
 * Looks up panel children and their text widgets by path, each function building on the one before
 * and passing a null or false result up to the caller.
 */
#include "screens/menus/ChildText.h"

#include "platform/log/Log.h"

namespace Ossel {

Platform::GameObject* FindChild(const Platform::GameObject& panel, std::string_view path)
{
    auto* child = panel.Find(path);
    if (child == nullptr) {
        Platform::Log::Warning("menus: {} has no child {}", panel.Name(), path);
    }
    return child;
}

Platform::Text* FindText(const Platform::GameObject& panel, std::string_view path)
{
    auto* child = FindChild(panel, path);
    // FindChild has already logged the missing child, so this returns without a second warning.
    // The warning below is for a child that exists but carries no text widget.
    if (child == nullptr) {
        return nullptr;
    }
    auto* text = child->GetComponent<Platform::Text>();
    if (text == nullptr) {
        Platform::Log::Warning("menus: {}/{} has no text", panel.Name(), path);
    }
    return text;
}

bool SetChildText(const Platform::GameObject& panel, std::string_view path, const std::string& text)
{
    auto* widget = FindText(panel, path);
    if (widget == nullptr) {
        return false;
    }
    widget->SetText(text);
    return true;
}

} // namespace Ossel
