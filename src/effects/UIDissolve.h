#pragma once

// UIDissolve: puts every graphic of its object under one shared material of
// the noise-threshold shader "Custom/Dissolve" while enabled, and runs that
// material's dissolve range from 0 (whole) to 1 (gone) over FadeTime seconds
// after StartDissolve, calling the given action once on the frame the range
// reaches 1. Disabling gives each graphic back the material it had.
//
// The noise texture comes from the sprite bundle "uidissolvenoise"; without
// it the shader's own noise defaults are used.

#include "platform/core/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Graphic.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ossel {

class UIDissolve : public Platform::Component {
public:
    static constexpr const char* ShaderName = "Custom/Dissolve";
    // The bundle of the noise texture (looked up lower-cased).
    static constexpr const char* NoiseBundle = "UIDissolveNoise";

    // Restarts the fade from 0; `action` (may be empty) runs when it ends.
    void StartDissolve(std::function<void()> action);
    bool IsDissolving() const { return m_Dissolve; }

    float FadeTime() const { return m_FadeTime; }
    void SetFadeTime(float seconds) { m_FadeTime = seconds; }

    // The one material of the shader, made on first use.
    const std::shared_ptr<Platform::Material>& defaultMaterial();
    // Every graphic under the object (inactive ones too), collected on first use.
    const std::vector<Platform::Graphic*>& Graphics();

    float Range() const { return _range; }
    void SetRange(float value);
    float Width() const { return _width; }
    void SetWidth(float value);
    float Softness() const { return _softness; }
    void SetSoftness(float value);
    Platform::Vector2 NoiseScale() const { return noiseScale; }
    void SetNoiseScale(Platform::Vector2 scale);
    const std::shared_ptr<Platform::Texture>& NoiseTex() const { return noiseTex; }
    void SetNoiseTex(std::shared_ptr<Platform::Texture> texture);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void LoadNoise();

    bool m_Dissolve = false;
    std::function<void()> m_Action;
    float m_Time = 0.0f;
    float m_FadeTime = 0.0f;
    std::shared_ptr<Platform::Material> _defaultMaterial;
    std::vector<Platform::Graphic*> _graphics;
    bool m_GraphicsCollected = false;
    float _range = 0.0f;
    float _width = 0.0f;
    float _softness = 0.0f;
    Platform::Vector2 noiseScale{1.0f, 1.0f};
    std::shared_ptr<Platform::Texture> noiseTex;
    std::vector<std::shared_ptr<Platform::Material>> oldMats;
};

} // namespace Ossel
