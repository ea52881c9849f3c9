/*
 * Listens for the end performance event while enabled and answers with two routines on the magic
 * circle, one turning its rings and one raising its opacity. OnInit looks up the panel's children
 * once and keeps pointers to them; a missing child stays null and the later steps pass over it.
 * Hiding stops both routines and sets the opacity to 0 in the same call. The length of the fade
 * comes from MusicLeft, which a caller can replace with its own source.
 */
#include "effects/FancyBackgroundUI.h"

#include "effects/AccelerometerBackground.h"
#include "platform/log/Log.h"
#include "platform/routine/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/World.h"
#include "platform/widgets/AlphaGroup.h"
#include "platform/widgets/Image.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/sound/SoundMaster.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Ossel {

namespace {
Platform::RectTransform* Ring(Platform::GameObject& panel, const char* path)
{
    Platform::GameObject* ring = panel.Find(path);
    if (ring == nullptr) {
        Platform::Log::Warning("FancyBackgroundPanel: no ring {}", path);
        return nullptr;
    }
    return &ring->Transform();
}
} // namespace

void FancyBackgroundUI::OnInit()
{
    Platform::GameObject& panel = Object();
    if (auto* background = panel.Find("Background")) {
        m_Background = background->GetComponent<Platform::Image>();
        if (background->GetComponent<AccelerometerBackground>() == nullptr) {
            background->AddComponent<AccelerometerBackground>();
        }
    }
    if (auto* circle = panel.Find("MagicCircle")) {
        m_MagicCircle = circle->GetComponent<Platform::AlphaGroup>();
        // Both the fade and the hide act through this group, so one is added when the object has
        // none.
        if (m_MagicCircle == nullptr) {
            m_MagicCircle = &circle->AddComponent<Platform::AlphaGroup>();
        }
    } else {
        Platform::Log::Warning("FancyBackgroundPanel: no MagicCircle; the end performance shows nothing");
    }
    m_MagicCircle_Core = Ring(panel, "MagicCircle/Core");
    m_MagicCircle_Inner = Ring(panel, "MagicCircle/Inner");
    m_MagicCircle_Center = Ring(panel, "MagicCircle/Center");
    m_MagicCircle_Outer = Ring(panel, "MagicCircle/Outer");
}

void FancyBackgroundUI::OnEnable() { EventHandler::Register(this, EventID::OnShowEndPerformance); }

void FancyBackgroundUI::OnDisable() { EventHandler::Remove(this); }

void FancyBackgroundUI::HandleEvent(const EventData& resp)
{
    if (resp.eid == EventID::OnShowEndPerformance) {
        // The cast is unchecked, so an event carrying this id must be a ShowEndPerformanceEvent.
        OnShowEndPerformance(static_cast<const ShowEndPerformanceEvent&>(resp).Show);
    }
}

void FancyBackgroundUI::OnShowEndPerformance(bool show)
{
    if (show) {
        m_IsRotate = true;
        StartRoutine(Rotate());
        StartRoutine(FadeIn());
        return;
    }
    // The routines stop before the opacity is cleared, so FadeIn cannot raise it again on a later
    // frame.
    StopAllRoutines();
    if (m_MagicCircle != nullptr) {
        m_MagicCircle->SetAlpha(0.0f);
    }
}

float FancyBackgroundUI::MusicLeft() const
{
    if (m_MusicLeft) {
        return m_MusicLeft();
    }
    auto* sound = SoundMaster::Existing();
    return sound != nullptr ? sound->CurrentLeft() : 0.0f;
}

Platform::Routine FancyBackgroundUI::Rotate()
{
    // Neighbouring rings turn against each other.
    const std::array<std::pair<Platform::RectTransform*, float>, 4> rings{{{m_MagicCircle_Core, 1.0f},
                                                                           {m_MagicCircle_Inner, -1.0f},
                                                                           {m_MagicCircle_Center, 1.0f},
                                                                           {m_MagicCircle_Outer, -1.0f}}};
    while (m_IsRotate) {
        co_await Platform::EndOfFrame{};
        const auto dt = static_cast<float>(GetWorld().Time().deltaTime);
        for (const auto& [ring, direction] : rings) {
            if (ring != nullptr) {
                Platform::Vector3 angles = ring->LocalEulerAngles();
                // Scaling by the frame time keeps the speed independent of the frame rate: at 18
                // degrees per second, a frame of 0.02 s turns a ring by 0.36 degrees.
                angles.z += direction * m_AngularSpeed * dt;
                ring->SetLocalEulerAngles(angles);
            }
        }
    }
}

Platform::Routine FancyBackgroundUI::FadeIn()
{
    // The circle is whole exactly when the current music segment ends.
    const float fade = MusicLeft();
    Platform::Log::Info("FancyBackgroundPanel: magic circle fades in over {} s", fade);
    float elapsed = 0.0f;
    while (elapsed < fade) {
        co_await Platform::EndOfFrame{};
        elapsed += static_cast<float>(GetWorld().Time().deltaTime);
        if (m_MagicCircle != nullptr) {
            // With 4 s of music left, 1 s in gives a quarter of m_MagicCircleAlpha; the clamp
            // holds a last frame that overshoots the fade at the full value.
            m_MagicCircle->SetAlpha(m_MagicCircleAlpha * std::clamp(elapsed / fade, 0.0f, 1.0f));
        }
    }
}

} // namespace Ossel
