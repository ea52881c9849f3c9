#pragma once

namespace Platform {

class GameObject;
class World;

// The layout pass: for each axis (horizontal first), measures the layout
// groups bottom-up and then, top-down, applies content-size fitters and places
// the children of layout groups. Runs over active objects only; cheap enough
// to run every frame before drawing, and on demand when code needs sizes now
// ("force a layout update").
class LayoutRebuilder {
public:
    // Lays out one subtree.
    static void Rebuild(GameObject& root);
    // Lays out every root of the world.
    static void RebuildAll(World& world);
};

} // namespace Platform
