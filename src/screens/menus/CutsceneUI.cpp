/*
 * Each tap on the core feeds two separate counts: PushBrightenProgress counts towards the ring
 * being charged, TryCutscene towards the story's next performance. Clip start events, sorted in
 * OnAnimationStart, set off the runes' flight and later the rotation and the charging.
 * StartCutscene has to bring the performances first, since TryCutscene does nothing without them.
 * When the shared list is empty after a release, the panel waits for the music's fade callback;
 * that runs LightUp and SpeedUp, and LightUp ends by hiding the panel, which leads on to the next
 * scene unless showRestart is 1.
 */
#include "screens/menus/CutsceneUI.h"

#include "platform/log/Log.h"
#include "platform/routine/Waits.h"
#include "platform/scene/World.h"
#include "platform/widgets/Text.h"
#include "runtime/core/ManagerHooks.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/save/SaveLoadGame.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "screens/menus/FloatingRuneUI.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/UIMaster.h"
#include "ui/VolumetricLight.h"

#include <algorithm>
#include <cmath>

namespace Ossel {

namespace {
// One pointer for all instances, kept but not owned; null means a tap does not vibrate. Whoever
// sets it has to clear it before the vibrator goes away.
Platform::IVibrator* g_Vibrator = nullptr;

float DeltaTime(const Platform::Component& component)
{
    return static_cast<float>(component.GetWorld().Time().deltaTime);
}

int PreferenceInt(const char* key)
{
    auto* prefs = PlatformServices::Get().Preferences;
    return prefs != nullptr ? prefs->GetInt(key, 0) : 0;
}

void Turn(Platform::GameObject* ring, float degrees)
{
    if (ring == nullptr) {
        return;
    }
    auto& rect = ring->Transform();
    auto angles = rect.LocalEulerAngles();
    angles.z += degrees;
    rect.SetLocalEulerAngles(angles);
}
} // namespace

const char* CutsceneUI::HintFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "Touchez le cercle, encore et encore, pour l'éveiller";
    case SystemLanguage::German:
        return "Tippe immer wieder auf den Kreis, um ihn zu wecken";
    case SystemLanguage::Japanese:
        return "魔法陣を何度もタップして目覚めさせよう";
    case SystemLanguage::ChineseSimplified:
        return "不停点击法阵，唤醒它";
    case SystemLanguage::ChineseTraditional:
        return "不停點擊法陣，喚醒它";
    default:
        return "Tap the circle again and again to wake it";
    }
}

const std::vector<const char*>& CutsceneUI::FancyPanels()
{
    static const std::vector<const char*> panels = {
        UINameConfig::FancyBackgroundPanel, UINameConfig::FancyScrollerPanel, UINameConfig::SettingsPanel,
        UINameConfig::LanguagePanel,        UINameConfig::FancyInputPanel,    UINameConfig::FancyHeaderPanel,
        UINameConfig::TransitionPanel,      UINameConfig::NotificationPanel,  UINameConfig::AnswerWaitingPanel,
    };
    return panels;
}

void CutsceneUI::SetVibrator(Platform::IVibrator* vibrator) { g_Vibrator = vibrator; }

void CutsceneUI::OnAwake()
{
    if (auto* core = FindChild(Object(), "MagicCircle/Core")) {
        m_Button = core->GetComponent<Platform::Button>();
    }
    if (m_Button != nullptr) {
        // Two connections instead of one, so that m_TryCutscene can be dropped after the last
        // performance while taps still reach PushBrightenProgress.
        m_Brighten = m_Button->OnClick().Connect([this] { PushBrightenProgress(); });
        m_TryCutscene = m_Button->OnClick().Connect([this] { TryCutscene(); });
    } else {
        Platform::Log::Warning("menus: the cutscene has no button on MagicCircle/Core; taps cannot charge it");
    }
    m_Animator = Object().GetComponent<Platform::Animator>();
    if (auto* runes = FindChild(Object(), "Runes")) {
        // Runes start hidden; HandleEvent switches them on by index, so the order of the children
        // is the order in which they appear.
        for (auto* child : runes->Children()) {
            auto* rune = child->GetComponent<FloatingRuneUI>();
            if (rune == nullptr) {
                rune = &child->AddComponent<FloatingRuneUI>();
            }
            m_Runes.push_back(rune);
            child->SetActive(false);
        }
    }
    RegisterAnimationMethod("OnAnimationStart", [this] { OnAnimationStart(); });
    RegisterAnimationMethod("OnAnimationComplete", [] {});
    if (m_Animator != nullptr && m_Animator->Controller() != nullptr) {
        for (const auto& clip : m_Animator->Controller()->AnimationClips()) {
            clip->AddEvent({clip->Length(), "OnAnimationComplete"});
            clip->AddEvent({0.0f, "OnAnimationStart"});
        }
    } else {
        Platform::Log::Warning("menus: the cutscene has no animator; the circle will not fuse nor charge");
    }
    if (auto* glow = Object().Find("MagicCircle/ChargeGlow")) {
        m_ChargeGlow = glow->GetComponent<Platform::Image>();
    }
    m_Hint = Object().Find("Hint");
}

