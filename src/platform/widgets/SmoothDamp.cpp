#include "platform/widgets/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

struct Double2 {
    double x, y;
};

constexpr double kArrival = 1e-3;

} // namespace

// The spring is integrated exactly for a critically damped system with
// omega = 2 / smoothTime; exp(-omega dt) is replaced by its usual rational
// approximation. Position and velocity are kept in float between calls, and
// in float the spring reaches a fixed point about 1e-4 short of a target near
// 1000, so a slide waiting to arrive would never end: within a thousandth of a
// canvas unit (invisible) the result lands on the target with zero speed.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed)
{
    const double time = std::max(0.0001, static_cast<double>(smoothTime));
    const double dt = deltaTime;
    const double omega = 2.0 / time;
    const double x = omega * dt;
    const double decay = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);

    Double2 change{static_cast<double>(current.x) - target.x, static_cast<double>(current.y) - target.y};
    const double maxChange = static_cast<double>(maxSpeed) * time;
    const double length = std::sqrt(change.x * change.x + change.y * change.y);
    if (length > maxChange && length > 0) {
        change.x *= maxChange / length;
        change.y *= maxChange / length;
    }
    const Double2 goal{current.x - change.x, current.y - change.y};
    const Double2 temp{(velocity.x + omega * change.x) * dt, (velocity.y + omega * change.y) * dt};
    Double2 v{(velocity.x - omega * temp.x) * decay, (velocity.y - omega * temp.y) * decay};
    Double2 out{goal.x + (change.x + temp.x) * decay, goal.y + (change.y + temp.y) * decay};

    // Never pass the target: stop on it with zero speed instead.
    const Double2 toTarget{static_cast<double>(target.x) - current.x, static_cast<double>(target.y) - current.y};
    const Double2 past{out.x - target.x, out.y - target.y};
    const bool arrived = std::fabs(past.x) < kArrival && std::fabs(past.y) < kArrival;
    if (arrived || toTarget.x * past.x + toTarget.y * past.y > 0) {
        out = {target.x, target.y};
        v = {0, 0};
    }
    velocity = {static_cast<float>(v.x), static_cast<float>(v.y)};
    return {static_cast<float>(out.x), static_cast<float>(out.y)};
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    Vector2 v{velocity, 0};
    const Vector2 out = SmoothDamp(Vector2{current, 0}, Vector2{target, 0}, v, smoothTime, deltaTime, maxSpeed);
    velocity = v.x;
    return out.x;
}

bool ApproximatelyEqual(Vector2 a, Vector2 b)
{
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

} // namespace Platform
