#pragma once

// ScrollView: a vertical scroll view of content that is not recycled (a
// guide, a grid, a flow chart, a short list; long lists of cells use
// RecyclingScroller). It sits on the object that takes the pointer, and a
// drag or the wheel moves the content, a child of the viewport, up and down
// between its rest position (where the panel laid it out) and where its
// bottom edge meets the viewport's. Positive amounts read further down, as
// in the scroll lists.

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Platform {

class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    // The content scrolled and the viewport that shows it (its parent).
    void SetContent(GameObject* content, GameObject* viewport);
    // Takes the content's present position as its rest position (after the
    // panel placed it) and stays there; the first move takes it otherwise.
    void Rest();

    // How far the content is moved up from its rest position, and the most
    // it can be.
    float Offset() const { return m_Offset; }
    float MaxOffset() const;
    // Moves the content to `offset`, or by `distance`, within those bounds.
    void ScrollTo(float offset);
    void ScrollBy(float distance) { ScrollTo(m_Offset + distance); }

    void OnDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

private:
    // The rest position's height in the viewport, the present one until a
    // rest was taken.
    float RestY() const;

    GameObject* m_Content = nullptr;
    GameObject* m_Viewport = nullptr;
    std::optional<float> m_RestY;
    float m_Offset = 0.0f;
};

} // namespace Platform
