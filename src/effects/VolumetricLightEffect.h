#pragma once

// VolumetricLightEffect: the light shafts of the special-effect camera. Every
// rendered frame it extracts the bright parts of the camera's image around a
// light point, blurs them radially towards that point on a reduced image,
// and adds the result, tinted and scaled by the light factor, to the image.
// The panel manager and the cutscene ramp LightFactor and SamplerScale
// (inherited) while the camera renders.

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/ImageBlitter.h"
#include "platform/render/Material.h"
#include "ui/VolumetricLight.h"

#include <memory>
#include <vector>

namespace Platform {
class Camera;
class GameObject;
} // namespace Platform

namespace Ossel {

class VolumetricLightEffect : public VolumetricLight, public Platform::ImagePostProcessor {
public:
    VolumetricLightEffect();

    // Gives a special-effect camera object its camera (drawn after the main
    // camera) and the light shafts, unless it has them already.
    static void Equip(Platform::GameObject& cameraObject);

    Platform::Color ColorThreshold{0, 0, 0, 1};
    Platform::Color LightColor{1, 1, 0.8f, 1};
    int BlurIteration = 3;
    // The work images are the source size shifted right by this many bits.
    int DownSample = 1;
    // The light source; none means the screen centre.
    Platform::Ref<Platform::GameObject> LightTransform;
    float LightRadius = 5.0f;
    float LightPowFactor = 1.0f;

    void OnRenderImage(const Platform::RenderImage& source, Platform::RenderImage& destination,
                       Platform::ImageBlitter& blitter) override;

    const Platform::Material* LightMaterial() const { return m_Material.get(); }
    // The light point in viewport fractions of the canvas (0, 0 lower left).
    Platform::Vec4 ViewportLightPosition() const;

protected:
    void Awake() override;

private:
    std::shared_ptr<Platform::RenderImage> TakeTemporary(int width, int height);
    void ReleaseTemporary(std::shared_ptr<Platform::RenderImage> image);

    Platform::Camera* m_Camera = nullptr;
    std::shared_ptr<Platform::Material> m_Material;
    // Released temporaries, reused by the next frames of the same size.
    std::vector<std::shared_ptr<Platform::RenderImage>> m_Free;
};

} // namespace Ossel
