/*
 * Drag and wheel input both end in ScrollBy, which shifts the content's anchored y within bounds
 * measured afresh from the current heights. Until SetContent has supplied both objects it does
 * nothing.
 */
#include "achievements/ListDragScroll.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Ossel {

void ListDragScroll::SetContent(Platform::GameObject* content, Platform::GameObject* view)
{
    m_Content = content;
    m_View = view;
}

void ListDragScroll::OnDrag(const Platform::PointerEventData& data) { ScrollBy(data.delta.y); }

void ListDragScroll::OnScroll(const Platform::PointerEventData& data) { ScrollBy(-data.scrollDelta * WheelStep); }

void ListDragScroll::ScrollBy(float dy)
{
    if (m_Content == nullptr || m_View == nullptr) {
        return;
    }
    auto& rect = m_Content->Transform();
    // Content 900 high in a view of 600 can move from 0 to 300. Shorter content gets 0, as
    // std::clamp needs an upper bound not below the lower.
    const float overhang = std::max(0.0f, rect.WorldRect().height - m_View->Transform().WorldRect().height);
    auto position = rect.AnchoredPosition();
    position.y = std::clamp(position.y + dy, 0.0f, overhang);
    rect.SetAnchoredPosition(position);
}

} // namespace Ossel
