#pragma once

#include "platform/render/DrawList.h"

namespace Platform {

class GameObject;
class World;

// Collects the graphics of the scene into a draw list, in drawing order:
// roots in order, each object before its children, siblings in order. Alpha
// groups multiply the alpha of everything below them; rectangle masks clip
// everything below them to their rectangle. Inactive objects and disabled
// graphics draw nothing.
class CanvasRenderer {
public:
    // Clears `list` and fills it with the whole world.
    static void Collect(World& world, DrawList& list);
};

} // namespace Platform
