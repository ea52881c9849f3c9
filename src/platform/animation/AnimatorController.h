#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace Platform {

// The state machine an animator runs: parameters, states playing clips, and
// transitions between states (from a state or from any state) that fire when
// all their conditions hold and, if they have an exit time, once the state
// has played that fraction of its clip; they cross-fade over a duration.
// Plain data, built by panel templates or by code.
class AnimatorController {
public:
    enum class ParameterType { Float, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0;
        bool defaultBool = false;
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        std::string from; // "" for any state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1; // normalised time of the source state
        float duration = 0; // cross-fade seconds
    };
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip; // may be null (an empty state)
        float speed = 1;
    };

    void AddParameter(Parameter parameter) { parameters_.push_back(std::move(parameter)); }
    void AddState(State state);
    void AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }
    // The state entered first (default: the first state added).
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    const std::vector<Parameter>& Parameters() const { return parameters_; }
    const std::vector<State>& States() const { return states_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    const std::string& DefaultState() const { return defaultState_; }
    const State* FindState(const std::string& name) const;
    // Every clip used by the states, each once.
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;

private:
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string defaultState_;
};

} // namespace Platform
