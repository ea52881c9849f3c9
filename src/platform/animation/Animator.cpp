/*
 * Runs a state machine over animation clips. SetController fills one parameter map for each
 * parameter type and enters the default state; code then sets parameters, and every Advance tests
 * them to start a transition. The step moves the current state on, and the next one too during a
 * transition, firing their events, then blends both samples and applies them to the object. When
 * the blend reaches full weight, next_ becomes current_. Both point into the controller's states,
 * which controller_ keeps alive.
 */
#include "platform/animation/Animator.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/scene/World.h"

namespace Platform {

// Starts afresh: parameters return to their defaults, and current_ and next_ are cleared because
// they point into the previous controller. A null controller leaves the animator idle.
void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    controller_ = std::move(controller);
    floats_.clear();
    bools_.clear();
    triggers_.clear();
    inTransition_ = false;
    current_ = {};
    next_ = {};
    if (!controller_) return;
    for (const auto& p : controller_->Parameters()) {
        switch (p.type) {
        case AnimatorController::ParameterType::Float:
            floats_[p.name] = p.defaultFloat;
            break;
        case AnimatorController::ParameterType::Bool:
            bools_[p.name] = p.defaultBool;
            break;
        case AnimatorController::ParameterType::Trigger:
            triggers_[p.name] = false;
            break;
        }
    }
    // With no matching state this enters null, and Advance does nothing until Play enters a state.
    Enter(current_, controller_->FindState(controller_->DefaultState()), 0);
}

void Animator::WarnUnknown(const std::string& name) const
{
    Log::Warning("animation: \"{}\" has no animator parameter \"{}\"", Object().Name(), name);
}

void Animator::SetFloat(const std::string& name, float value)
{
    auto it = floats_.find(name);
    if (it == floats_.end()) return WarnUnknown(name);
    it->second = value;
}

