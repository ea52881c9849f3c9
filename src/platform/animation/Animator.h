#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipSampler.h"
#include "platform/scene/Component.h"

namespace Platform {

// What an animator reports about a layer's current state.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0; // plays so far, in clip lengths
    float length = 0;
    bool IsName(const std::string& n) const { return name == n; }
};

// Runs an animator controller on its object: parameters set by code, the
// current state's clip applied every frame (after Update), transitions checked
// every frame and cross-faded, animation events sent to the object's
// components as playback passes their times (also during cross-fades, for both
// states). One layer (0). Time is the world's scaled frame time.
class Animator : public Component {
public:
    // Sets the controller and enters its default state.
    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Sets a trigger; it stays set until a transition consumes it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // Jumps into a state at a normalised time, without a cross-fade.
    void Play(const std::string& stateName, float normalizedTime = 0);

    // Advances by dt seconds (called by LateUpdate; tests may call it directly).
    void Advance(float dt);

protected:
    void LateUpdate() override;

private:
    struct Playing {
        const AnimatorController::State* state = nullptr;
        float time = 0;
        bool entered = false; // events at time 0 were given their chance
    };
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    void AdvanceState(Playing& playing, float dt);
    void Enter(Playing& playing, const AnimatorController::State* state, float time);
    float Length(const Playing& p) const;
    void WarnUnknown(const std::string& name) const;

    std::shared_ptr<AnimatorController> controller_;
    std::map<std::string, float> floats_;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    Playing current_;
    Playing next_;
    bool inTransition_ = false;
    float transitionElapsed_ = 0;
    float transitionDuration_ = 0;
};

} // namespace Platform
