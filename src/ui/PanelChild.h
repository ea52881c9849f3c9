#pragma once

// A panel's (or a cell's) parts found by their child path. A missing child,
// or a child without the component asked for, is logged with the panel's
// name and gives null: a broken template shows in the log, and the panel goes
// on without the part instead of crashing.

#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"

#include <string>
#include <string_view>

namespace Ossel {

// The child object at the path under the panel, or null (logged).
Platform::GameObject* FindChild(const Platform::GameObject& panel, std::string_view path);

// Logs that the child at the path has no component of the kind a caller needs.
void LogMissingPart(const Platform::GameObject& panel, std::string_view path);

// The component T of the child at the path, or null (logged).
template <class T> T* FindPart(const Platform::GameObject& panel, std::string_view path)
{
    auto* child = FindChild(panel, path);
    T* part = child != nullptr ? child->GetComponent<T>() : nullptr;
    if (child != nullptr && part == nullptr) {
        LogMissingPart(panel, path);
    }
    return part;
}

// The text widget of the child at the path, or null (logged).
Platform::Text* FindText(const Platform::GameObject& panel, std::string_view path);
// Sets the text of the child at the path; false (logged) when there is none.
bool SetChildText(const Platform::GameObject& panel, std::string_view path, const std::string& text);

} // namespace Ossel