float Animator::GetFloat(const std::string& name) const
{
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::SetBool(const std::string& name, bool value)
{
    auto it = bools_.find(name);
    if (it == bools_.end()) return WarnUnknown(name);
    it->second = value;
}

bool Animator::GetBool(const std::string& name) const
{
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name)
{
    auto it = triggers_.find(name);
    if (it == triggers_.end()) return WarnUnknown(name);
    it->second = true;
}

void Animator::ResetTrigger(const std::string& name)
{
    auto it = triggers_.find(name);
    if (it != triggers_.end()) it->second = false;
}

// A missing state or clip counts as length 0, which the callers treat as fully played (normalised
// time 1).
float Animator::Length(const Playing& p) const { return p.state && p.state->clip ? p.state->clip->Length() : 0.0f; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const
{
    AnimatorStateInfo info;
    if (!current_.state) return info;
    info.name = current_.state->name;
    info.length = Length(current_);
    // A clip that does not loop keeps counting past its end, so 3 seconds in a 2 second clip
    // reports 1.5.
    info.normalizedTime = info.length > 0 ? current_.time / info.length : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const
{
    AnimatorStateInfo info;
    if (!inTransition_ || !next_.state) return info;
    info.name = next_.state->name;
    info.length = Length(next_);
    info.normalizedTime = info.length > 0 ? next_.time / info.length : 1.0f;
    return info;
}

bool Animator::IsInTransition(int) const { return inTransition_; }

void Animator::Play(const std::string& stateName, float normalizedTime)
{
    if (!controller_) return;
    const auto* state = controller_->FindState(stateName);
    if (!state) {
        Log::Warning("animation: \"{}\" has no animator state \"{}\"", Object().Name(), stateName);
        return;
    }
    // Drops a running cross-fade; what remains in next_ is ignored while this flag is false.
    inTransition_ = false;
    // The normalised time becomes seconds: 0.5 of a 2 second clip starts at 1. Events before that
    // point do not fire.
    Enter(current_, state, normalizedTime * (state->clip ? state->clip->Length() : 0.0f));
}

void Animator::Enter(Playing& playing, const AnimatorController::State* state, float time)
{
    playing.state = state;
    playing.time = time;
    playing.entered = false;
}

// Looks each parameter up as a trigger, then a bool, then a float, and fails on an unknown name.
// An empty list holds. Triggers are only read here; Advance clears them once the transition is
// certain to start.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const
{
    for (const auto& c : t.conditions) {
        using Mode = AnimatorController::ConditionMode;
        if (auto trig = triggers_.find(c.parameter); trig != triggers_.end()) {
            if (!trig->second) return false;
            continue;
        }
        if (auto b = bools_.find(c.parameter); b != bools_.end()) {
            // For a bool, If wants true and every other mode wants false; the threshold plays no
            // part.
            if ((c.mode == Mode::If) != b->second) return false;
            continue;
        }
        auto f = floats_.find(c.parameter);
        if (f == floats_.end()) return false;
        const float v = f->second;
        switch (c.mode) {
        case Mode::Greater:
            if (!(v > c.threshold)) return false;
            break;
        case Mode::Less:
            if (!(v < c.threshold)) return false;
            break;
        case Mode::Equals:
            if (v != c.threshold) return false;
            break;
        case Mode::NotEqual:
            if (v == c.threshold) return false;
            break;
        case Mode::If:
            if (v == 0) return false;
            break;
        case Mode::IfNot:
            if (v != 0) return false;
            break;
        }
    }
    return true;
}

void Animator::AdvanceState(Playing& playing, float dt)
{
    if (!playing.state || !playing.state->clip) return;
    const AnimationClip& clip = *playing.state->clip;
    const float length = clip.Length();
    const float before = playing.time;
    const bool first = !playing.entered;
    playing.entered = true;
    // The state's speed scales time: dt 0.5 at speed 2 moves the clip on by 1 second.
    float after = before + dt * playing.state->speed;
    if (clip.Loop() && length > 0) {
        // Events at the loop point fire once per pass.
        float from = before;
        while (after >= length) {
            ClipSampler::FireEvents(Object(), clip, from, length, true);
            after -= length;
            from = 0;
        }
        if (after > from || first) ClipSampler::FireEvents(Object(), clip, from, after, false);
        playing.time = after;
        return;
    }
    const float clamped = std::min(after, length);
    // Once the time has reached the end, later steps fire nothing. The first step after entering
    // is let through anyway, so that a clip of length 0, or one entered at its end, still fires
    // its events there.
    if (before < length || first) ClipSampler::FireEvents(Object(), clip, before, clamped, clamped >= length);
    // Reaching the end is told once; the state then rests on its last frame.
    playing.time = after;
}

void Animator::Advance(float dt)
{
    if (!controller_ || !current_.state) return;
    // A running transition is not interrupted by another; triggers set meanwhile wait until it is
    // over.
    if (!inTransition_) {
        const float normalized = Length(current_) > 0 ? current_.time / Length(current_) : 1.0f;
        // The first transition that passes every test wins, so the order in which they were added
        // is their priority.
        for (const auto& t : controller_->Transitions()) {
            if (!t.from.empty() && t.from != current_.state->name) continue;
            // Without this, a transition from any state would restart its own target for as long
            // as its conditions hold.
            if (t.from.empty() && t.to == current_.state->name) continue;
            if (t.hasExitTime && normalized < t.exitTime) continue;
            // With neither a condition nor an exit time there is nothing to wait for, so such a
            // transition is ignored.
            if (t.conditions.empty() && !t.hasExitTime) continue;
            if (!ConditionsHold(t)) continue;
            const auto* target = controller_->FindState(t.to);
            // Checked before the triggers are cleared, so that an unknown target does not use them
            // up.
            if (!target) continue;
            // Clears only the triggers this transition names; left set, they could start another
            // one as soon as this ends.
            for (const auto& c : t.conditions)
                if (auto trig = triggers_.find(c.parameter); trig != triggers_.end()) trig->second = false;
            Enter(next_, target, 0);
            transitionDuration_ = t.duration;
            transitionElapsed_ = 0;
            inTransition_ = true;
            break;
        }
    }
    AdvanceState(current_, dt);
    ClipSampler::Values values;
    if (current_.state && current_.state->clip)
        ClipSampler::Sample(*current_.state->clip, std::min(current_.time, Length(current_)), values);
    // A transition started above already advances and blends in this same step.
    if (inTransition_) {
        AdvanceState(next_, dt);
        transitionElapsed_ += dt;
        ClipSampler::Values incoming;
        if (next_.state && next_.state->clip)
            ClipSampler::Sample(*next_.state->clip, std::min(next_.time, Length(next_)), incoming);
        // A duration of 0.25 with 0.1 elapsed gives weight 0.4. A duration of 0 gives 1, which
        // completes the switch at once and avoids dividing by zero.
        const float weight = transitionDuration_ > 0 ? std::min(1.0f, transitionElapsed_ / transitionDuration_) : 1.0f;
        values = ClipSampler::Blend(values, incoming, weight);
        if (weight >= 1.0f) {
            // Copies the time and the entered flag as well, so the incoming clip carries on where
            // it is instead of starting over.
            current_ = next_;
            next_ = {};
            inTransition_ = false;
        }
    }
    // An event may have destroyed the object (a panel that leaves the scene).
    if (!values.empty() && !Object().IsDestroyed()) ClipSampler::Apply(Object(), values);
}

void Animator::LateUpdate() { Advance(static_cast<float>(GetWorld().Time().deltaTime)); }

} // namespace Platform
