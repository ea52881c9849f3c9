#pragma once

// CutsceneUI: the magic-circle cutscene ("CutscenePanel") that turns the
// classic chat into the fantasy one. Runes gathered in the story appear
// around the circle (OnTransferRune, by intensity); when the story starts the
// cutscene (StartCutscene) the game clock stops, the runes spiral in and the
// player charges the circle by tapping its core: every 19 taps light the next
// ring (Inner, Center, Outer), and the taps are counted towards the story's
// performances (music changes), each released by the story state. Two idle
// seconds let the shown charge ebb. Once the last performance has played and
// the music has switched, the rings speed up, a volumetric light flares, the
// screen turns white and the panel hides: every panel goes and the fantasy
// scene opens with its panels, the clock running again. While the circle
// waits for its charge, a line under it ("Hint") tells the player to tap it
// again and again; it goes when the finale starts.
//
// Animator of the template: float "Progress", bools "Inner", "Center",
// "Outer", trigger "StartFuse"; the clip that starts while "Preload" is left
// begins the runes' flight, the one that starts while "Fuse" is left begins
// the rings' rotation and the charging.

#include "platform/animation/AnimationMethods.h"
#include "platform/animation/Animator.h"
#include "platform/core/Signal.h"
#include "platform/device/Haptics.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/language/SystemLanguage.h"
#include "story/state/ProgressEventArgs.h"
#include "ui/BaseUI.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ossel {

class FloatingRuneUI;

class CutsceneUI : public BaseUI, public ICutsceneScreen, public IEventObserver, public Platform::AnimationMethods {
public:
    // Taps that light one ring.
    static constexpr int TapsPerRing = 19;
    // Degrees per second the rings turn while charging.
    static constexpr float StartAngularSpeed = 18.0f;
    // The scene the cutscene leads into and the panels it opens there, in order.
    static constexpr const char* NextScene = "FancyScene";
    static const std::vector<const char*>& FancyPanels();
    static const char* HintFor(SystemLanguage language);
    // The end of the cutscene, on any front end: every panel goes (the
    // caller's too), the chat's messages are cleared and the fantasy scene
    // opens with its panels, the clock running and a save due.
    static void EnterFantasyLook(Platform::World& world);
    // What a tap makes the phone do (none on the desktop).
    static void SetVibrator(Platform::IVibrator* vibrator);

    // ICutsceneScreen.
    void StartCutscene(const Larkspur::CutsceneEventArgs& args) override;
    void CancelRunes() override;

    void HandleEvent(const EventData& resp) override;

    // The two listeners of the core, in the order they hear a tap.
    void PushBrightenProgress();
    void TryCutscene();

    // A rune's flight, offered once the rune was first shown; withdrawn
    // when it has arrived.
    using MoveOperation = std::function<void(std::function<void()> done)>;
    void AddMoveAction(const FloatingRuneUI* rune, MoveOperation operation);
    void RemoveMoveAction(const FloatingRuneUI* rune);
    bool HasMoveActions() const { return !m_MoveAction.empty(); }

    int Count() const { return m_Count; }
    int BrightenCount() const { return m_BrightenCount; }
    float Progress() const { return m_Progress; }
    float AngularSpeed() const { return m_AngularSpeed; }
    const std::vector<FloatingRuneUI*>& Runes() const { return m_Runes; }

protected:
    void OnAwake() override;
    void OnShow(const std::any& param) override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnAnimationStart();
    void StartFuse();
    void Callback();
    void FadeCompleteCallback();
    void ListenForPerformances();
    void ShowHint(bool shown);

    Platform::Routine Rotate();
    Platform::Routine InProgress();
    Platform::Routine DecreaseProgress();
    Platform::Routine SpeedUp();
    Platform::Routine LightUp();

    int m_Count = 0;
    int m_BrightenCount = 0;
    float m_Progress = 0.0f;
    Platform::Button* m_Button = nullptr;
    Platform::GameObject* m_MagicCircle_Core = nullptr;
    Platform::GameObject* m_MagicCircle_Inner = nullptr;
    Platform::GameObject* m_MagicCircle_Center = nullptr;
    Platform::GameObject* m_MagicCircle_Outer = nullptr;
    Platform::Image* m_Background = nullptr;
    // The glow of the ring being charged (shows m_Progress).
    Platform::Image* m_ChargeGlow = nullptr;
    Platform::GameObject* m_Hint = nullptr;
    float m_AngularSpeed = StartAngularSpeed;
    std::string m_CutsceneID;
    std::shared_ptr<std::vector<Larkspur::Storyboard::Performance>> m_Performances;
    Platform::Animator* m_Animator = nullptr;
    std::map<const FloatingRuneUI*, MoveOperation> m_MoveAction;
    std::vector<FloatingRuneUI*> m_Runes;
    float m_Timer = 0.0f;
    bool m_IsDecreasing = false;
    Platform::RoutineHandle m_ChargeRoutine;
    Platform::RoutineHandle m_DecreaseRoutine;
    Platform::Connection m_Brighten;
    Platform::Connection m_TryCutscene;
};

} // namespace Ossel
