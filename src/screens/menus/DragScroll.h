#pragma once

// DragScroll: a plain vertical scroll view. A drag or the wheel over the
// object moves its "Viewport/Content" child up and down, never past the
// content's top or its end; the content is anchored at the viewport's top.

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace Ossel {

class DragScroll : public Platform::Component, public Platform::IDragHandler, public Platform::IScrollHandler {
public:
    void OnDrag(const Platform::PointerEventData& data) override;
    void OnScroll(const Platform::PointerEventData& data) override;

    // How far the content is scrolled down, and the most it can be.
    float Offset() const;
    float MaxOffset() const;
    void ScrollTo(float offset);
};

} // namespace Ossel
