/*
 * Redraws the camera's image through one effect material per frame, or copies it unchanged when no
 * effect is active. StartEffect chooses the material and the effect together, and OnRenderImage
 * relies on that pairing when it decides which shader properties to fill in. The strength comes
 * from UIMaster, both when an effect starts and on each frame drawn.
 */
#include "effects/MainCamera.h"

#include "effects/PostEffectShaders.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "ui/UIMaster.h"

namespace Ossel {

namespace {
struct PropertyIds {
    int TimeScale = Platform::ShaderProperty::PropertyToID("_TimeScale");
    int Speed = Platform::ShaderProperty::PropertyToID("_Speed");
    int OffsetX = Platform::ShaderProperty::PropertyToID("_OffsetX");
    int OffsetY = Platform::ShaderProperty::PropertyToID("_OffsetY");
    int ScreenResolution = Platform::ShaderProperty::PropertyToID("_ScreenResolution");
    int Scale = Platform::ShaderProperty::PropertyToID("_Scale");
    int Brightness = Platform::ShaderProperty::PropertyToID("_Brightness");
};

const PropertyIds& Ids()
{
    // The names are resolved on the first call and the ids are reused for every later frame.
    static const PropertyIds ids;
    return ids;
}

int Intensity()
{
    auto* panels = UIMaster::Existing();
    // Without a panel manager the intensity counts as 0, so starting an effect then switches it
    // off.
    return panels != nullptr ? panels->ScreenEffectIntensity : 0;
}
} // namespace

MainCamera::MainCamera() { RegisterPostEffectShaders(); }

MainCamera& MainCamera::OfWorld(Platform::World& world)
{
    Platform::GameObject* object = world.Find("MainCamera");
    if (object == nullptr) {
        object = &world.CreateObject("MainCamera");
        object->KeepAcrossSceneLoads();
        // A camera is added just to an object made here; one that was found keeps the components
        // it has.
        object->AddComponent<Platform::Camera>();
    }
    if (auto* effects = object->GetComponent<MainCamera>()) {
        return *effects;
    }
    return object->AddComponent<MainCamera>();
}

Platform::Camera* MainCamera::mainCamera()
{
    if (m_MainCamera == nullptr) {
        m_MainCamera = GetComponent<Platform::Camera>();
    }
    return m_MainCamera;
}

void MainCamera::StartShaking() { StartEffect(PostEffectShader::Shaking, ScreenEffect::Shaking); }

void MainCamera::StartInterference() { StartEffect(PostEffectShader::Interference, ScreenEffect::Interference); }

void MainCamera::StartFlashing() { StartEffect(PostEffectShader::Flashing, ScreenEffect::Flashing); }

void MainCamera::Start(ScreenEffect effect)
{
    switch (effect) {
    case ScreenEffect::Shaking:
        StartShaking();
        break;
    case ScreenEffect::Interference:
        StartInterference();
        break;
    case ScreenEffect::Flashing:
        StartFlashing();
        break;
    default:
        break;
    }
}

void MainCamera::StartEffect(const char* shader, ScreenEffect effect)
{
    if (Intensity() != 0) {
        // Each start makes a fresh material with the shader's default values, while m_Time runs on
        // from where the last effect left it.
        m_Material = std::make_shared<Platform::Material>(shader);
        m_PostEffect = effect;
    } else {
        m_Material.reset();
        m_PostEffect = ScreenEffect::None;
    }
}

void MainCamera::AdvanceClock()
{
    m_Time += static_cast<float>(GetWorld().Time().deltaTime);
    if (m_Time > ClockWrap) {
        // The excess is dropped, not carried over: 99.99 s plus a frame of 0.02 s gives 0, not
        // 0.01.
        m_Time = 0.0f;
    }
}

void MainCamera::OnRenderImage(const Platform::RenderImage& source, Platform::RenderImage& destination,
                               Platform::ImageBlitter& blitter)
{
    if (!m_Material) {
        blitter.Blit(source, &destination, nullptr);
        return;
    }
    // If the intensity falls to 0 while shaking or interference runs, the material stays, but its
    // offsets or scale become 0 and the picture is no longer displaced.
    const auto intensity = static_cast<float>(Intensity());
    const PropertyIds& ids = Ids();
    switch (m_PostEffect) {
    case ScreenEffect::Flashing:
        // The picture dims on about three frames in four.
        m_Material->SetFloat(ids.Brightness, m_Random.Range(0, 100) < 76 ? 0.8f : 1.0f);
        break;
    case ScreenEffect::Interference:
        AdvanceClock();
        m_Material->SetFloat(ids.TimeScale, m_Time);
        // The strength grows with the square: intensity 1 gives 0.03, intensity 3 gives 0.27.
        m_Material->SetFloat(ids.Scale, intensity * intensity * 0.03f);
        break;
    case ScreenEffect::Shaking:
        AdvanceClock();
        m_Material->SetFloat(ids.TimeScale, m_Time);
        // Intensity 2 gives speed 4 and offsets of 0.002; the shader's waves peak at 1.5 and are
        // multiplied by 4, so the picture shifts by at most 0.012 of its size.
        m_Material->SetFloat(ids.Speed, 2.0f * intensity);
        m_Material->SetFloat(ids.OffsetX, intensity * 0.001f);
        m_Material->SetFloat(ids.OffsetY, intensity * 0.001f);
        m_Material->SetVector(ids.ScreenResolution,
                              {static_cast<float>(source.Width()), static_cast<float>(source.Height()), 0, 0});
        break;
    default:
        break;
    }
    blitter.Blit(source, &destination, m_Material.get());
}

} // namespace Ossel
