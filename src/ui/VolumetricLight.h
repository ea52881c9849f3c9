#pragma once

// VolumetricLight: the light-shaft effect carried by the special-effect
// camera. The panel manager ramps its two values; the camera effects render
// them.

#include "platform/scene/Component.h"

namespace Ossel {

class VolumetricLight : public Platform::Component {
public:
    float LightFactor = 0.0f;
    float SamplerScale = 0.0f;
};

} // namespace Ossel
