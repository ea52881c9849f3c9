/*
 * Runs the reply panel from bus events: a new decision builds its option buttons and, if it has a
 * default chapter, starts a countdown. A tap on an option or the end of the countdown comes back
 * as a select event, which clears the options and stops the timer. Separate routine handles cover
 * the countdown, the panel's slide and the keyboard's slide, and a slide is stopped before its
 * successor starts. The countdown shares the timer, pause flag and progress index with the other
 * methods, so CreateChoice sets the timer and index before starting it.
 */
#include "screens/chat/classic/ChoiceUI.h"

#include "platform/log/Log.h"
#include "platform/routine/Waits.h"
#include "platform/scene/World.h"
#include "platform/widgets/Button.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/EventHandler.h"
#include "runtime/game/GameMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/LocalTime.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/CountdownText.h"
#include "screens/chat/OptionLayout.h"
#include "screens/chat/SmoothSlide.h"
#include "ui/UIMaster.h"

namespace Ossel {

namespace {
void SetActive(Platform::GameObject* object, bool active)
{
    if (object != nullptr) {
        object->SetActive(active);
    }
}
} // namespace

void ChoiceUI::OnAwake()
{
    // The same position CloseBottom slides to, so the panel starts out closed.
    PlaceAt(Transform(), ExpandRect);
    m_FakeKeyboard = Object().Find("FakeKeyboard");
    if (m_FakeKeyboard != nullptr) {
        PlaceAt(m_FakeKeyboard->Transform(), ShrinkKeyboardRect);
    }
    if (auto* label = Object().Find("Timer")) {
        timeText = label->GetComponent<Platform::Text>();
    }
    if (auto* fill = Object().Find("TimerBar/Mask/Scroller")) {
        banner = &fill->Transform();
    }
    bannerObject = Object().Find("TimerBar");
    if (bannerObject != nullptr) {
        bannerButton = bannerObject->GetComponent<ScrollSkipAssistant>();
        // Added when the template lacks it, because Countdown reads its speed factor from this
        // component.
        if (bannerButton == nullptr) {
            bannerButton = &bannerObject->AddComponent<ScrollSkipAssistant>();
        }
    }
    m_PauseButton = Object().Find("PauseButton");
    if (auto* button = m_PauseButton != nullptr ? m_PauseButton->GetComponent<Platform::Button>() : nullptr) {
        m_PauseTap = button->OnClick().Connect([this] { TogglePause(); });
    }
    if (timeText == nullptr || banner == nullptr || bannerObject == nullptr || m_PauseButton == nullptr ||
        m_FakeKeyboard == nullptr) {
        Platform::Log::Warning("chat: ChoicePanel lacks a part (Timer, TimerBar/Mask/Scroller, PauseButton, "
                               "FakeKeyboard)");
    }
    GivePrintFontWhereMissing(Object());
}

// Paired with OnDisable, so the panel is registered for these events only while it is enabled.
void ChoiceUI::OnEnable()
{
    EventHandler::Register(this, {EventID::OnCreateChoice, EventID::OnSelectChoice, EventID::OnReconstructState,
                                  EventID::OnSwitchLanguage, EventID::OnShowBottom, EventID::OnJumpProgress});
}

void ChoiceUI::OnDisable() { EventHandler::Remove(this); }

void ChoiceUI::HandleEvent(const EventData& resp)
{
    switch (resp.eid) {
    case EventID::OnCreateChoice:
        if (const auto* create = dynamic_cast<const CreateChoiceEvent*>(&resp); create != nullptr && create->Args) {
            CreateChoice(*create->Args);
        }
        break;
    case EventID::OnSelectChoice: {
        StopCountdown();
        RemoveOptions();
        const auto* choice = dynamic_cast<const SelectChoiceEvent*>(&resp);
        // The countdown sends its own selection with null Args, so the fake keyboard slides in
        // only for a choice that carries a decision, as a tapped option's does.
        if (choice != nullptr && choice->Args != nullptr) {
            StopRoutine(m_Keyboard);
            m_Keyboard = StartRoutine(AnimateKeyboard());
        }
        break;
    }
    case EventID::OnReconstructState:
        StopCountdown();
        RemoveOptions();
        break;
    case EventID::OnSwitchLanguage:
    case EventID::OnJumpProgress:
        RemoveOptions();
        break;
    case EventID::OnShowBottom:
        if (const auto* bottom = dynamic_cast<const ShowBottomEvent*>(&resp);
            bottom != nullptr && bottom->UIName == UINameConfig::ChoicePanel) {
            OnShowBottom(bottom->Show);
        }
        break;
    default:
        break;
    }
}

void ChoiceUI::CreateChoice(const Larkspur::DecisionEventArgs& args)
{
    if (CountingDown()) {
        StopCountdown();
    }
    // A decision presented again (the driver replaces a pending one) must
    // not stack its options on the old ones.
    RemoveOptions();
    // The event only lends its decision, so a shared copy is made that the options can hold for as
    // long as they need it.
    m_Args = std::make_shared<const Larkspur::DecisionEventArgs>(args);
    // The countdown runs one second less than the decision's wait: 30 seconds gives 29. A wait of
    // one second or less gives zero or below, and Countdown then skips its loop and goes straight
    // to the automatic choice.
    timer = args.Decision.WaitTilDefault.TotalSeconds() - 1.0;
    progress = args.ProgressIndex;
    defaultChapter = args.Decision.DefaultChapterId;

    m_OptionsList = BuildOptions<OptionUI>(Object(), UINameConfig::OptionUI, m_Args, OptionTop);
    // Without a default chapter there is nothing to fall back on, so no timer runs and the panel
    // waits for the player.
    if (!defaultChapter) {
        ShowCountdown(false);
        return;
    }
    ShowCountdown(true);
    currentWait = StartRoutine(Countdown());
}

void ChoiceUI::RemoveOptions() { DestroyOptions(m_OptionsList); }

bool ChoiceUI::CountingDown() const { return currentWait.IsRunning(); }

std::optional<double> ChoiceUI::SecondsLeft() const
{
    return CountingDown() ? std::optional<double>(timer) : std::nullopt;
}

void ChoiceUI::ShowCountdown(bool shown)
{
    SetActive(m_PauseButton, shown);
    SetActive(bannerObject, shown);
    if (timeText != nullptr) {
        timeText->Object().SetActive(shown);
    }
}

void ChoiceUI::StopCountdown()
{
    ShowCountdown(false);
    StopRoutine(currentWait);
}

void ChoiceUI::TogglePause()
{
    if (m_PauseButton != nullptr) {
        // The icons are set from the old value, before the flip. Pausing starts with pause false,
        // so "Pause" is hidden and "Play" shown, and then the flag becomes true.
        SetActive(m_PauseButton->Find("Pause"), pause);
        SetActive(m_PauseButton->Find("Play"), !pause);
    }
    pause = !pause;
}

Platform::Routine ChoiceUI::Countdown()
{
    // The flag outlives a countdown. Going through TogglePause clears it and puts the icons right
    // as well.
    if (pause) {
        TogglePause();
    }
    const double start = timer;
    if (banner != nullptr) {
        banner->SetOffsetMax({0.0f, banner->OffsetMax().y});
    }
    if (bannerButton != nullptr) {
        // Used as a multiplier on elapsed time, despite its name. It goes back to 1 so that a
        // speed-up during the last countdown does not carry over.
        bannerButton->ignoreTimeScale = 1;
    }
    while (timer > 0.0) {
        if (banner != nullptr) {
            // The bar's right edge moves in proportion to the time left: with 14.5 of 29 seconds
            // remaining it stands at half of BannerTravel plus BannerEmpty. The division is sound
            // because the loop is entered only when start is above zero.
            const float right = BannerTravel * static_cast<float>(timer / start) + BannerEmpty;
            banner->SetOffsetMax({right, banner->OffsetMax().y});
        }
        // While paused the loop still runs each frame and redraws the bar and label, but the time
        // left stays the same.
        if (!pause) {
            const int factor = bannerButton != nullptr ? bannerButton->ignoreTimeScale : 1;
            timer -= GetWorld().Time().deltaTime * factor;
        }
        if (timeText != nullptr) {
            SetChatText(*timeText, CountdownText(timer));
        }
        co_await Platform::NextFrame{};
    }
    Platform::Log::Info("automatic choice");
    GameMaster::FFTriger();
    co_await Platform::NextFrame{};
    auto* driver = StateMaster::Existing();
    auto* wall = PlatformServices::Get().Clock;
    // If the driver, its state or the clock is missing, no response is recorded, but the event
    // below is still sent so that the options and the timer are cleared.
    if (driver != nullptr && driver->State() != nullptr && wall != nullptr) {
        driver->State()->ManualRespond(LocalNow(*wall), progress, std::nullopt);
    }
    SelectChoiceEvent(this, nullptr, std::nullopt).Send();
}

void ChoiceUI::OnShowBottom(bool show)
{
    if (show) {
        // The font bundles may have arrived after the panel was built.
        GivePrintFontWhereMissing(Object());
        // Opening and closing share this handle; stopping the earlier slide keeps two routines
        // from moving the panel at once.
        StopRoutine(current);
        current = StartRoutine(AnimateBottom());
        return;
    }
    // Stopped first, so that no automatic choice is made while the panel is closed.
    StopCountdown();
    StopRoutine(current);
    StopRoutine(m_Keyboard);
    current = StartRoutine(CloseBottom());
}

Platform::Routine ChoiceUI::AnimateBottom()
{
    SetActive(m_FakeKeyboard, false);
    co_await SmoothSlide(Transform(), ShrinkRect, 0.2f);
}

Platform::Routine ChoiceUI::CloseBottom()
{
    if (auto* panels = UIMaster::Instance()) {
        panels->ShowUI(UINameConfig::SettingsPanel);
    }
    co_await SmoothSlide(Transform(), ExpandRect, 0.1f);
    // Done only after the slide has ended, so the keyboard does not vanish while the panel is
    // still moving.
    if (m_FakeKeyboard != nullptr) {
        PlaceAt(m_FakeKeyboard->Transform(), ShrinkKeyboardRect);
        m_FakeKeyboard->SetActive(false);
    }
}

Platform::Routine ChoiceUI::AnimateKeyboard()
{
    if (m_FakeKeyboard == nullptr) {
        co_return;
    }
    // Always begins from the shrunk position, because an interrupted slide may have left the
    // keyboard partway.
    PlaceAt(m_FakeKeyboard->Transform(), ShrinkKeyboardRect);
    m_FakeKeyboard->SetActive(true);
    co_await SmoothSlide(m_FakeKeyboard->Transform(), ExpandKeyboardRect, 0.2f);
}

} // namespace Ossel
