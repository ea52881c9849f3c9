/*
 * Gives a letter a random glyph and flight time, then moves it along a shrinking spiral to its
 * parent's origin. Awake fixes the start point, angle and duration that Move later reads, and
 * Start hands the flight to the CutsceneUI above, which decides when it begins. Without such a
 * parent nothing is registered.
 */
#include "screens/menus/FloatingRuneUI.h"

#include "platform/routine/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/World.h"
#include "runtime/core/PlatformServices.h"
#include "screens/menus/CutsceneUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Ossel {

namespace {
int RandomBelow(int bound)
{
    // With no random source the pick is 0, giving the letter 'a' and a 0.5 s flight. The clamp
    // keeps an out-of-range result within 0 to bound - 1.
    const auto& random = PlatformServices::Get().Host.Random;
    return random ? std::clamp(random(bound), 0, bound - 1) : 0;
}
} // namespace

Platform::Vector3 FloatingRuneUI::SpiralPoint(float distance, float angleDegrees, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float radius = distance * (1.0f - t);
    // The angle makes one full turn while the radius shrinks to nothing. From distance 100 at 0
    // degrees, t = 0.5 gives radius 50 half a turn on, at (-50, 0).
    const float theta = 2.0f * std::numbers::pi_v<float> * t + angleDegrees * std::numbers::pi_v<float> / 180.0f;
    return {radius * std::cos(theta), radius * std::sin(theta), 0.0f};
}

void FloatingRuneUI::Awake()
{
    m_Text = Object().GetComponent<Platform::Text>();
    if (m_Text != nullptr) {
        m_Text->SetText(std::string(1, static_cast<char>('a' + RandomBelow(26))));
    }
    m_OriginPos = Transform().LocalPosition();
    m_TargetPos = {0.0f, 0.0f, 0.0f};
    const Platform::Vector3 away = m_OriginPos - m_TargetPos;
    // Counter-clockwise from the x axis, 0 to 360.
    float angle = std::atan2(away.y, away.x) * 180.0f / std::numbers::pi_v<float>;
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    m_Angle = angle;
    m_FuseTime = 0.5f + static_cast<float>(RandomBelow(1500)) / 1000.0f;
}

void FloatingRuneUI::Start()
{
    m_CutsceneUI = Object().GetComponentInParent<CutsceneUI>();
    if (m_CutsceneUI != nullptr) {
        m_CutsceneUI->AddMoveAction(this, [this](std::function<void()> done) { StartMove(std::move(done)); });
    }
}

void FloatingRuneUI::StartMove(std::function<void()> done) { StartRoutine(Move(std::move(done))); }

Platform::Routine FloatingRuneUI::Move(std::function<void()> done)
{
    co_await Platform::WaitSeconds{1.0};
    const Platform::Vector3 away = m_OriginPos - m_TargetPos;
    const float distance = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
    float elapsed = 0.0f;
    while (true) {
        elapsed += static_cast<float>(GetWorld().Time().deltaTime);
        Transform().SetLocalPosition(m_TargetPos + SpiralPoint(distance, m_Angle, elapsed / m_FuseTime));
        // Tested after the move, so the last step, with t clamped to 1, lands the letter exactly
        // on the target.
        if (elapsed >= m_FuseTime) {
            break;
        }
        co_await Platform::NextFrame{};
    }
    Object().SetActive(false);
    if (m_CutsceneUI != nullptr) {
        m_CutsceneUI->RemoveMoveAction(this);
    }
    // Called last, when the letter is already hidden and its action withdrawn.
    if (done) {
        done();
    }
}

} // namespace Ossel
