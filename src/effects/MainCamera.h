#pragma once

// MainCamera: the camera effects of the main camera. The panel manager starts
// one of three effects on a story special event (shaking, interference,
// flashing); every rendered frame the active effect draws the camera's image
// through its material, scaled by the panel manager's effect intensity read
// anew each frame. Starting an effect while the intensity is 0 switches the
// effect off.

#include "platform/core/Random.h"
#include "platform/render/ImageBlitter.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "ui/ScreenEffect.h"

#include <memory>

namespace Platform {
class Camera;
class World;
} // namespace Platform

namespace Ossel {

class MainCamera : public Platform::Component, public Platform::ImagePostProcessor {
public:
    // The effect clock starts again from 0 once it passes this many seconds.
    static constexpr float ClockWrap = 100.0f;

    MainCamera();

    // The camera effects of the world's main camera: the object "MainCamera",
    // made (with its camera, kept across scene loads) when there is none.
    static MainCamera& OfWorld(Platform::World& world);

    void StartShaking();
    void StartInterference();
    void StartFlashing();
    // Starts the effect for Shaking, Interference or Flashing; others do nothing.
    void Start(ScreenEffect effect);

    void OnRenderImage(const Platform::RenderImage& source, Platform::RenderImage& destination,
                       Platform::ImageBlitter& blitter) override;
    // Every running effect moves each frame; without one the camera only copies.
    bool IsStill() const override { return !m_Material; }

    Platform::Camera* mainCamera();
    ScreenEffect PostEffect() const { return m_PostEffect; }
    const Platform::Material* EffectMaterial() const { return m_Material.get(); }
    float EffectClock() const { return m_Time; }
    // Fixes the draws of the flashing (tests, replays).
    void SeedRandom(std::uint64_t seed) { m_Random.Seed(seed); }

private:
    void StartEffect(const char* shader, ScreenEffect effect);
    void AdvanceClock();

    Platform::Camera* m_MainCamera = nullptr;
    std::shared_ptr<Platform::Material> m_Material;
    float m_Time = 0.0f;
    ScreenEffect m_PostEffect = ScreenEffect::None;
    Platform::Random m_Random;
};

} // namespace Ossel
