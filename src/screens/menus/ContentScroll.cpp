/*
 * Drag and wheel both end in MoveBy, which keeps a running offset between 0 and Range and places
 * the content at its rest height plus that offset. The first move takes the rest position itself
 * if Rest was not called.
 */
#include "screens/menus/ContentScroll.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

#include <algorithm>

namespace Ossel {

Platform::GameObject* ContentScroll::Content() const { return Object().Find("Content"); }

void ContentScroll::Rest()
{
    auto* content = Content();
    if (content == nullptr) {
        return;
    }
    m_RestY = content->Transform().LocalPosition().y;
    m_Offset = 0.0f;
}

float ContentScroll::Range() const
{
    auto* content = Content();
    if (content == nullptr || !m_RestY) {
        return 0.0f;
    }
    const auto& rect = content->Transform();
    const float height = rect.LocalRect().height;
    // With rest y 0, pivot y 1 and height 900 the bottom lies at -900; a viewport bottom of -600
    // then leaves 300 to move.
    const float bottomAtRest = *m_RestY - rect.Pivot().y * height;
    const float viewportBottom = Transform().LocalRect().y;
    return std::max(0.0f, viewportBottom - bottomAtRest);
}

void ContentScroll::MoveBy(float distance)
{
    auto* content = Content();
    if (content == nullptr) {
        return;
    }
    if (!m_RestY) {
        Rest();
    }
    m_Offset = std::clamp(m_Offset + distance, 0.0f, Range());
    auto position = content->Transform().LocalPosition();
    position.y = *m_RestY + m_Offset;
    content->Transform().SetLocalPosition(position);
}

} // namespace Ossel
