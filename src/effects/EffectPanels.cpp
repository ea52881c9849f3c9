/*
 * Connects the effects to the panel manager through one panel registration and two callbacks that
 * run later.
 */
#include "effects/EffectPanels.h"

#include "effects/FancyBackgroundUI.h"
#include "effects/MainCamera.h"
#include "effects/PostEffectShaders.h"
#include "effects/VolumetricLightEffect.h"
#include "platform/log/Log.h"
#include "runtime/core/UINameConfig.h"

namespace Ossel {

void RegisterEffectPanels(UIMaster& panels)
{
    RegisterPostEffectShaders();
    panels.RegisterPanel<FancyBackgroundUI>(UINameConfig::FancyBackgroundPanel);
    // The manager is captured by reference and its world looked up at each call, so effects can be
    // hooked up before a world exists; until then a request is only logged.
    panels.SetCameraEffects([&panels](ScreenEffect effect) {
        if (panels.World() == nullptr) {
            Platform::Log::Warning("camera effects: no world, effect {} not shown", static_cast<int>(effect));
            return;
        }
        MainCamera::OfWorld(*panels.World()).Start(effect);
    });
    panels.SetSpecialEffectCameraSetup([](Platform::GameObject& camera) { VolumetricLightEffect::Equip(camera); });
}

} // namespace Ossel
