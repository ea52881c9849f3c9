/*
 * Follows a pending choice through bus events and shows a bar while another screen covers it.
 * HandleEvent keeps the choice in m_Progress and the open sheets in m_Sheets; Update marks the
 * choice as seen once nothing covers it. Both end in Refresh, which works out the bar's visibility
 * and words afresh from that state. A default answer to an unseen choice goes through Answered to
 * LeaveNotice, which adds a message to the chat. A tap on the bar starts a routine that sends Back
 * until the choice is uncovered or it gives up.
 */
#include "screens/chat/AnswerWaitingUI.h"

#include "platform/log/Log.h"
#include "platform/routine/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/ChoiceCountdown.h"
#include "screens/chat/CountdownText.h"
#include "story/state/ProgressEventArgs.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PerLanguage.h"
#include "ui/StayInFront.h"
#include "ui/UIMaster.h"

#include <algorithm>
#include <array>

namespace Ossel {

namespace {
// The size must match the names: a spare slot would hold a null pointer, which IsCovering must not
// compare with a std::string.
constexpr std::array<const char*, 7> kCoveringPanels = {
    UINameConfig::HelpPanel,         UINameConfig::AlbumPanel,  UINameConfig::BookmarkPanel,
    UINameConfig::EnlargeCGUI,       UINameConfig::SearchPanel, UINameConfig::AchievementPanel,
    UINameConfig::ConfirmationPanel,
};

// The two sheets stay out of kCoveringPanels because Covered knows them from OnShowBottom events,
// not from IsUIOpen.
bool IsSheet(const std::string& name)
{
    return name == UINameConfig::SettingsPanel || name == UINameConfig::LanguagePanel;
}

// Closing the covering screens one Back a frame gives their slides and
// fades a frame each; a screen that does not go stops the closing here.
constexpr int MaxClosingFrames = 30;

void Write(Platform::Text* text, const std::string& value)
{
    // Refresh calls this again and again, so unchanged words cost no write: 12.4 and 12.1 seconds
    // left both read "0:13", and the countdown is set only when its digits change.
    if (text == nullptr || text->GetText() == value) {
        return;
    }
    // A language switch changes the print font: the text takes it with its
    // new words.
    if (auto font = ChatPrintFont()) {
        text->SetFont(std::move(font));
    }
    text->SetText(value);
}
} // namespace

const AnswerWaitingUI::Texts& AnswerWaitingUI::TextsFor(SystemLanguage language)
{
    // Static, so the reference handed out outlives the call. The six sets share one type, so the
    // compiler would not notice two swapped in the PerLanguage call.
    static const Texts english{"Someone is waiting for your answer", "Tap to answer",
                               "You did not answer in time: the story went on without your reply."};
    static const Texts french{"Quelqu'un attend votre réponse", "Touchez pour répondre",
                              "Vous n'avez pas répondu à temps : l'histoire a continué sans votre réponse."};
    static const Texts german{"Jemand wartet auf deine Antwort", "Tippe, um zu antworten",
                              "Du hast nicht rechtzeitig geantwortet: Die Geschichte ging ohne deine Antwort weiter."};
    static const Texts japanese{"返事を待っている人がいます", "タップして返事をする",
                                "時間内に返事をしなかったため、物語は返事なしで進みました。"};
    static const Texts simplified{"有人在等你的回复", "点击回复", "你没有及时回复，故事在没有你回复的情况下继续了。"};
    static const Texts traditional{"有人在等你的回覆", "點擊回覆", "你沒有及時回覆，故事在沒有你回覆的情況下繼續了。"};
    return PerLanguage(language, english, french, german, japanese, simplified, traditional);
}

bool AnswerWaitingUI::IsCovering(const std::string& panelName)
{
    return IsSheet(panelName) ||
           std::find(kCoveringPanels.begin(), kCoveringPanels.end(), panelName) != kCoveringPanels.end();
}

void AnswerWaitingUI::OnInit() { Object().AddComponent<StayInFront>(); }

void AnswerWaitingUI::OnAwake()
{
    m_Bar = FindChild(Object(), "Bar");
    m_Text = FindText(Object(), "Bar/Text");
    m_Hint = FindText(Object(), "Bar/Hint");
    m_Countdown = FindText(Object(), "Bar/Countdown");
    // A missing "Bar" button leaves the reminder without a tap; the other lookups may also be
    // null, which Refresh and Write check for.
    if (auto* button = FindPart<Platform::Button>(Object(), "Bar")) {
        m_Tap = button->OnClick().Connect([this] { ShowChoice(); });
    }
    if (m_Bar != nullptr) {
        m_Bar->SetActive(false);
    }
}

void AnswerWaitingUI::OnEnable()
{
    EventHandler::Register(this, {EventID::OnCreateChoice, EventID::OnSelectChoice, EventID::OnReconstructState,
                                  EventID::OnJumpProgress, EventID::OnSwitchLanguage, EventID::OnShowBottom});
}

void AnswerWaitingUI::OnDisable() { EventHandler::Remove(this); }

void AnswerWaitingUI::HandleEvent(const EventData& resp)
{
    switch (resp.eid) {
    case EventID::OnCreateChoice:
        if (const auto* create = dynamic_cast<const CreateChoiceEvent*>(&resp); create != nullptr && create->Args) {
            // The same choice presented again (a language switch replays it)
            // keeps having been seen.
            if (m_Progress != create->Args->ProgressIndex) {
                m_Seen = false;
            }
            m_Progress = create->Args->ProgressIndex;
        }
        break;
    case EventID::OnSelectChoice:
        if (const auto* choice = dynamic_cast<const SelectChoiceEvent*>(&resp)) {
            // A selection without Args is the story's default answer; one with Args is the
            // player's own pick.
            Answered(choice->Args == nullptr);
        }
        break;
    case EventID::OnReconstructState:
    case EventID::OnJumpProgress:
    case EventID::OnSwitchLanguage:
        // The choice is dropped without going through Answered, so no notice is left for it.
        m_Progress.reset();
        break;
    case EventID::OnShowBottom:
        if (const auto* bottom = dynamic_cast<const ShowBottomEvent*>(&resp);
            bottom != nullptr && IsSheet(bottom->UIName)) {
            const auto open = std::find(m_Sheets.begin(), m_Sheets.end(), bottom->UIName);
            // A repeated show adds no second entry, so a single hide is enough to uncover the
            // choice again.
            if (bottom->Show && open == m_Sheets.end()) {
                m_Sheets.push_back(bottom->UIName);
            } else if (!bottom->Show && open != m_Sheets.end()) {
                m_Sheets.erase(open);
            }
        }
        break;
    default:
        break;
    }
    Refresh();
}

bool AnswerWaitingUI::Covered() const
{
    if (!m_Sheets.empty()) {
        return true;
    }
    const auto* panels = UIMaster::Instance();
    return panels != nullptr && std::any_of(kCoveringPanels.begin(), kCoveringPanels.end(),
                                            [panels](const char* name) { return panels->IsUIOpen(name); });
}

std::optional<double> AnswerWaitingUI::SecondsLeft() const
{
    const auto* panels = UIMaster::Instance();
    if (panels == nullptr) {
        return std::nullopt;
    }
    for (const char* name : {UINameConfig::ChoicePanel, UINameConfig::FancyChoicePanel}) {
        // The cast gives null both for a panel that is absent and for one without a countdown; the
        // first panel that reports a time wins.
        if (const auto* choice = dynamic_cast<const IChoiceCountdown*>(panels->GetUI(name))) {
            if (auto left = choice->SecondsLeft()) {
                return left;
            }
        }
    }
    return std::nullopt;
}

void AnswerWaitingUI::Update()
{
    // Only an update with the choice uncovered counts as seeing it; a choice that comes and goes
    // between two updates stays unseen.
    if (m_Progress && !Covered()) {
        m_Seen = true;
    }
    Refresh();
}

void AnswerWaitingUI::Refresh()
{
    const bool shown = m_Progress.has_value() && Covered();
    if (m_Bar == nullptr) {
        return;
    }
    if (m_Bar->ActiveSelf() != shown) {
        m_Bar->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    const auto& texts = TextsFor(DisplayLanguage());
    Write(m_Text, texts.Waiting);
    Write(m_Hint, texts.TapToAnswer);
    const auto left = SecondsLeft();
    // A choice without a time limit gets an empty countdown, which also clears digits left from an
    // earlier one.
    Write(m_Countdown, left ? CountdownText(*left) : std::string());
}

void AnswerWaitingUI::Answered(bool byDefault)
{
    if (!m_Progress) {
        return;
    }
    // Worked out before the reset below clears m_Seen. The state is cleared before LeaveNotice
    // sends its event, so the old choice is no longer pending by then.
    const bool unseen = byDefault && !m_Seen;
    m_Progress.reset();
    m_Seen = false;
    if (unseen) {
        LeaveNotice();
    }
}

void AnswerWaitingUI::LeaveNotice()
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return;
    }
    const auto* clock = TimeMaster::Existing();
    // Waiting messages go first, so the notice stays in the order of the
    // chat.
    driver->AddUnreadMessage();
    Larkspur::Message notice;
    notice.Type = Larkspur::MessageType::Notification;
    notice.Time = clock != nullptr ? clock->GameTime() : Larkspur::DateTime{};
    notice.Text = TextsFor(DisplayLanguage()).Unanswered;
    // Added before the reload event goes out, so that a list rebuilt from Messages includes the
    // notice.
    driver->Messages.push_back(std::move(notice));
    Platform::Log::Info("chat: a choice was answered by its default behind another screen");
    ReloadUIEvent(true).Send();
}

void AnswerWaitingUI::ShowChoice()
{
    // A second tap replaces the running routine; two at once would send two Backs a frame.
    StopRoutine(m_Closing);
    m_Closing = StartRoutine(CloseCoveringScreens());
}

Platform::Routine AnswerWaitingUI::CloseCoveringScreens()
{
    // Covered is asked again before each Back. If two screens are open and each Back closes one,
    // Backs go out at frames 0 and 1, and the check at frame 2 ends the loop.
    for (int frame = 0; frame < MaxClosingFrames && Covered(); ++frame) {
        auto* panels = UIMaster::Instance();
        if (panels == nullptr || !panels->Back()) {
            break;
        }
        co_await Platform::NextFrame{};
    }
    Refresh();
}

} // namespace Ossel
