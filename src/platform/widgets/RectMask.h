#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Clips everything drawn under its object to the object's rectangle (the
// viewport of a scroll view), and keeps the pointer from hitting clipped-away
// parts. Masks nest by intersection.
class RectMask : public Component {};

} // namespace Platform
