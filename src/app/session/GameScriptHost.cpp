/*
 * Runs a game session under another script host and reports the game's state as JSON. Start builds
 * the session and subscribes to the choice events, from which HandleEvent keeps the list of
 * pending choices. AddDumpFields collects what the managers hold at that moment. For the story it
 * also replays the live snapshot and the save on disk up to the same game time and reports the
 * first point where they differ. Relaunch ends the session, empties the scene and goes through
 * Start again.
 */
#include "app/session/GameScriptHost.h"

#include "app/session/DesktopServices.h"
#include "platform/scene/World.h"
#include "runtime/core/PathConfig.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/LocalTime.h"
#include "runtime/time/TimeMaster.h"
#include "story/state/ProgressEventArgs.h"
#include "story/state/SaveFormat.h"
#include "story/utility/ChronoTaskExecutor.h"
#include "ui/UIMaster.h"

namespace Ossel {

namespace {
std::string Stamp(Larkspur::DateTime time) { return TimeMaster::FormatDateTime(time); }

// The type is written as the enum's number, and a message without a picture gets an explicit null,
// so the four keys are present in every entry.
nlohmann::ordered_json MessageEntry(const Larkspur::Message& m)
{
    nlohmann::ordered_json entry;
    entry["type"] = static_cast<int>(m.Type);
    entry["text"] = m.Text;
    entry["t"] = Stamp(m.Time);
    entry["cg"] = m.CGId ? nlohmann::ordered_json(*m.CGId) : nlohmann::ordered_json(nullptr);
    return entry;
}

// Gives one array of three per chapter: id, start time and response index, with null while no
// response is recorded. FirstDifference compares these arrays as a whole, so the order of chapters
// counts too.
nlohmann::ordered_json ProgressionOf(const Larkspur::UserState& state)
{
    auto chapters = nlohmann::ordered_json::array();
    for (const auto& p : state.Progression()) {
        chapters.push_back(
            {p->ChapterId, Stamp(p->InitTime),
             p->ResponseIndex ? nlohmann::ordered_json(*p->ResponseIndex) : nlohmann::ordered_json(nullptr)});
    }
    return chapters;
}

// A story rebuilt from a snapshot on a scheduler of its own and brought to
// `now`, as a relaunch would rebuild it, without touching the game's tasks.
struct Replay {
    // Outlives the scheduler it was rebuilt on, which is local to ReplayAt, so use it to read the
    // state the replay reached.
    std::unique_ptr<Larkspur::UserState> State;
    // The chat messages it sent on the way (notices go elsewhere), in order.
    std::vector<Larkspur::Message> Messages;
};

// The driver must have a state, as the wait time is taken from it; the live and the saved replay
// therefore run with the same wait. The redirect is in place before the state is built, so that
// what the state schedules lands in the sandbox.
Replay ReplayAt(const StateMaster& driver, const Larkspur::UserStateData& data, Larkspur::DateTime now)
{
    Replay replay;
    Corvel::Utility::ChronoTaskExecutor sandbox;
    Corvel::Utility::ChronoTaskExecutor::Redirect redirect(sandbox);
    replay.State = std::make_unique<Larkspur::UserState>(driver.Tables(), data, driver.State()->WaitTime());
    // Subscribed before the tick below, or the messages sent during it would be missed. The
    // handler writes into the local replay, so the connection is a local as well and ends with
    // this call.
    Larkspur::ScopedConnection sent =
        replay.State->MessageReceived.Subscribe([&](Larkspur::UserState&, const Larkspur::MessageReceivedEventArgs& a) {
            if (a.Message.Type != Larkspur::MessageType::Notification) replay.Messages.push_back(a.Message);
        });
    sandbox.Tick(now);
    return replay;
}

// The first way in which two replays differ, empty when none.
std::string FirstDifference(const Replay& live, const Replay& saved)
{
    const auto a = ProgressionOf(*live.State);
    const auto b = ProgressionOf(*saved.State);
    if (a != b) return "progression: live " + a.dump() + ", saved " + b.dump();
    if (live.State->States() != saved.State->States())
        return "flag counters: live " + nlohmann::json(live.State->States()).dump() + ", saved " +
               nlohmann::json(saved.State->States()).dump();
    // These three report only which part differs, without the values.
    if (live.State->IntimacyValues() != saved.State->IntimacyValues()) return "intimacy";
    if (live.State->Endings() != saved.State->Endings()) return "endings";
    if (live.State->CGs() != saved.State->CGs()) return "pictures";
    // "Name" is set by the panel and achievement managers as the replayed
    // events reach them, which a bare replay has none of.
    auto globals = [](const Larkspur::UserState& state) {
        // A copy, so erasing the name leaves the state itself untouched.
        auto variables = state.GlobalVariables();
        variables.erase("Name");
        return variables;
    };
    // The comparison leaves "Name" out but the text prints the full maps, so a differing "Name"
    // seen there is not what caused the report.
    if (globals(*live.State) != globals(*saved.State))
        return "global variables: live " + nlohmann::json(live.State->GlobalVariables()).dump() + ", saved " +
               nlohmann::json(saved.State->GlobalVariables()).dump();
    const auto& x = live.Messages;
    const auto& y = saved.Messages;
    // Compares the part both lists have, then the lengths. With 5 live and 3 saved messages the
    // first three are checked one by one; if they match, the result is "live 5 messages, saved 3".
    for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
        if (x[i].Text != y[i].Text || x[i].Time != y[i].Time || x[i].Type != y[i].Type)
            return "message " + std::to_string(i) + ": live " + MessageEntry(x[i]).dump() + ", saved " +
                   MessageEntry(y[i]).dump();
    }
    if (x.size() != y.size())
        return "live " + std::to_string(x.size()) + " messages, saved " + std::to_string(y.size());
    return {};
}

// The snapshot on disk, read without the load path's side effects (a file the
// load cannot read is set aside there), replayed and compared with the live
// state's own replay.
nlohmann::ordered_json SaveCheck(const StateMaster& driver, const Replay& live, Larkspur::DateTime now)
{
    nlohmann::ordered_json result;
    auto* storage = PlatformServices::Get().Storage;
    // Null stands for having nothing to compare: no storage or no save yet. Otherwise the result
    // holds either "error" or "same", with "difference" added when "same" is false.
    if (storage == nullptr || !storage->Exists(PathConfig::SaveDataPath)) return nullptr;
    const auto bytes = storage->Read(PathConfig::SaveDataPath);
    if (!bytes) {
        result["error"] = bytes.error();
        return result;
    }
    try {
        const std::string& text = bytes.value();
        // Replayed to the same `now` as the live one, so time passed since the save was written
        // does not count as a difference.
        const Replay saved = ReplayAt(driver,
                                      Larkspur::DecodeUserStateData(std::span<const std::uint8_t>(
                                          reinterpret_cast<const std::uint8_t*>(text.data()), text.size())),
                                      now);
        const std::string difference = FirstDifference(live, saved);
        result["same"] = difference.empty();
        if (!difference.empty()) result["difference"] = difference;
    } catch (const std::exception& e) {
        // A save that cannot be decoded or replayed becomes an entry in the dump instead of ending
        // it.
        result["error"] = e.what();
    }
    return result;
}

// What the story itself holds, for checks against what the screens show:
// "history" is what the live state's snapshot sends when replayed up to now.
nlohmann::ordered_json StoryFields(StateMaster& driver, Larkspur::DateTime now)
{
    nlohmann::ordered_json story;
    // The caller has to make sure there is a state; AddDumpFields checks it before coming here.
    Larkspur::UserState& state = *driver.State();
    story["folder"] = driver.LoadedFolder();
    story["wait"] = state.WaitTime();
    story["progression"] = ProgressionOf(state);
    story["bgm"] = state.LastBgm() ? nlohmann::ordered_json(*state.LastBgm()) : nlohmann::ordered_json(nullptr);
    try {
        // Works on a copy of the live data. The finished replay serves both the history and the
        // save check, so the live story is replayed once per dump.
        const Replay live = ReplayAt(driver, state.Data().Copy(), now);
        auto history = nlohmann::ordered_json::array();
        for (const auto& m : live.Messages) history.push_back(MessageEntry(m));
        story["history"] = history;
        story["save"] = SaveCheck(driver, live, now);
    } catch (const std::exception& e) {
        // The fields set before the failure stay in the dump beside the error.
        story["error"] = std::string("the live snapshot cannot be replayed: ") + e.what();
    }
    return story;
}

nlohmann::ordered_json NotificationList(const std::vector<Platform::Notification>& list)
{
    auto notifications = nlohmann::ordered_json::array();
    for (const auto& n : list) {
        nlohmann::ordered_json entry;
        entry["channel"] = n.channelId;
        entry["text"] = n.text;
        entry["at"] = Stamp(ToLocalDateTime(n.fireTime));
        notifications.push_back(entry);
    }
    return notifications;
}

// The bus is made anew by a relaunch: register on the current one.
void RegisterForChoices(IEventObserver* observer)
{
    // Of these four events only OnCreateChoice fills the pending list; the other three empty it in
    // HandleEvent.
    EventHandler::Register(observer, {EventID::OnCreateChoice, EventID::OnSelectChoice, EventID::OnReconstructState,
                                      EventID::OnJumpProgress});
}
} // namespace

