/*
 * Merges what an object's layout sources offer into one set of sizes, and writes a chosen size
 * back to its rectangle. The axis getters each run the full merge in SizesOf again, so nothing is
 * cached and a changed component shows at the next call.
 */
#include "platform/widgets/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "platform/widgets/LayoutElement.h"

namespace Platform {
namespace {

// Folds one offered value into the running result. A negative value returns before touching the
// priority, so a source without an opinion cannot block a lower one.
void Merge(float value, int priority, float& out, int& outPriority)
{
    if (value < 0) return;
    if (priority > outPriority) {
        out = value;
        outPriority = priority;
    } else if (priority == outPriority) {
        out = std::max(out, value);
    }
}

} // namespace

LayoutSizes LayoutUtility::SizesOf(const GameObject& object)
{
    LayoutSizes result{0, 0, 0, 0, 0, 0, 0};
    // Each value tracks its own winning priority, starting at the lowest integer. An image of
    // preferred width 64 at priority 0 loses to an element offering 100 at priority 1, while the
    // image's height stands if the element leaves that at -1.
    const int none = std::numeric_limits<int>::min();
    int p[6] = {none, none, none, none, none, none};
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        const auto* source = dynamic_cast<const LayoutSource*>(component.get());
        if (!source) continue;
        const LayoutSizes s = source->GetLayoutSizes();
        Merge(s.minWidth, s.priority, result.minWidth, p[0]);
        Merge(s.preferredWidth, s.priority, result.preferredWidth, p[1]);
        Merge(s.flexibleWidth, s.priority, result.flexibleWidth, p[2]);
        Merge(s.minHeight, s.priority, result.minHeight, p[3]);
        Merge(s.preferredHeight, s.priority, result.preferredHeight, p[4]);
        Merge(s.flexibleHeight, s.priority, result.flexibleHeight, p[5]);
    }
    return result;
}

float LayoutUtility::Min(const GameObject& object, int axis)
{
    const LayoutSizes s = SizesOf(object);
    return axis == 0 ? s.minWidth : s.minHeight;
}

float LayoutUtility::Preferred(const GameObject& object, int axis)
{
    const LayoutSizes s = SizesOf(object);
    return axis == 0 ? std::max(s.minWidth, s.preferredWidth) : std::max(s.minHeight, s.preferredHeight);
}

float LayoutUtility::Flexible(const GameObject& object, int axis)
{
    const LayoutSizes s = SizesOf(object);
    return axis == 0 ? s.flexibleWidth : s.flexibleHeight;
}

// The size delta is added to the part of the parent that the anchors span, so that part is
// subtracted: for a size of 150 in a parent 200 wide with anchors from 0 to 0.5, the delta is 150
// - 100 = 50. Without a parent the delta is the size.
void LayoutUtility::SetSizeWithCurrentAnchors(GameObject& object, int axis, float size)
{
    RectTransform& t = object.Transform();
    const Vector2 parentSize = object.Parent() ? object.Parent()->Transform().LocalRect().Size() : Vector2{};
    Vector2 delta = t.SizeDelta();
    const Vector2 anchorSpan = t.AnchorMax() - t.AnchorMin();
    if (axis == 0)
        delta.x = size - parentSize.x * anchorSpan.x;
    else
        delta.y = size - parentSize.y * anchorSpan.y;
    t.SetSizeDelta(delta);
}

} // namespace Platform
