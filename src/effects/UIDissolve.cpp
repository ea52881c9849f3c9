/*
 * Swaps one shared dissolve material onto a whole tree of graphics and drives its range over time.
 * The material is created by whichever call needs it first, so the setters work before the
 * component is enabled. OnEnable stores the previous materials in the order of the cached graphics
 * list, and OnDisable puts them back by the same index. The noise texture is requested in Awake
 * and joins the material whenever its bundle arrives.
 */
#include "effects/UIDissolve.h"

#include "platform/core/Ref.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "runtime/bundles/ABMaster.h"
#include "runtime/bundles/BundleTexture.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Ossel {

namespace {
constexpr const char* kRange = "_DissolveRange";
constexpr const char* kWidth = "_DissolveWidth";
constexpr const char* kSoftness = "_DissolveSoftness";
constexpr const char* kNoise = "_NoiseTex";
} // namespace

void UIDissolve::StartDissolve(std::function<void()> action)
{
    // Starting again during a fade replaces the earlier action, which then does not run.
    m_Dissolve = true;
    m_Action = std::move(action);
    m_Time = 0.0f;
}

const std::shared_ptr<Platform::Material>& UIDissolve::defaultMaterial()
{
    if (_defaultMaterial == nullptr) {
        _defaultMaterial = std::make_shared<Platform::Material>(ShaderName);
        if (noiseTex != nullptr) {
            _defaultMaterial->SetTexture(kNoise, noiseTex);
        }
    }
    return _defaultMaterial;
}

const std::vector<Platform::Graphic*>& UIDissolve::Graphics()
{
    // The list is not refreshed after this, which keeps its indices in step with oldMats; graphics
    // added later are not covered.
    if (!m_GraphicsCollected) {
        _graphics = Object().GetComponentsInChildren<Platform::Graphic>(true);
        m_GraphicsCollected = true;
    }
    return _graphics;
}

void UIDissolve::SetRange(float value)
{
    _range = value;
    defaultMaterial()->SetFloat(kRange, value);
}

void UIDissolve::SetWidth(float value)
{
    _width = value;
    defaultMaterial()->SetFloat(kWidth, value);
}

void UIDissolve::SetSoftness(float value)
{
    _softness = value;
    defaultMaterial()->SetFloat(kSoftness, value);
}

void UIDissolve::SetNoiseScale(Platform::Vector2 scale)
{
    noiseScale = scale;
    defaultMaterial()->SetTextureScale(kNoise, scale.x, scale.y);
}

void UIDissolve::SetNoiseTex(std::shared_ptr<Platform::Texture> texture)
{
    noiseTex = std::move(texture);
    defaultMaterial()->SetTexture(kNoise, noiseTex);
}

void UIDissolve::Awake() { LoadNoise(); }

void UIDissolve::LoadNoise()
{
    auto* bundles = ABMaster::Existing();
    if (bundles == nullptr) {
        Platform::Log::Warning("Fail to load Sprite");
        return;
    }
    std::string bundle = NoiseBundle;
    // std::tolower needs a value that fits unsigned char, hence the lambda's parameter type.
    std::transform(bundle.begin(), bundle.end(), bundle.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The callback may come after this component is gone, so it holds a Ref and checks it instead
    // of capturing this.
    Platform::Ref<UIDissolve> self(this);
    bundles->LoadAsset(bundle, ResourcesEnum::Sprite, [self](ABMaster::Bundle loaded) {
        auto* dissolve = self.Get();
        if (dissolve == nullptr) {
            return;
        }
        auto texture = FirstTexture(loaded.get());
        if (texture == nullptr) {
            Platform::Log::Warning("Fail to load Sprite");
            return;
        }
        dissolve->SetNoiseTex(std::move(texture));
    });
}

void UIDissolve::OnEnable()
{
    // The shader's defaults (or what the material holds now) are the starting values.
    const auto& material = defaultMaterial();
    // Reading back from the material keeps values that the setters wrote while the component was
    // disabled.
    _range = material->GetFloat(kRange);
    _width = material->GetFloat(kWidth);
    _softness = material->GetFloat(kSoftness);
    const auto scale = material->GetTextureScale(kNoise);
    noiseScale = {scale[0], scale[1]};
    const auto& graphics = Graphics();
    oldMats.assign(graphics.size(), nullptr);
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        oldMats[i] = graphics[i]->GetMaterial();
        graphics[i]->SetMaterial(material);
    }
}

void UIDissolve::OnDisable()
{
    const auto& graphics = Graphics();
    // The second bound covers a call made before OnEnable has filled oldMats.
    for (std::size_t i = 0; i < graphics.size() && i < oldMats.size(); ++i) {
        graphics[i]->SetMaterial(oldMats[i]);
    }
}

void UIDissolve::Update()
{
    if (!m_Dissolve) {
        return;
    }
    m_Time += static_cast<float>(GetWorld().Time().deltaTime);
    // With a fade time of 2 s, 0.5 s in gives 0.25. A fade time of 0 gives 1 on the first update
    // and also avoids the division.
    const float t = m_FadeTime > 0.0f ? std::clamp(m_Time / m_FadeTime, 0.0f, 1.0f) : 1.0f;
    SetRange(t);
    if (m_Time >= m_FadeTime) {
        m_Time = 0.0f;
        m_Dissolve = false;
        // The action may start the next dissolve.
        if (auto action = std::exchange(m_Action, nullptr)) {
            action();
        }
    }
}

} // namespace Ossel
