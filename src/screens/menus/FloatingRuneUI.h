#pragma once

// FloatingRuneUI: one rune letter of the cutscene's magic circle. It shows a
// random rune, and the first time it is shown it offers its flight to the
// cutscene above it (CutsceneUI::MoveAction). When the cutscene starts the
// fuse, the letter waits a second and then spirals into the circle's centre
// over its fuse time (a random 0.5 to 2 s), hides, withdraws its flight and
// reports to the cutscene.

#include "platform/core/Vector3.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Text.h"

#include <functional>

namespace Ossel {

class CutsceneUI;

class FloatingRuneUI : public Platform::Component {
public:
    // The spiral point at `t` (0 at the origin, 1 at the target) of a letter
    // starting `distance` away at `angleDegrees` (local coordinates).
    static Platform::Vector3 SpiralPoint(float distance, float angleDegrees, float t);

    // The flight; `done` is called when the letter has arrived.
    void StartMove(std::function<void()> done);

    float FuseTime() const { return m_FuseTime; }
    float Angle() const { return m_Angle; }

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Routine Move(std::function<void()> done);

    Platform::Text* m_Text = nullptr;
    Platform::Vector3 m_OriginPos;
    Platform::Vector3 m_TargetPos;
    CutsceneUI* m_CutsceneUI = nullptr;
    float m_FuseTime = 1.0f;
    float m_Angle = 0.0f;
};

} // namespace Ossel
