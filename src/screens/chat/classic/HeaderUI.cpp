/*
 * Keeps the header's two text lines in step with the story. News comes in by two ways: bus events
 * through HandleEvent, and the story's typing and message signals that AttachStory subscribes to.
 * Both end in SetState or ShowOnlineState for the state line, while RefreshName works out the name
 * tag from saved data. Update watches for a state line that still holds its template text and
 * pushes the story on. OnAwake must have found the text widgets before these have an effect; a
 * missing widget is skipped.
 */
#include "screens/chat/classic/HeaderUI.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/game/GameMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "screens/chat/ChatFonts.h"
#include "story/utility/ChronoTaskExecutor.h"
#include "ui/DisplayLanguage.h"

#include <memory>
#include <stdexcept>

namespace Ossel {

namespace {
// A missing preference store reads as 0, the same as a key that was never written.
int Preference(const char* key)
{
    auto* prefs = PlatformServices::Get().Preferences;
    return prefs != nullptr ? prefs->GetInt(key, 0) : 0;
}

// The print font follows the display language, so every write sets it.
void Write(Platform::Text& text, const char* value)
{
    // With no font available the widget keeps the font it has, and the text is still written.
    if (auto font = ChatPrintFont()) {
        text.SetFont(std::move(font));
    }
    text.SetText(value);
}

template <class T> T* ChildComponent(const Platform::GameObject& root, const char* name)
{
    auto* child = root.Find(name);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}
} // namespace

const HeaderUI::Texts& HeaderUI::TextsFor(SystemLanguage language)
{
    // The values fill Texts by position: known name, unknown name, online, offline, typing. The
    // tables are static, so the returned reference stays valid after the call.
    static constexpr Texts kEnglish{"O S S E L", "U N K N O W N", "Online", "Offline", "Is Typing..."};
    static constexpr Texts kFrench{"O S S E L", "I N C O N N U", "En ligne", "Hors-ligne", "Entrez texte\u2026"};
    static constexpr Texts kGerman{"O S S E L", "U N B E K A N N T", "Online", "Offline", "Schreibt..."};
    static constexpr Texts kJapanese{"O S S E L", "U N K N O W N", "\u30aa\u30f3\u30e9\u30a4\u30f3",
                                     "\u30aa\u30d5\u30e9\u30a4\u30f3", "\u5165\u529b\u4e2d\u2026"};
    static constexpr Texts kSimplified{"O S S E L", "\u672a \u77e5", "\u5728\u7ebf", "\u79bb\u7ebf",
                                       "\u6b63\u5728\u8f93\u5165\u2026"};
    static constexpr Texts kTraditional{"O S S E L", "\u672a \u77e5", "\u7dda\u4e0a", "\u96e2\u7dda",
                                        "\u6b63\u5728\u8f38\u5165\u2026"};
    switch (language) {
    case SystemLanguage::French:
        return kFrench;
    case SystemLanguage::German:
        return kGerman;
    case SystemLanguage::Japanese:
        return kJapanese;
    case SystemLanguage::ChineseSimplified:
        return kSimplified;
    case SystemLanguage::ChineseTraditional:
        return kTraditional;
    default:
        return kEnglish;
    }
}

void HeaderUI::OnAwake()
{
    auto& rect = Transform();
    const auto current = rect.LocalPosition();
    // Only x and y come from m_ExpandRect; the depth set in the scene is kept.
    rect.SetLocalPosition({m_ExpandRect.x, m_ExpandRect.y, current.z});

    auto& root = Object();
    // The debug widgets are looked up in release builds too, because they have to be switched off
    // there.
    m_Button = root.Find("Button");
    m_StateText = ChildComponent<Platform::Text>(root, "State");
    m_NameTag = ChildComponent<Platform::Text>(root, "Name");
    m_ReanchorButton = root.Find("Reanchor");
    m_ReanchorInput = ChildComponent<Platform::InputField>(root, "InputField");
    ac15Degbugtext = root.Find("AcProgressText");
    if (m_StateText == nullptr || m_NameTag == nullptr) {
        Platform::Log::Warning("chat: {} lacks its State or Name text", root.Name());
    }
    GivePrintFontWhereMissing(root);

    const bool development = PlatformServices::Get().Host.DevelopmentBuild;
    Platform::GameObject* inputObject = m_ReanchorInput != nullptr ? &m_ReanchorInput->Object() : nullptr;
    for (auto* widget : {m_Button, inputObject, m_ReanchorButton, ac15Degbugtext}) {
        if (widget != nullptr) {
            widget->SetActive(development);
        }
    }
    // The achievement manager whose progress the debug text shows is not
    // part of this build.
    if (ac15Degbugtext != nullptr) {
        ac15Degbugtext->SetActive(false);
    }
    if (!development) {
        return;
    }
    if (auto* button = m_Button != nullptr ? m_Button->GetComponent<Platform::Button>() : nullptr) {
        m_Taps.push_back(button->OnClick().Connect([] { GameMaster::FFTriger(); }));
    }
    if (auto* button = m_ReanchorButton != nullptr ? m_ReanchorButton->GetComponent<Platform::Button>() : nullptr) {
        m_Taps.push_back(button->OnClick().Connect([this] {
            // An empty box does nothing. A filled one goes to Reanchor, which checks the id
            // itself.
            if (m_ReanchorInput != nullptr && !m_ReanchorInput->GetText().empty()) {
                Reanchor(m_ReanchorInput->GetText());
            }
        }));
    }
    if (m_NameTag != nullptr) {
        auto* debugHide = m_NameTag->Object().GetComponent<Platform::Button>();
        // The name tag needs a button to receive taps; one that is already on the object is used
        // rather than adding a second.
        if (debugHide == nullptr) {
            debugHide = &m_NameTag->Object().AddComponent<Platform::Button>();
        }
        m_Taps.push_back(debugHide->OnClick().Connect([this] { ToggleDebug(); }));
    }
}

void HeaderUI::ToggleDebug()
{
    // `hidden` starts as false and the tools start visible in a development build, so the first
    // tap passes false to SetActive and hides them, and the second passes true and shows them. The
    // progress text is not in the list and stays off.
    const bool wasHidden = hidden;
    hidden = !hidden;
    Platform::GameObject* inputObject = m_ReanchorInput != nullptr ? &m_ReanchorInput->Object() : nullptr;
    for (auto* widget : {m_Button, inputObject, m_ReanchorButton}) {
        if (widget != nullptr) {
            widget->SetActive(wasHidden);
        }
    }
}

void HeaderUI::OnEnable()
{
    EventHandler::Register(this, {EventID::OnSwitchLanguage, EventID::OnUpdateName, EventID::OnOffline,
                                  EventID::OnOnline, EventID::OnJumpProgress});
    // Without a story driver this subscribes to nothing, but the bus events registered above still
    // reach the header.
    AttachStory();
    RefreshName();
    // A header made for a story that already spoke (a chat scene opened
    // after the credits, say) has nothing to wait for: it shows the contact
    // as the clock has it rather than the template's placeholder.
    if (const auto* driver = StateMaster::Existing();
        driver != nullptr && (!driver->Messages.empty() || driver->NewMessage())) {
        const auto* clock = TimeMaster::Existing();
        ShowOnlineState(clock != nullptr && clock->Online);
    }
}

// Undoes both kinds of subscription made in OnEnable. The story handlers capture `this`, so they
// must not outlive the time the header is enabled.
void HeaderUI::OnDisable()
{
    EventHandler::Remove(this);
    m_Typing.Disconnect();
    m_Received.Disconnect();
}

void HeaderUI::AttachStory()
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return;
    }
    auto& story = driver->Story();
    m_Typing = story.TypingStarted.Subscribe([this](Larkspur::UserState&, const Larkspur::TypingStartedEventArgs&) {
        SetState(TextsFor(DisplayLanguage()).Typing);
    });
    // A received message ends the typing text: the line goes back to what the clock says, and to
    // offline when there is no clock.
    m_Received =
        story.MessageReceived.Subscribe([this](Larkspur::UserState&, const Larkspur::MessageReceivedEventArgs&) {
            const auto* clock = TimeMaster::Existing();
            ShowOnlineState(clock != nullptr && clock->Online);
        });
}

