/*
 * Runs one answer bubble of the fantasy chat, from its appearance to the player's pick. Awake
 * gathers the parts, prepares the dissolve material and starts Appear, which lowers the shader's
 * threshold frame by frame while the words fade in, then removes the material. A click, or a drag
 * released over the message list, leads to Choose, which sends the option's id with the decision's
 * arguments. The setters look up the parts themselves, so they do not depend on Awake having run
 * first.
 */
#include "screens/chat/cells/FancyOptionUI.h"

#include "platform/render/ShaderLibrary.h"
#include "platform/routine/Waits.h"
#include "platform/scene/World.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/sound/SoundMaster.h"
#include "screens/chat/ChatFonts.h"
#include "ui/UIMaster.h"

#include <algorithm>

namespace Ossel {

namespace {
// The bubble shows where its sweep (across the canvas between the border
// values, measured from the canvas's middle) and the noise together pass the
// threshold; the threshold falling from 1 to 0 reveals it whole.
const char* kOptionDissolveVertex = R"(#version 330 core
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
uniform mat4 _Projection;
out vec2 v_UV;
out vec4 v_Color;
out float v_X;
void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    v_X = a_Position.x - 621.0;
    gl_Position = _Projection * vec4(a_Position, 0.0, 1.0);
}
)";

// The reveal value mixes noise with the sweep, and spots with a high value show first. At a
// distance effect of 0.7, noise 0.5 and sweep 1 give 0.85, scaled to 0.822: the spot starts to
// show when the threshold falls below 0.822 and is full at 0.742. Scaling keeps the value at or
// below 0.96, so nothing shows at threshold 1. Spots that are partly visible are tinted gold until
// the threshold reaches 0.
const char* kOptionDissolveFragment = R"(#version 330 core
in vec2 v_UV;
in vec4 v_Color;
in float v_X;
uniform sampler2D _MainTex;
uniform sampler2D _NoiseTex;
uniform vec4 _NoiseTex_ST;
uniform float _Threshold;
uniform float _Direction;
uniform float _DistanceEffect;
uniform float _MinBorderX;
uniform float _MaxBorderX;
out vec4 fragColor;
void main() {
    vec4 base = texture(_MainTex, v_UV) * v_Color;
    float noise = texture(_NoiseTex, v_UV * _NoiseTex_ST.xy + _NoiseTex_ST.zw).r;
    float sweep = clamp((v_X - _MinBorderX) / max(_MaxBorderX - _MinBorderX, 1.0), 0.0, 1.0);
    sweep = mix(1.0 - sweep, sweep, step(0.5, _Direction));
    float reveal = mix(noise, sweep, _DistanceEffect);
    float visible = smoothstep(_Threshold, _Threshold + 0.08, reveal * 0.92 + 0.04);
    vec3 glow = mix(base.rgb, vec3(1.0, 0.85, 0.45), (1.0 - visible) * step(0.001, _Threshold));
    fragColor = vec4(glow, base.a * visible);
}
)";

} // namespace

void FancyOptionUI::RegisterShader()
{
    auto& shaders = Platform::ShaderLibrary::Instance();
    // Every bubble comes through here, but only the first registers the shader.
    if (shaders.Find(FancyOptionUI::DissolveShader) != nullptr) {
        return;
    }
    shaders.Register({FancyOptionUI::DissolveShader,
                      kOptionDissolveVertex,
                      kOptionDissolveFragment,
                      {{"_Threshold", 1.0f},
                       {"_Direction", 0.0f},
                       {"_DistanceEffect", 0.7f},
                       {"_MinBorderX", -360.0f},
                       {"_MaxBorderX", 360.0f}},
                      {{"_NoiseTex_ST", {1, 1, 0, 0}}}});
}

// Can be called repeatedly: parts already found are kept, and missing ones are looked for again.
void FancyOptionUI::FindParts()
{
    if (m_Button == nullptr) {
        m_Button = Object().GetComponentInChildren<Platform::Button>(true);
    }
    if (m_Text == nullptr) {
        m_Text = Object().GetComponentInChildren<Platform::Text>(true);
    }
    if (m_Bubble == nullptr) {
        if (auto* button = Object().Find("Button")) {
            m_Bubble = button->GetComponent<Platform::Image>();
        }
    }
    RegisterShader();
    if (m_Bubble != nullptr && m_Bubble->GetMaterial() == nullptr && !sent) {
        // Each bubble gets a material of its own, because threshold and direction differ between
        // bubbles; a shared one would make them dissolve together.
        m_Bubble->SetMaterial(std::make_shared<Platform::Material>(DissolveShader));
    }
}

std::shared_ptr<Platform::Material> FancyOptionUI::DissolveMaterial() const
{
    return m_Bubble != nullptr ? m_Bubble->GetMaterial() : nullptr;
}

