/*
 * Adds light shafts to the camera's image in three stages: extract the bright parts near the light
 * into a smaller image, blur them towards the light, and add the result to the full-size picture.
 * One material serves all stages, with _Pass switched before each stage. The smaller images come
 * from a free list, m_Free, and return to it, so frames of equal size reuse them. Without a camera
 * on the object the image is copied unchanged.
 */
#include "effects/VolumetricLightEffect.h"

#include "effects/PostEffectShaders.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

#include <algorithm>

namespace Ossel {

namespace {
struct PropertyIds {
    int Pass = Platform::ShaderProperty::PropertyToID("_Pass");
    int ColorThreshold = Platform::ShaderProperty::PropertyToID("_ColorThreshold");
    int ViewPortLightPos = Platform::ShaderProperty::PropertyToID("_ViewPortLightPos");
    int LightRadius = Platform::ShaderProperty::PropertyToID("_LightRadius");
    int PowFactor = Platform::ShaderProperty::PropertyToID("_PowFactor");
    int Offsets = Platform::ShaderProperty::PropertyToID("_offsets");
    int BlurTex = Platform::ShaderProperty::PropertyToID("_BlurTex");
    int LightColor = Platform::ShaderProperty::PropertyToID("_LightColor");
    int LightFactor = Platform::ShaderProperty::PropertyToID("_LightFactor");
};

const PropertyIds& Ids()
{
    static const PropertyIds ids;
    return ids;
}

// These must match the branches of the volumetric light fragment, which splits at 0.5 and 1.5.
constexpr float ExtractPass = 0.0f;
constexpr float BlurPass = 1.0f;
constexpr float ComposePass = 2.0f;
// Drawn after the main camera, so the shafts light the shaken picture too.
constexpr float SpecialCameraDepth = 1.0f;
} // namespace

VolumetricLightEffect::VolumetricLightEffect()
{
    // The shader has to be registered before a material is made from its name.
    RegisterPostEffectShaders();
    LightFactor = 3.3f;
    SamplerScale = 30.0f;
    m_Material = std::make_shared<Platform::Material>(PostEffectShader::VolumetricLight);
}

void VolumetricLightEffect::Equip(Platform::GameObject& cameraObject)
{
    // The camera is added before the effect, so Awake can find it. A camera already present keeps
    // its own depth.
    if (cameraObject.GetComponent<Platform::Camera>() == nullptr) {
        cameraObject.AddComponent<Platform::Camera>().SetDepth(SpecialCameraDepth);
    }
    if (cameraObject.GetComponent<VolumetricLight>() == nullptr) {
        cameraObject.AddComponent<VolumetricLightEffect>();
    }
}

void VolumetricLightEffect::Awake() { m_Camera = GetComponent<Platform::Camera>(); }

Platform::Vec4 VolumetricLightEffect::ViewportLightPosition() const
{
    // Without a light object the shafts spread from the middle of the picture.
    const Platform::GameObject* light = LightTransform.Get();
    if (light == nullptr) {
        return {0.5f, 0.5f, 0.0f, 0.0f};
    }
    const Platform::GameObject* root = light;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    const Platform::Rect canvas = root->Transform().WorldRect();
    const Platform::Rect rect = light->Transform().WorldRect();
    // The centre of the light is expressed as a fraction of the topmost ancestor's rectangle: a
    // light at x 700, 100 wide, on a canvas from 0 to 1000 gives 0.75. The result is not clamped,
    // so a light outside the canvas gives a value below 0 or above 1.
    const float x = canvas.width > 0 ? (rect.x + rect.width * 0.5f - canvas.x) / canvas.width : 0.5f;
    const float y = canvas.height > 0 ? (rect.y + rect.height * 0.5f - canvas.y) / canvas.height : 0.5f;
    return {x, y, 0.0f, 0.0f};
}

std::shared_ptr<Platform::RenderImage> VolumetricLightEffect::TakeTemporary(int width, int height)
{
    auto it = std::find_if(m_Free.begin(), m_Free.end(),
                           [&](const auto& image) { return image->Width() == width && image->Height() == height; });
    if (it == m_Free.end()) {
        // A miss empties the list, so images of an old size do not pile up after the picture or
        // DownSample changes.
        m_Free.clear();
        return std::make_shared<Platform::RenderImage>(width, height);
    }
    auto image = *it;
    m_Free.erase(it);
    return image;
}

void VolumetricLightEffect::ReleaseTemporary(std::shared_ptr<Platform::RenderImage> image)
{
    m_Free.push_back(std::move(image));
}

void VolumetricLightEffect::OnRenderImage(const Platform::RenderImage& source, Platform::RenderImage& destination,
                                          Platform::ImageBlitter& blitter)
{
    if (!m_Material || m_Camera == nullptr) {
        blitter.Blit(source, &destination, nullptr);
        return;
    }
    const PropertyIds& ids = Ids();
    // The clamp keeps the shift count valid, and the max below keeps at least one pixel: a width
    // of 1920 with a shift of 2 becomes 480.
    const int shift = std::clamp(DownSample, 0, 16);
    const int width = std::max(1, source.Width() >> shift);
    const int height = std::max(1, source.Height() >> shift);
    auto blurred = TakeTemporary(width, height);
    const Platform::Vec4 light = ViewportLightPosition();

    m_Material->SetColor(ids.ColorThreshold, ColorThreshold);
    m_Material->SetVector(ids.ViewPortLightPos, light);
    m_Material->SetFloat(ids.LightRadius, LightRadius);
    m_Material->SetFloat(ids.PowFactor, LightPowFactor);
    m_Material->SetFloat(ids.Pass, ExtractPass);
    blitter.Blit(source, blurred.get(), m_Material.get());

    m_Material->SetVector(ids.ViewPortLightPos, light);
    m_Material->SetFloat(ids.LightRadius, LightRadius);
    m_Material->SetFloat(ids.Pass, BlurPass);
    // The scale is divided by the full source width, not the reduced one: 30 over 1920 gives
    // 0.015625.
    const float step = SamplerScale / static_cast<float>(std::max(1, source.Width()));
    // Each round blurs into a second image and back, so the result ends up in blurred whatever the
    // count. The offsets grow as 1, 2, 3, 4 times the step, and the shader caps them at one sixth.
    // With no rounds the extracted light is added unblurred.
    for (int k = 1; k <= BlurIteration; ++k) {
        auto other = TakeTemporary(width, height);
        const float out = static_cast<float>(2 * k - 1) * step;
        m_Material->SetVector(ids.Offsets, {out, out, 0.0f, 0.0f});
        blitter.Blit(*blurred, other.get(), m_Material.get());
        const float back = static_cast<float>(2 * k) * step;
        m_Material->SetVector(ids.Offsets, {back, back, 0.0f, 0.0f});
        blitter.Blit(*other, blurred.get(), m_Material.get());
        ReleaseTemporary(std::move(other));
    }

    m_Material->SetTexture(ids.BlurTex, blurred);
    m_Material->SetColor(ids.LightColor, LightColor);
    m_Material->SetFloat(ids.LightFactor, LightFactor);
    m_Material->SetFloat(ids.Pass, ComposePass);
    blitter.Blit(source, &destination, m_Material.get());
    // The material lets go of the image before it returns to the list, since the next frame may
    // draw into it.
    m_Material->SetTexture(ids.BlurTex, nullptr);
    ReleaseTemporary(std::move(blurred));
}

} // namespace Ossel
