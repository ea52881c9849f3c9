#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {

// A value over time given by keyframes, linearly interpolated and held
// constant before the first and after the last key.
class AnimationCurve {
public:
    struct Key {
        float time;
        float value;
    };
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    float Evaluate(float time) const;
    float Length() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
};

// A call made when a clip's playback passes a time: the named method of the
// animated object's components (see AnimationMethods).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
};

// One animated value: the object (a child path from the animated object, ""
// for itself) and its property. Properties:
//   position.x, position.y   anchored position
//   size.x, size.y           size delta
//   scale.x, scale.y         local scale
//   rotation.z               local rotation in degrees
//   alpha                    the alpha group's alpha, else the graphic's alpha
//   color.r .g .b .a         the graphic's colour
//   active                   the object's active flag (value above 0.5)
//   material.NAME            a float of the graphic's material
//   float.NAME               a float a component registered (AnimationMethods)
struct AnimationBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

// A named animation: curves for properties of an object and its children,
// events at times, a length and whether it loops.
class AnimationClip {
public:
    explicit AnimationClip(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // The length in seconds: the one set, else the last key of any curve.
    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    void AddBinding(AnimationBinding binding) { bindings_.push_back(std::move(binding)); }
    const std::vector<AnimationBinding>& Bindings() const { return bindings_; }

    // Adds an event; events stay sorted by time.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return events_; }

private:
    std::string name_;
    float length_ = -1;
    bool loop_ = false;
    std::vector<AnimationBinding> bindings_;
    std::vector<AnimationEvent> events_;
};

} // namespace Platform
