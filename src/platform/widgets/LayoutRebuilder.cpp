/*
 * Walks a subtree twice per axis, children before parents to measure and parents before children
 * to place. Both walks skip inactive and destroyed children together with their subtrees. Sizes
 * pass upwards through the groups' stored totals and come down as rectangles that the next level
 * divides.
 */
#include "platform/widgets/LayoutRebuilder.h"

#include "platform/scene/World.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/LayoutUtility.h"

namespace Platform {
namespace {

// A disabled group counts as none: it neither measures nor places, but the walks still go on into
// its children.
LayoutGroup* GroupOf(const GameObject& object)
{
    LayoutGroup* group = object.GetComponent<LayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}

void Measure(GameObject& object, int axis)
{
    for (GameObject* child : object.Children())
        if (child->ActiveSelf() && !child->IsDestroyed()) Measure(*child, axis);
    if (LayoutGroup* group = GroupOf(object)) group->CalculateLayout(axis);
}

void Place(GameObject& object, int axis)
{
    // The fitter comes before the group because SetLayout divides the object's current size. In
    // the other order the children would be placed in the old rectangle.
    if (const auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) {
        const auto fit = axis == 0 ? fitter->HorizontalFit() : fitter->VerticalFit();
        if (fit != ContentSizeFitter::Fit::Unconstrained) {
            const float size = fit == ContentSizeFitter::Fit::MinSize ? LayoutUtility::Min(object, axis)
                                                                      : LayoutUtility::Preferred(object, axis);
            LayoutUtility::SetSizeWithCurrentAnchors(object, axis, size);
        }
    }
    if (LayoutGroup* group = GroupOf(object)) group->SetLayout(axis);
    for (GameObject* child : object.Children())
        if (child->ActiveSelf() && !child->IsDestroyed()) Place(*child, axis);
}

} // namespace

void LayoutRebuilder::Rebuild(GameObject& root)
{
    if (!root.ActiveInHierarchy()) return;
    for (int axis = 0; axis < 2; ++axis) {
        Measure(root, axis);
        Place(root, axis);
    }
}

void LayoutRebuilder::RebuildAll(World& world)
{
    for (GameObject* root : world.Roots()) Rebuild(*root);
}

} // namespace Platform
