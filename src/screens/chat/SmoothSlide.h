#pragma once

// The slide every bottom element of the chat makes (input bars, choice
// panel, fake keyboard): a critically damped spring towards a target, one
// step per frame, that lands exactly on the target once it is there.

#include "platform/core/Vector2.h"
#include "platform/routine/Routine.h"
#include "platform/scene/RectTransform.h"

namespace Ossel {

// The rectangle's local position as a plane point.
Platform::Vector2 PlanePosition(const Platform::RectTransform& rect);
// Moves the rectangle in its plane, keeping its depth.
void PlaceAt(Platform::RectTransform& rect, Platform::Vector2 position);

// Moves the rectangle towards `target` with the given smoothing time,
// velocity starting at zero; ends once it stands on the target.
Platform::Routine SmoothSlide(Platform::RectTransform& rect, Platform::Vector2 target, float smoothTime);

} // namespace Ossel
