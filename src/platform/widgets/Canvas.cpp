/*
 * Builds the canvas root as a centred rectangle of the requested size.
 */
#include "platform/widgets/Canvas.h"

#include "platform/scene/World.h"

namespace Platform {

GameObject& Canvas::CreateRoot(World& world, std::string name, float width, float height)
{
    GameObject& root = world.CreateObject(std::move(name));
    RectTransform& t = root.Transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({width, height});
    // The pivot is the centre, so half the size puts the lower-left corner at 0: for width 1242,
    // 621 - 621.
    t.SetAnchoredPosition({width * 0.5f, height * 0.5f});
    root.AddComponent<Canvas>();
    return root;
}

} // namespace Platform
