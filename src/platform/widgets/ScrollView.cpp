/*
 * Moves content vertically by an offset from a remembered rest height. Drag and wheel input go
 * through ScrollBy to ScrollTo, which bounds the offset and sets the position from rest plus
 * offset, so repeated moves do not accumulate drift.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/input/PointerEventData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

#include <algorithm>

namespace Platform {

void ScrollView::SetContent(GameObject* content, GameObject* viewport)
{
    m_Content = content;
    m_Viewport = viewport;
    m_RestY.reset();
    m_Offset = 0.0f;
}

void ScrollView::Rest()
{
    if (m_Content == nullptr) {
        return;
    }
    m_RestY = m_Content->Transform().LocalPosition().y;
    m_Offset = 0.0f;
}

// Reads the content when no rest was taken, so callers must check it for null first, as MaxOffset
// does.
float ScrollView::RestY() const { return m_RestY ? *m_RestY : m_Content->Transform().LocalPosition().y; }

// Worked out afresh from the current height, so grown content scrolls further. With rest 0, pivot
// 1, height 500 and a viewport bottom at -300, the content's bottom is at -500 and the limit is
// 200; shorter content gives 0.
float ScrollView::MaxOffset() const
{
    if (m_Content == nullptr || m_Viewport == nullptr) {
        return 0.0f;
    }
    const auto& rect = m_Content->Transform();
    const float height = rect.LocalRect().height;
    const float bottomAtRest = RestY() - rect.Pivot().y * height;
    const float viewportBottom = m_Viewport->Transform().LocalRect().y;
    return std::max(0.0f, viewportBottom - bottomAtRest);
}

void ScrollView::ScrollTo(float offset)
{
    if (m_Content == nullptr || m_Viewport == nullptr) {
        return;
    }
    if (!m_RestY) {
        Rest();
    }
    m_Offset = std::clamp(offset, 0.0f, MaxOffset());
    auto position = m_Content->Transform().LocalPosition();
    position.y = *m_RestY + m_Offset;
    m_Content->Transform().SetLocalPosition(position);
}

void ScrollView::OnDrag(const PointerEventData& data) { ScrollBy(data.delta.y); }

void ScrollView::OnScroll(const PointerEventData& data) { ScrollBy(data.scrollDelta); }

} // namespace Platform
