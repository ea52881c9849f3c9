#pragma once

// How a chat message list makes room for the bottom panels (choice panel,
// settings, language sheet): each panel that opens shrinks the list from
// below by the 800 units the panels take, 0.4 s later, raising it by half
// of that so its top edge stays put; when the last open panel closes, the
// list grows back at once and any shrink still pending is dropped.

#include "platform/core/Vector2.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Ossel {

class ListBottomShrink {
public:
    static constexpr float Delay = 0.4f;

    // Places the list's rectangle at `expandRect`, keeping its template size
    // as the expanded size.
    void Init(Platform::Component& list, Platform::Vector2 expandRect);

    // A bottom panel opened; `shrunk` runs once the list has shrunk.
    void Open(const std::string& uiName, std::function<void()> shrunk);
    // A bottom panel closed; true when it was the last and the list grew back.
    bool Close(const std::string& uiName);

    const std::vector<std::string>& OpenPanels() const { return m_BottomUIList; }

private:
    Platform::Routine AnimateBottom(std::function<void()> shrunk);
    void SetPlace(Platform::Vector2 position, Platform::Vector2 size);

    Platform::Component* m_List = nullptr;
    std::vector<std::string> m_BottomUIList;
    Platform::Vector2 m_ExpandRect{0.0f, 0.0f};
    Platform::Vector2 m_ExpandSize{0.0f, 0.0f};
    Platform::Vector2 m_ShrinkRect{0.0f, 0.0f};
    Platform::Vector2 m_ShrinkSize{0.0f, 0.0f};
    std::vector<Platform::RoutineHandle> m_AnimateBottom;
};

} // namespace Ossel
