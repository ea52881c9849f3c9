#pragma once

// TransitionAnimationHandler: carries a threshold that the object's clips
// animate ("float.shaderThreshold") into the material of the object's image
// every frame: "_Threshold" for a picture wipe (isImage), "_DissolveRange"
// for the credits' dissolve (isCredits). Its animation event
// "AnimationTrigger" hands the end of the closing clip to the screen on the
// same object (FadeAnimationReceiver).

#include "platform/animation/AnimationMethods.h"
#include "platform/scene/Component.h"

namespace Ossel {

class TransitionAnimationHandler : public Platform::Component, public Platform::AnimationMethods {
public:
    TransitionAnimationHandler();

    // The animation event: FinishFadeAnimation of the screen on this object.
    void AnimationTrigger();

    float shaderThreshold = 0.0f;
    bool isImage = false;
    bool isCredits = false;

protected:
    void Update() override;
};

} // namespace Ossel
