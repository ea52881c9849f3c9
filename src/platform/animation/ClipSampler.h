#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/animation/AnimationClip.h"

namespace Platform {

class GameObject;

// Evaluates clips on an object and writes the values, blending two clips
// during a cross-fade; sends a clip's events to the object's components.
class ClipSampler {
public:
    // Property values keyed by (path, property).
    using Values = std::map<std::pair<std::string, std::string>, float>;

    // Adds the clip's values at `time` to `out`.
    static void Sample(const AnimationClip& clip, float time, Values& out);
    // `to` blended over `from` by weight (0: all from, 1: all to); values only in
    // one of them are taken as they are.
    static Values Blend(const Values& from, const Values& to, float weight);
    // Writes values to the object and its children; unknown paths or properties
    // are skipped (logged once per object and name).
    static void Apply(GameObject& root, const Values& values);
    // Calls every event of the clip whose time lies in [from, to), plus those at
    // exactly `to` when `includeEnd`.
    static void FireEvents(GameObject& root, const AnimationClip& clip, float from, float to, bool includeEnd);
};

} // namespace Platform
