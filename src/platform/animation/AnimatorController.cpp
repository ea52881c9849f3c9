/*
 * Stores the states of an animator's state machine, finds them by name and collects their clips.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

namespace Platform {

void AnimatorController::AddState(State state)
{
    // Applies only while no default has been named.
    if (defaultState_.empty()) defaultState_ = state.name;
    states_.push_back(std::move(state));
}

// The first match wins. The result points into states_, so a later AddState may invalidate it,
// also for an animator holding it.
const AnimatorController::State* AnimatorController::FindState(const std::string& name) const
{
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::AnimationClips() const
{
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const State& s : states_)
        if (s.clip && std::find(clips.begin(), clips.end(), s.clip) == clips.end()) clips.push_back(s.clip);
    return clips;
}

} // namespace Platform
