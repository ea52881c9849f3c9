/*
 * Walks the object tree depth first, passing placement and accumulated alpha down by value, and
 * lets each enabled graphic add its quads to the shared draw list. The walk repeats when it made
 * the glyph atlas change.
 */
#include "platform/widgets/CanvasRenderer.h"

#include "platform/scene/World.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/widgets/AlphaGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectMask.h"

namespace Platform {
namespace {

void Visit(GameObject& object, const UiPlacement& parent, float parentAlpha, DrawList& list)
{
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const UiPlacement placement = UiSpace::Child(parent, object.Transform());
    float alpha = parentAlpha;
    bool masked = false;
    // Alpha and mask are gathered before anything draws, so the order of components on the object
    // does not matter.
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        if (auto* group = dynamic_cast<AlphaGroup*>(component.get())) alpha *= group->Alpha();
        if (dynamic_cast<RectMask*>(component.get())) masked = true;
    }
    // Group alphas stay within 0 to 1, so nothing below could become visible again and the whole
    // subtree is skipped.
    if (alpha <= 0.0f) return;
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            UiDrawContext context{list, placement, alpha};
            graphic->Populate(context);
        }
    }
    // The clip starts after the object's own graphics, so it limits the children only; the pop
    // below must match it or later siblings would be clipped too.
    if (masked) list.PushClip(UiSpace::Bounds(placement));
    for (GameObject* child : object.Children()) Visit(*child, placement, alpha, list);
    if (masked) list.PopClip();
}

} // namespace

void CanvasRenderer::Collect(World& world, DrawList& list)
{
    const UiPlacement origin{Affine2D{}, Rect{}};
    // A glyph met for the first time may grow the atlas, which moves the texture
    // coordinates of everything collected before it: collect once more then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int generation = GlyphAtlas::Shared()->Generation();
        // Each attempt starts empty, otherwise a repeat would draw everything twice.
        list.Clear();
        for (GameObject* root : world.Roots()) Visit(*root, origin, 1.0f, list);
        if (GlyphAtlas::Shared()->Generation() == generation) break;
    }
}

} // namespace Platform