// The options are kept as a member because each relaunch builds its session from them again.
GameScriptHost::GameScriptHost(Platform::ScriptHost& inner, const Platform::IWallClock& clock,
                               Platform::RecordingNotificationService& notifications, GameSession::Options options)
    : m_Inner(inner), m_Clock(clock), m_Notifications(notifications), m_Options(std::move(options))
{
    Start();
}

// Ends the session while m_Choices still exists, since an event raised during the teardown could
// still reach HandleEvent.
GameScriptHost::~GameScriptHost() { m_Session.reset(); }

void GameScriptHost::Start()
{
    m_Choices.clear();
    // Any earlier session must be gone by now. make_unique finishes the new one before the
    // assignment drops the old, and both would want the lock on the same storage folder.
    m_Session = std::make_unique<GameSession>(m_Inner.GetWorld(), m_Clock, m_Notifications, m_Options);
    RegisterForChoices(this);
}

// The inner host quits while the session still stands. Afterwards m_Session is null, and dumps
// leave out the preferences.
void GameScriptHost::Quit()
{
    m_Inner.Quit();
    m_Session.reset();
}

bool GameScriptHost::Relaunch(std::string&)
{
    // Losing focus and the quit notice come before the reset, while the session's objects are
    // still there to react to them.
    m_Inner.SetFocus(false);
    m_Inner.GetWorld().NotifyQuit();
    m_Session.reset();
    // A new process starts with an empty scene.
    for (auto* root : m_Inner.GetWorld().Roots()) {
        m_Inner.GetWorld().Destroy(*root);
    }
    // Completes the frame before the new session is built: its constructor looks for an object
    // named "UI" and makes a canvas root only if it finds none.
    m_Inner.GetWorld().RunEndOfFrame();
    m_Inner.SetFocus(true);
    Start();
    return true;
}

