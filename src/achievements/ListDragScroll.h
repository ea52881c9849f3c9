#pragma once

// ListDragScroll: moves a list's content up and down under a drag or the
// mouse wheel, between its first row at the top and its last row at the
// bottom of the view. The content is anchored to the top of the view.

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace Ossel {

class ListDragScroll : public Platform::Component, public Platform::IDragHandler, public Platform::IScrollHandler {
public:
    // Canvas units per wheel step.
    static constexpr float WheelStep = 120.0f;

    // The content scrolled (a descendant of this object) and the view whose
    // height bounds it.
    void SetContent(Platform::GameObject* content, Platform::GameObject* view);

    void OnDrag(const Platform::PointerEventData& data) override;
    void OnScroll(const Platform::PointerEventData& data) override;

    // Moves the content by `dy` canvas units (up is positive), within bounds.
    void ScrollBy(float dy);

private:
    Platform::GameObject* m_Content = nullptr;
    Platform::GameObject* m_View = nullptr;
};

} // namespace Ossel