void HeaderUI::HandleEvent(const EventData& resp)
{
    switch (resp.eid) {
    case EventID::OnSwitchLanguage:
        // The state texts are written once and not translated in place, so the line is written
        // again from m_isOnline. A typing text on show is replaced as well, since typing leaves
        // m_isOnline unchanged.
        ShowOnlineState(m_isOnline);
        RefreshName();
        break;
    case EventID::OnUpdateName:
        RefreshName();
        break;
    case EventID::OnOffline:
        ShowOnlineState(false);
        break;
    case EventID::OnOnline:
        ShowOnlineState(true);
        break;
    case EventID::OnJumpProgress:
        // An empty line is not the placeholder, so the stall watch in Update stays quiet after a
        // jump until something else writes the line.
        SetState("");
        break;
    default:
        break;
    }
}

void HeaderUI::SetState(const char* text)
{
    if (m_StateText != nullptr) {
        Write(*m_StateText, text);
    }
}

void HeaderUI::ShowOnlineState(bool online)
{
    const auto& texts = TextsFor(DisplayLanguage());
    SetState(online ? texts.Online : texts.Offline);
    // Remembered so that a language switch can write the same state again in the new language.
    m_isOnline = online;
}

// The name counts as known when either source says so: the preference equals 1, or the story's
// "Name" variable is true. The preference is read first and needs no story, so the tag is also
// right before a story state exists.
void HeaderUI::RefreshName()
{
    bool known = Preference("OsselName") == 1;
    if (const auto* driver = StateMaster::Existing(); driver != nullptr && driver->State() != nullptr) {
        const auto& globals = driver->State()->GlobalVariables();
        const auto name = globals.find("Name");
        known = known || (name != globals.end() && name->second);
    }
    if (m_NameTag != nullptr) {
        const auto& texts = TextsFor(DisplayLanguage());
        Write(*m_NameTag, known ? texts.NameKnown : texts.NameUnknown);
    }
}