// A panel that is not open gives null, just as when there is no panel manager; GetUI is reached
// only for an open one.
Platform::GameObject* GameScriptHost::FindPanel(const std::string& name)
{
    auto* panels = UIMaster::Existing();
    if (panels != nullptr && panels->IsUIOpen(name)) {
        return &panels->GetUI(name)->Object();
    }
    return nullptr;
}

void GameScriptHost::HandleEvent(const EventData& resp)
{
    // A new choice replaces the whole list. An OnCreateChoice event without arguments falls
    // through both conditions and leaves the list as it is.
    if (const auto* create = dynamic_cast<const CreateChoiceEvent*>(&resp); create != nullptr && create->Args) {
        m_Choices.clear();
        for (const auto& branch : create->Args->Decision.Branches) {
            m_Choices.push_back(branch.Text);
        }
        return;
    }
    if (resp.eid != EventID::OnCreateChoice) {
        m_Choices.clear();
    }
}

void GameScriptHost::AddDumpFields(nlohmann::ordered_json& dump)
{
    // Each manager may be absent, in which case its keys are left out of the dump.
    auto* clock = TimeMaster::Existing();
    auto* driver = StateMaster::Existing();
    if (clock != nullptr) {
        dump["game_time"] = Stamp(clock->GameTime());
        dump["timing"] = clock->Timing;
        dump["online"] = clock->Online;
    }
    if (auto* panels = UIMaster::Existing()) {
        dump["panels_open"] = panels->OpenPanels();
    }
    if (driver != nullptr) {
        auto messages = nlohmann::ordered_json::array();
        for (const auto& m : driver->Messages) {
            messages.push_back(MessageEntry(m));
        }
        dump["messages"] = messages;
        dump["unread"] = driver->UnreadMessageCount();
        auto unread = nlohmann::ordered_json::array();
        for (const auto& m : driver->UnreadMessages()) {
            unread.push_back(MessageEntry(m));
        }
        dump["unread_messages"] = unread;
    }
    dump["choices"] = m_Choices;
    if (m_Session) {
        auto prefs = nlohmann::ordered_json::object();
        for (const auto& entry : m_Session->PreferenceEntries()) {
            // The stored value is a variant; visiting it writes each preference with its own JSON
            // type.
            std::visit([&](const auto& v) { prefs[entry.first] = v; }, entry.second);
        }
        dump["prefs"] = prefs;
    }
    dump["notifications"] = NotificationList(m_Notifications.Scheduled());
    dump["notified"] = NotificationList(m_Notifications.LastCancelled());
    if (auto* sound = SoundMaster::Existing()) {
        dump["music"] = sound->LastStoryCode();
        // What is heard: the section set up and whether a source plays it.
        dump["music_section"] = sound->CurrentClip();
        dump["music_playing"] = sound->IsPlaying();
    }
    // The replays need a state to start from and a game time to run up to, so both must exist.
    if (driver != nullptr && driver->State() != nullptr && clock != nullptr) {
        dump["story"] = StoryFields(*driver, clock->GameTime());
    }
}

} // namespace Ossel
