#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Platform {

class World;

// Marks the root of the user interface: an object the size of the canvas
// (1242 x 2688 reference units) whose lower-left corner is the canvas origin,
// so that children anchored to it follow the canvas edges.
class Canvas : public Component {
public:
    // Creates a canvas root object in the world.
    static GameObject& CreateRoot(World& world, std::string name, float width = 1242, float height = 2688);
};

} // namespace Platform