void FancyOptionUI::Awake()
{
    FindParts();
    if (auto* panels = UIMaster::Instance()) {
        m_ScrollRect = panels->GetUI(UINameConfig::FancyScrollerPanel);
    }
    if (auto material = DissolveMaterial()) {
        // Replaces the registered scale of 1 by 1: the noise is sampled over only 0.13 of its
        // height for a full step in v, which stretches its pattern along that axis.
        material->SetVector("_NoiseTex_ST", {1.0f, 0.13f, 0.0f, 0.0f});
        material->SetFloat("_DistanceEffect", 0.7f);
        material->SetFloat("_MinBorderX", -360.0f);
        material->SetFloat("_MaxBorderX", 360.0f);
    }
    if (auto* sounds = SoundMaster::Existing()) {
        messageRecieved = sounds->EffectClip("Effects/FancyOptionAppear");
    }
    if (m_Button != nullptr) {
        m_Click = m_Button->OnClick().Connect([this] { Choose(); });
    }
    StartRoutine(Appear());
}

Platform::Routine FancyOptionUI::Appear()
{
    sent = false;
    if (m_Text != nullptr) {
        if (auto font = ChatHandwritingFont()) {
            m_Text->SetFont(std::move(font));
        }
    }
    if (auto* sounds = SoundMaster::Existing(); sounds != nullptr && messageRecieved != nullptr) {
        sounds->PlayEffect(messageRecieved);
    }
    float elapsed = 0.0f;
    auto material = DissolveMaterial();
    // The words come with the parchment rather than floating over the dark.
    const Platform::Color ink = m_Text != nullptr ? m_Text->GetColor() : Platform::Color{};
    while (elapsed < AppearSeconds) {
        elapsed += static_cast<float>(GetWorld().Time().deltaTime);
        // The clamp makes the last step exactly 1 even after a long frame, so the loop ends with
        // threshold 0 and the words at their full alpha.
        const float shown = std::clamp(elapsed / AppearSeconds, 0.0f, 1.0f);
        if (material != nullptr) {
            material->SetFloat("_Threshold", 1.0f - shown);
        }
        if (m_Text != nullptr) {
            // Scaled from the colour taken before the loop, not from the current one, so the fade
            // does not multiply itself from frame to frame.
            m_Text->SetColor({ink.r, ink.g, ink.b, ink.a * shown});
        }
        co_await Platform::NextFrame{};
    }
    if (m_Bubble != nullptr) {
        // At threshold 0 the shader still draws a spot with no reveal at half strength, as its
        // 0.04 is midway to 0.08. Without the material the parchment shows whole.
        m_Bubble->SetMaterial(nullptr);
    }
}

void FancyOptionUI::SetTextString(const std::string& text)
{
    FindParts();
    if (m_Text != nullptr) {
        m_Text->SetText(text);
    }
}

std::string FancyOptionUI::TextString() const { return m_Text != nullptr ? m_Text->GetText() : std::string(); }

void FancyOptionUI::SetOptionID(std::int32_t id)
{
    m_OptionID = id;
    FindParts();
    if (auto material = DissolveMaterial()) {
        // Direction 1 reveals the bubble from its high x end and 0 from its low x end, so option 0
        // appears from the opposite side to the others.
        material->SetFloat("_Direction", id == 0 ? 1.0f : 0.0f);
    }
}

void FancyOptionUI::Choose()
{
    sent = true;
    // The panel removes its bubbles while the pick is dispatched.
    const auto args = m_DecisionArgs;
    // The local copy keeps the arguments alive through Send even if this bubble is destroyed with
    // its member; nothing here may use the bubble afterwards.
    SelectChoiceEvent(&Object(), args.get(), m_OptionID).Send();
}

// Stores where the bubble and the pointer started. OnDrag adds the whole movement since then to
// the start, so errors do not build up, and OnEndDrag returns to it.
void FancyOptionUI::OnBeginDrag(const Platform::PointerEventData& data)
{
    m_OriginPosition = Transform().LocalPosition();
    m_PressPosition = data.position;
}

void FancyOptionUI::OnDrag(const Platform::PointerEventData& data)
{
    const Platform::Vector2 moved = data.position - m_PressPosition;
    Transform().SetLocalPosition({m_OriginPosition.x + moved.x, m_OriginPosition.y + moved.y, m_OriginPosition.z});
}

void FancyOptionUI::OnEndDrag(const Platform::PointerEventData& data)
{
    // Put back before the choice is sent, since Choose can lead to the bubble's removal. The drop
    // is judged by the pointer's position, not the bubble's.
    Transform().SetLocalPosition(m_OriginPosition);
    if (OverMessageList(data.position)) {
        Choose();
    }
}

// Without a list panel a drop never picks, though a click still does. Points on the edge count as
// outside: an area at x 100 with width 300 takes x between 100 and 400, both excluded.
bool FancyOptionUI::OverMessageList(Platform::Vector2 point) const
{
    auto* list = m_ScrollRect.Get();
    if (list == nullptr) {
        return false;
    }
    const auto area = list->Transform().WorldRect();
    return point.x > area.x && point.x < area.x + area.width && point.y > area.y && point.y < area.y + area.height;
}

} // namespace Ossel