void CutsceneUI::ShowHint(bool shown)
{
    if (m_Hint == nullptr) {
        return;
    }
    if (shown) {
        if (auto* text = m_Hint->GetComponent<Platform::Text>()) {
            const SystemLanguage language = DisplayLanguage();
            text->SetText(HintFor(language));
            GivePrintFont(*text, language);
        }
    }
    m_Hint->SetActive(shown);
}

void CutsceneUI::OnEnable() { EventHandler::Register(this, EventID::OnTransferRune); }

void CutsceneUI::OnDisable() { EventHandler::Remove(this); }

void CutsceneUI::OnShow(const std::any&)
{
    m_Count = 0;
    m_AngularSpeed = StartAngularSpeed;
    m_BrightenCount = 0;
    m_Progress = 0.0f;
    m_Timer = 0.0f;
    m_IsDecreasing = false;
    ShowHint(false);
    // With atEnding at 1 the panel hides as soon as it is shown; OnHide then goes straight to the
    // fantasy scene unless showRestart is 1.
    if (PreferenceInt("atEnding") == 1) {
        Hide();
    }
}

void CutsceneUI::OnHide()
{
    if (PreferenceInt("showRestart") == 1) {
        return;
    }
    // Destroys this panel too: nothing after it touches its members.
    EnterFantasyLook(GetWorld());
}

void CutsceneUI::EnterFantasyLook(Platform::World& world)
{
    UIMaster::Instance()->DestroyAllUI();
    if (auto* driver = StateMaster::Existing()) {
        driver->ClearMessage();
    }
    if (auto* achievements = ManagerHooks::Get().Achievements) {
        achievements->ReportAC1();
    }
    // The callback captures nothing, because the panel that called is gone by the time the scene
    // has loaded. Panels, clock and save delay wait for a load without error.
    world.Scenes().LoadSceneAsync(NextScene, [](const Platform::SceneLoadRequest& request) {
        if (!request.error.empty()) {
            Platform::Log::Error("menus: the fantasy scene did not load: {}", request.error);
            return;
        }
        if (auto* panels = UIMaster::Instance()) {
            for (const char* name : FancyPanels()) {
                panels->ShowUI(name);
            }
        }
        if (auto* clock = TimeMaster::Existing()) {
            clock->Timing = true;
        }
        if (auto* saves = SaveLoadGame::Current()) {
            saves->StartSaveDelay();
        }
    });
    Platform::Log::Info("fancy scene load");
}

void CutsceneUI::Update()
{
    if (m_Animator != nullptr) {
        m_Animator->SetFloat("Progress", m_Progress);
    }
    if (m_ChargeGlow != nullptr) {
        auto color = m_ChargeGlow->GetColor();
        // m_Progress can leave the range 0 to 1: the ebb takes steps of 0.1 and may end just below
        // 0. So the alpha is clamped, while the animator gets the raw value.
        color.a = std::clamp(m_Progress, 0.0f, 1.0f);
        m_ChargeGlow->SetColor(color);
    }
}

// The performances are stored before TryCutscene is called, which would otherwise return at its
// null test. That call counts like a tap, so m_Count can already be 1 before the player touches
// the circle.
void CutsceneUI::StartCutscene(const Larkspur::CutsceneEventArgs& args)
{
    m_CutsceneID = args.CutsceneId;
    m_Performances = args.Performances;
    TryCutscene();
    if (m_Animator != nullptr) {
        m_Animator->SetTrigger("StartFuse");
    }
    if (auto* clock = TimeMaster::Existing()) {
        clock->Timing = false;
    }
}

void CutsceneUI::CancelRunes()
{
    for (auto* rune : m_Runes) {
        rune->Object().SetActive(false);
    }
}

