#pragma once

// A component a chat cell's template must have at a child path; a missing one
// is logged (the template is broken) and the cell goes on without it.

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace Ossel {

template <class T>
T* CellPart(const Platform::GameObject& cell, const char* path)
{
    auto* child = cell.Find(path);
    T* part = child != nullptr ? child->GetComponent<T>() : nullptr;
    if (part == nullptr) {
        Platform::Log::Warning("chat: cell {} has no {}", cell.Name(), path);
    }
    return part;
}

} // namespace Ossel
