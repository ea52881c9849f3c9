/*
 * Moves a rectangle within its plane, at once or as a routine that takes one damped step per
 * frame. The routine holds the rectangle by reference between frames, so the rectangle must
 * outlive it.
 */
#include "screens/chat/SmoothSlide.h"

#include "platform/routine/Waits.h"
#include "platform/scene/World.h"
#include "platform/widgets/SmoothDamp.h"

namespace Ossel {

Platform::Vector2 PlanePosition(const Platform::RectTransform& rect)
{
    const auto position = rect.LocalPosition();
    return {position.x, position.y};
}

void PlaceAt(Platform::RectTransform& rect, Platform::Vector2 position)
{
    const auto current = rect.LocalPosition();
    rect.SetLocalPosition({position.x, position.y, current.z});
}

Platform::Routine SmoothSlide(Platform::RectTransform& rect, Platform::Vector2 target, float smoothTime)
{
    // Kept across frames, because each damping step continues from the speed of the one before.
    Platform::Vector2 velocity{0.0f, 0.0f};
    auto& world = rect.Object().GetWorld();
    while (!Platform::ApproximatelyEqual(PlanePosition(rect), target)) {
        const float dt = static_cast<float>(world.Time().deltaTime);
        PlaceAt(rect, Platform::SmoothDamp(PlanePosition(rect), target, velocity, smoothTime, dt));
        co_await Platform::NextFrame{};
    }
    // The loop stops at approximate equality, so this removes the small difference left.
    PlaceAt(rect, target);
}

} // namespace Ossel