void CutsceneUI::HandleEvent(const EventData& resp)
{
    const auto* transfer = dynamic_cast<const TransferRuneEvent*>(&resp);
    if (transfer == nullptr) {
        return;
    }
    // Runes are shown in ninths, rounded up: 12 runes at intensity 2 give 24 / 9 = 2.67, so runes
    // 0 to 2 are on. Intensity 9 shows them all. Runes past the count are switched off, so a lower
    // intensity takes some away.
    const auto product = static_cast<int>(m_Runes.size()) * transfer->Intensity;
    const auto shown = static_cast<float>(std::ceil(static_cast<double>(product) / 9.0));
    for (std::size_t i = 0; i < m_Runes.size(); ++i) {
        m_Runes[i]->Object().SetActive(static_cast<float>(i) < shown);
    }
}

void CutsceneUI::PushBrightenProgress()
{
    if (g_Vibrator != nullptr) {
        g_Vibrator->Vibrate();
    }
    // A tap ends the idle time; InProgress sees the small timer on its next pass and stops the
    // ebb.
    m_Timer = 0.0f;
    ++m_BrightenCount;
}

void CutsceneUI::TryCutscene()
{
    // The story has its performances ready before the cutscene starts; taps
    // on the circle before then must not play them.
    if (m_Performances == nullptr) {
        return;
    }
    ++m_Count;
    auto* driver = StateMaster::Existing();
    auto* clock = TimeMaster::Existing();
    if (driver == nullptr || driver->State() == nullptr || clock == nullptr) {
        Platform::Log::Warning("menus: no story to release the cutscene's performances");
        return;
    }
    // The story decides by the game time and the count since the last release. A refusal keeps the
    // count, so further taps add up; a release sets it back to 0.
    if (!driver->State()->TryCutscene(clock->GameTime(), m_CutsceneID, m_Count)) {
        return;
    }
    m_Count = 0;
    if (m_Performances->empty()) {
        ListenForPerformances();
        // Later taps still charge the rings.
        m_TryCutscene.Disconnect();
    }
}

void CutsceneUI::ListenForPerformances()
{
    auto* sound = SoundMaster::Existing();
    if (sound == nullptr) {
        Platform::Log::Warning("menus: no music to wait for; the cutscene's finale starts at once");
        FadeCompleteCallback();
        return;
    }
    // The callback sits in the sound master's list and may outlive the panel, so it holds a Ref
    // and does nothing once the panel is gone.
    Platform::Ref<CutsceneUI> self(this);
    sound->FadeCompleteCallback.push_back([self] {
        if (auto* cutscene = self.Get()) {
            cutscene->FadeCompleteCallback();
        }
    });
}

void CutsceneUI::AddMoveAction(const FloatingRuneUI* rune, MoveOperation operation)
{
    m_MoveAction[rune] = std::move(operation);
}

void CutsceneUI::RemoveMoveAction(const FloatingRuneUI* rune) { m_MoveAction.erase(rune); }

void CutsceneUI::OnAnimationStart()
{
    // The start of each clip lands here, also that of a looping clip coming round again; only a
    // start during a transition counts. The current state is then still the one being left.
    if (m_Animator == nullptr || !m_Animator->IsInTransition(0)) {
        return;
    }
    const auto state = m_Animator->GetCurrentAnimatorStateInfo(0);
    if (state.IsName("Preload")) {
        StartFuse();
    } else if (state.IsName("Fuse")) {
        if (auto* background = Object().Find("BackGround")) {
            m_Background = background->GetComponent<Platform::Image>();
        }
        m_MagicCircle_Core = Object().Find("MagicCircle/Core");
        m_MagicCircle_Inner = Object().Find("MagicCircle/Inner");
        m_MagicCircle_Center = Object().Find("MagicCircle/Center");
        m_MagicCircle_Outer = Object().Find("MagicCircle/Outer");
        StartRoutine(Rotate());
        m_ChargeRoutine = StartRoutine(InProgress());
        ShowHint(true);
    }
}

void CutsceneUI::StartFuse()
{
    if (m_MoveAction.empty()) {
        return;
    }
    // A rune withdraws its flight when it arrives, so walk over a copy.
    const auto moves = m_MoveAction;
    for (const auto& [rune, move] : moves) {
        move([this] { Callback(); });
    }
}

void CutsceneUI::Callback()
{
    // Each rune's done call lands here. The map is empty only when every rune has withdrawn its
    // flight, so earlier arrivals log nothing.
    if (m_MoveAction.empty()) {
        Platform::Log::Info("FuseComplete");
    }
}

void CutsceneUI::FadeCompleteCallback()
{
    ShowHint(false);
    StartRoutine(LightUp());
    StartRoutine(SpeedUp());
}

