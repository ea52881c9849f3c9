/*
 * Copies a clip-driven float into the image's material each frame and passes the clip's closing
 * event on to a screen component of the same object.
 */
#include "effects/TransitionAnimationHandler.h"

#include "effects/FadeAnimationReceiver.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"

namespace Ossel {

TransitionAnimationHandler::TransitionAnimationHandler()
{
    RegisterAnimatedFloat("shaderThreshold", &shaderThreshold);
    RegisterAnimationMethod("AnimationTrigger", [this] { AnimationTrigger(); });
}

void TransitionAnimationHandler::AnimationTrigger()
{
    for (const auto& component : Object().Components()) {
        // The search goes by interface, and the first receiver found is the one that gets the
        // call.
        if (auto* receiver = dynamic_cast<FadeAnimationReceiver*>(component.get())) {
            receiver->FinishFadeAnimation();
            return;
        }
    }
    Platform::Log::Warning("effects: \"{}\" has no screen to finish its fade animation", Object().Name());
}

void TransitionAnimationHandler::Update()
{
    if (!isImage && !isCredits) {
        return;
    }
    auto* image = Object().GetComponent<Platform::Image>();
    if (image == nullptr || image->GetMaterial() == nullptr) {
        return;
    }
    // When both flags are set, isImage wins and _DissolveRange is left alone.
    image->GetMaterial()->SetFloat(isImage ? "_Threshold" : "_DissolveRange", shaderThreshold);
}

} // namespace Ossel
