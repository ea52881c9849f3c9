/*
 * Evaluates keyframe curves by time and works out a clip's length and event order, on which
 * sampling and event firing rely.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace Platform {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys))
{
    // Keys at the same time keep their given order, so the last one takes over from that time on.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The early returns leave time strictly inside the keys, so next and prev both exist. Keys (0,
    // 10) and (2, 20) give 12.5 at 0.5.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0 ? (time - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * f;
}

float AnimationClip::Length() const
{
    // A negative length_ means none was set.
    if (length_ >= 0) return length_;
    float length = 0;
    for (const auto& b : bindings_) length = std::max(length, b.curve.Length());
    return length;
}

void AnimationClip::AddEvent(AnimationEvent event)
{
    // Events with equal times stay in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

} // namespace Platform