void HeaderUI::Update()
{
    // Any write by SetState replaces the template text and so ends the watch. From then on each
    // frame costs one comparison.
    if (m_StateText == nullptr || m_StateText->GetText() != Placeholder) {
        return;
    }
    // Time adds up even while the clock is stopped or no task is pending. The push then comes on
    // the first frame that meets all the conditions below, which may be long after the three
    // seconds.
    ffCheck += static_cast<float>(GetWorld().Time().deltaTime);
    const auto* clock = TimeMaster::Existing();
    // With no task pending there is nothing to fast-forward to.
    const bool pending = Corvel::Utility::ChronoTaskExecutor::Instance().Count() > 0;
    if (ffCheck > StallSeconds && clock != nullptr && clock->Timing && pending) {
        Platform::Log::Error("Header ui stuck in STATE. Attrmpting to fix by fast forward message");
        // Starting again from zero leaves more than StallSeconds before the next push if this one
        // did not change the line.
        ffCheck = 0.0f;
        GameMaster::FFTriger();
    }
}

// Does nothing without both a driver and a clock: the driver holds the chapter tables and makes
// the jump, and the clock gives the moment the chapter is entered.
void HeaderUI::Reanchor(const std::string& chapterId)
{
    auto* driver = StateMaster::Existing();
    const auto* clock = TimeMaster::Existing();
    if (driver == nullptr || clock == nullptr) {
        return;
    }
    // Checked before the jump, so a mistyped id keeps the story that runs.
    const auto& chapters = driver->Tables().Chapters;
    if (chapters == nullptr || !chapters->Contains(chapterId)) {
        Platform::Log::Error("chat: cannot re-anchor at unknown chapter {}", chapterId);
        return;
    }
    // Waiting is turned off only when "skip" is set and "endchapter" is not 1. With skip 1 and
    // endchapter 0 this is false; with skip 1 and endchapter 1, or with no preferences at all, it
    // is true.
    const bool waitTime = Preference("skip") == 0 || Preference("endchapter") == 1;
    driver->JumpToChapter(chapterId, clock->GameTime(), waitTime);
}

} // namespace Ossel
