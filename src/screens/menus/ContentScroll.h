#pragma once

// ContentScroll: lets a column of content taller than its viewport be moved
// up and down by a drag or the mouse wheel (the album's grid, the bookmarks'
// flow chart). Sits on the viewport and moves its child "Content" between
// where the panel laid it out (the rest position) and where its bottom edge
// meets the viewport's.

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Ossel {

class ContentScroll : public Platform::Component,
                      public Platform::IBeginDragHandler,
                      public Platform::IDragHandler,
                      public Platform::IEndDragHandler,
                      public Platform::IScrollHandler {
public:
    // Takes the content's present position as its rest position (after the
    // panel placed it) and moves it there.
    void Rest();
    // How far the content is moved up from its rest position.
    float Offset() const { return m_Offset; }
    // How far it can be moved up.
    float Range() const;

    void OnBeginDrag(const Platform::PointerEventData&) override {}
    void OnDrag(const Platform::PointerEventData& data) override { MoveBy(data.delta.y); }
    void OnEndDrag(const Platform::PointerEventData&) override {}
    void OnScroll(const Platform::PointerEventData& data) override { MoveBy(data.scrollDelta); }

private:
    void MoveBy(float distance);
    Platform::GameObject* Content() const;

    std::optional<float> m_RestY;
    float m_Offset = 0.0f;
};

} // namespace Ossel
