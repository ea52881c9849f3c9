#pragma once

#include "platform/scene/GameObject.h"
#include "platform/widgets/LayoutSource.h"

namespace Platform {

// Reads the sizes an object offers to layout, combining its enabled layout
// sources: per value, the highest priority source that has an opinion wins
// (the largest among equals). Values nobody sets are 0.
class LayoutUtility {
public:
    static LayoutSizes SizesOf(const GameObject& object);
    // Min, preferred (never below min) or flexible size along an axis.
    static float Min(const GameObject& object, int axis);
    static float Preferred(const GameObject& object, int axis);
    static float Flexible(const GameObject& object, int axis);
    // Sets the object's size along an axis, whatever its anchors.
    static void SetSizeWithCurrentAnchors(GameObject& object, int axis, float size);
};

} // namespace Platform
