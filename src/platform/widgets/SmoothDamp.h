#pragma once

#include <limits>

#include "platform/core/Vector2.h"

namespace Platform {

// Moves `current` towards `target` like a critically damped spring that
// reaches it in about `smoothTime` seconds, without overshooting, limited to
// `maxSpeed` (units per second). `velocity` carries the spring's state from one
// call to the next (start it at zero). One call per frame with the frame's
// time step.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = std::numeric_limits<float>::infinity());

// The scalar form of SmoothDamp.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

// Vector equality up to 1e-5 in distance: how a slide knows it has arrived.
bool ApproximatelyEqual(Vector2 a, Vector2 b);

} // namespace Platform
