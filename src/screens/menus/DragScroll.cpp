/*
 * Keeps no scroll state of its own: the offset is read back from the content's anchored y. Drag,
 * wheel and direct calls all go through ScrollTo, which clamps before it writes.
 */
#include "screens/menus/DragScroll.h"

#include "platform/input/PointerEventData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

#include <algorithm>

namespace Ossel {

namespace {
constexpr const char* kViewport = "Viewport";
constexpr const char* kContent = "Viewport/Content";
} // namespace

float DragScroll::Offset() const
{
    const auto* content = Object().Find(kContent);
    return content != nullptr ? content->Transform().AnchoredPosition().y : 0.0f;
}

float DragScroll::MaxOffset() const
{
    const auto* viewport = Object().Find(kViewport);
    const auto* content = Object().Find(kContent);
    if (viewport == nullptr || content == nullptr) {
        return 0.0f;
    }
    // Content 900 high in a viewport of 600 can move by 300; content shorter than the viewport
    // gives 0 and stays at the top.
    return std::max(0.0f, content->Transform().LocalRect().height - viewport->Transform().LocalRect().height);
}

void DragScroll::ScrollTo(float offset)
{
    auto* content = Object().Find(kContent);
    if (content == nullptr) {
        return;
    }
    auto position = content->Transform().AnchoredPosition();
    // The limit is measured anew on each call, so content that has shrunk is pulled back into
    // range by the next move.
    position.y = std::clamp(offset, 0.0f, MaxOffset());
    content->Transform().SetAnchoredPosition(position);
}

void DragScroll::OnDrag(const Platform::PointerEventData& data) { ScrollTo(Offset() + data.delta.y); }

// Like the scroll lists: a positive amount reads further down.
void DragScroll::OnScroll(const Platform::PointerEventData& data) { ScrollTo(Offset() + data.scrollDelta); }

} // namespace Ossel