Platform::Routine CutsceneUI::Rotate()
{
    while (true) {
        co_await Platform::EndOfFrame{};
        const float step = m_AngularSpeed * DeltaTime(*this);
        Turn(m_MagicCircle_Core, step);
        Turn(m_MagicCircle_Inner, -step);
        Turn(m_MagicCircle_Center, step);
        Turn(m_MagicCircle_Outer, -step);
    }
}

Platform::Routine CutsceneUI::InProgress()
{
    bool first = true;
    while (true) {
        co_await Platform::EndOfFrame{};
        // While the ebb runs the charge is not recomputed, or the count of taps would overwrite
        // the falling value each frame.
        if (!first && !m_IsDecreasing) {
            // The nineteenth tap gives 19 / 19 = 1 and lights the next ring. The count then starts
            // at 0 again, so surplus taps of the same frame are not carried over.
            m_Progress = static_cast<float>(m_BrightenCount) / static_cast<float>(TapsPerRing);
            if (m_Progress >= 1.0f && m_Animator != nullptr) {
                if (!m_Animator->GetBool("Inner")) {
                    m_Animator->SetBool("Inner", true);
                    m_BrightenCount = 0;
                } else if (!m_Animator->GetBool("Center")) {
                    m_Animator->SetBool("Center", true);
                    m_BrightenCount = 0;
                } else if (!m_Animator->GetBool("Outer")) {
                    m_Animator->SetBool("Outer", true);
                    // With this routine over, taps no longer move m_Progress and no new ebb
                    // starts, so the glow stays full.
                    co_return;
                }
            }
        }
        first = false;
        m_Timer += DeltaTime(*this);
        if (m_Timer > 2.0f && !m_IsDecreasing) {
            m_DecreaseRoutine = StartRoutine(DecreaseProgress());
            // The flag stays set after the ebb has reached the bottom, which keeps a new one from
            // starting each frame, until a tap resets the timer.
            m_IsDecreasing = true;
        } else if (m_Timer <= 2.0f && m_IsDecreasing) {
            StopRoutine(m_DecreaseRoutine);
            m_IsDecreasing = false;
        }
    }
}

// Lowers only the shown charge, by 0.1 about once a second; m_BrightenCount keeps its value. After
// 5 taps the charge of 0.26 ebbs to 0.16, 0.06 and -0.04, and a sixth tap brings it back at 6 / 19
// = 0.32.
Platform::Routine CutsceneUI::DecreaseProgress()
{
    float timer = 0.0f;
    while (m_Progress > 0.0f) {
        timer += DeltaTime(*this);
        co_await Platform::NextFrame{};
        if (timer > 1.0f) {
            m_Progress -= 0.1f;
            timer = 0.0f;
        }
    }
}

Platform::Routine CutsceneUI::SpeedUp()
{
    // Added to the speed on each frame and itself growing by 0.05 per second: at 60 frames per
    // second a speed of 18 becomes about 34.5 after one second.
    float acceleration = 0.25f;
    while (true) {
        acceleration += DeltaTime(*this) * 0.05f;
        m_AngularSpeed += acceleration;
        co_await Platform::NextFrame{};
    }
}

// The finale lasts about 12 s: 2 s of flare, 6.5 s of waiting, 3 s of whitening and 0.5 s of
// white. Without a light the same times pass and only the background changes.
Platform::Routine CutsceneUI::LightUp()
{
    auto* camera = UIMaster::Instance()->SpecialEffectCamera();
    Platform::Ref<VolumetricLight> light(camera != nullptr ? camera->GetComponent<VolumetricLight>() : nullptr);
    if (light) {
        light->LightFactor = 3.62f;
    }
    float elapsed = 0.0f;
    while (elapsed < 2.0f) {
        elapsed += DeltaTime(*this);
        if (light) {
            // The min holds the last, overshooting frame at 10, the value the second ramp starts
            // from, so the light does not jump.
            light->SamplerScale = std::lerp(0.0f, 10.0f, std::min(elapsed * 0.5f, 1.0f));
        }
        co_await Platform::NextFrame{};
    }
    co_await Platform::WaitSeconds{6.5};
    elapsed = 0.0f;
    while (elapsed < 3.0f) {
        elapsed += DeltaTime(*this);
        const float t = std::min(elapsed / 3.0f, 1.0f);
        if (m_Background != nullptr) {
            m_Background->SetColor({t, t, t, 1.0f});
        }
        if (light) {
            light->SamplerScale = std::lerp(10.0f, 60.0f, t);
        }
        co_await Platform::NextFrame{};
    }
    co_await Platform::WaitSeconds{0.5};
    Hide();
}

} // namespace Ossel
