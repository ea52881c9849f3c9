/*
 * Plays a scenario, given as JSON, against the story engine on a virtual clock and writes what
 * happens as JSON lines. The scenario is checked and turned into a queue of timed actions first;
 * the run then jumps from one due time to the next, merging that queue with the engine's
 * scheduler. Engine events are printed as they arrive, and decisions and cutscenes put answers and
 * taps back into the same queue. The scheduler is process-wide and is cleared at the start and end
 * of a run, so two runs must not overlap.
 */
#include "SimulateCommand.h"

#include "JsonLines.h"

#include "story/state/SaveFormat.h"
#include "story/state/UserState.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/PlotScriptSource.h"
#include "story/storyboard/Trigger.h"
#include "story/utility/ChronoTaskExecutor.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Ossel::StoryTool {

namespace {

using Corvel::Utility::ChronoTaskExecutor;
using Larkspur::DateTime;
using Larkspur::TimeSpan;
using Larkspur::UserState;
using nlohmann::json;

// A problem with the scenario or the folders it names: exit status 2.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Negative numbers pass this check; a caller that cannot take them has to refuse them itself, as
// the constructor does for the tap interval.
TimeSpan Seconds(const json& value, const char* what)
{
    TimeSpan span;
    if (!value.is_number() || !TimeSpan::TryFromSeconds(value.get<double>(), span))
        throw LoadError(std::string("Scenario key \"") + what + "\" must be a number of seconds.");
    return span;
}

// The fallback stands in for a missing key only. A key that is present with the wrong type, null
// included, is an error.
template <typename T> T Get(const json& object, const char* key, T fallback)
{
    if (!object.contains(key)) return fallback;
    try {
        return object.at(key).get<T>();
    } catch (const json::exception&) {
        throw LoadError(std::string("Scenario key \"") + key + "\" has the wrong type.");
    }
}

Larkspur::Storyboard::PlotScriptTables LoadTables(const std::filesystem::path& folder)
{
    if (!std::filesystem::is_directory(folder)) throw LoadError("Plot-script folder not found: " + folder.string());
    Larkspur::Storyboard::DirectoryPlotScriptSource source(folder);
    auto loaded = Larkspur::Storyboard::PlotScriptLoader::Load(source);
    // Only the first problem is reported, and front() relies on a failed load having listed at
    // least one.
    if (!loaded.Ok()) {
        const auto& problem = loaded.Problems.front();
        throw LoadError(problem.File + ": " + problem.Message);
    }
    return loaded.Tables;
}

// Writes null for an absent text, so the key still appears in the output line.
json OptionalText(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }

// Gives the keys of "intimacy" in the snapshot. A value that matches no case also comes out as
// "None", so two such values would share one key.
const char* CharacterName(Larkspur::Character character)
{
    switch (character) {
    case Larkspur::Character::Brannoc:
        return "Brannoc";
    case Larkspur::Character::Sillo:
        return "Sillo";
    case Larkspur::Character::None:
        break;
    }
    return "None";
}

// How the run answers decisions. List is used up in order, one entry per decision that has
// branches, and an empty entry leaves its decision unanswered. Delay is game time between a
// decision and its answer.
struct AnswerPolicy {
    enum class Kind { First, Last, Default, List } Policy = Kind::First;
    std::vector<std::optional<std::int32_t>> List;
    TimeSpan Delay = TimeSpan::FromSeconds(2);
};

// One play-through. The constructor only reads the scenario, and Run plays it and uses up the
// queued actions, so an object is good for one run.
class Simulation {
public:
    // Throws LoadError before the scheduler has been touched, which matters because the destructor
    // does not run for a half-built object.
    Simulation(const json& scenario, const std::filesystem::path& baseDir, std::ostream& out)
        : m_Out(out), m_BaseDir(baseDir)
    {
        if (!scenario.is_object()) throw LoadError("A scenario is a JSON object.");
        // The key is tested with contains() first because operator[] on a const json must not be
        // given a missing key.
        if (!scenario.contains("scripts") || !scenario["scripts"].is_string())
            throw LoadError("Scenario key \"scripts\" (a folder) is required.");
        m_Scripts = scenario["scripts"].get<std::string>();
        m_StartChapter = Get<std::string>(scenario, "start_chapter", "1");
        m_Wait = Get<bool>(scenario, "wait", true);
        // The limit counts from m_Start and defaults to 259200 seconds, which is three days. A
        // step due exactly at the limit still runs.
        m_Until = m_Start + (scenario.contains("until_s") ? Seconds(scenario["until_s"], "until_s")
                                                          : TimeSpan::FromSeconds(259200));
        if (scenario.contains("tap_interval_s")) m_TapInterval = Seconds(scenario["tap_interval_s"], "tap_interval_s");
        // A negative interval would set taps before their cutscene.
        if (m_TapInterval < TimeSpan::Zero()) throw LoadError("Scenario key \"tap_interval_s\" must not be negative.");
        ReadAnswerPolicy(scenario);
        ReadActions(scenario);
    }

    // Queued actions and event handlers capture this, so a copy would hold callbacks that act on
    // the original.
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    // The run owns the process-wide scheduler; nothing of it is left for whoever comes next.
    ~Simulation() { ChronoTaskExecutor::Instance().Clear(); }

    // Returns 0 after a full run, 2 for a load problem and 3 for another exception during play.
    // Given tables are copied and the "scripts" folder is not read. The first load sits outside
    // the try block, so its error goes to RunScenario and is printed without a time.
    int Run(const Larkspur::Storyboard::PlotScriptTables* loaded)
    {
        m_Tables = loaded != nullptr ? *loaded : LoadTables(m_BaseDir / m_Scripts);
        DateTime now = m_Start;
        try {
            // Has to come before the state is built: clearing later would also drop what the new
            // state had scheduled.
            ChronoTaskExecutor::Instance().Clear();
            m_State = std::make_unique<UserState>(m_Tables, m_StartChapter, m_Start, m_Wait);
            Subscribe();
            while (true) {
                std::optional<DateTime> next = NextDue();
                if (!next) break;
                // Keeps the clock from going backwards when something is overdue. An action with
                // "at_s" of -5 is due before the start and runs at time 0.
                const DateTime at = std::max(*next, now);
                // now is left at the last step played, so the snapshot carries that time and not
                // the limit.
                if (at > m_Until) break;
                now = at;
                RunStep(now);
            }
        } catch (const LoadError& e) {
            // LoadError derives from std::exception, so this handler must stay first or its status
            // would become 3.
            Print({{"t", Ticks(now)}, {"error", e.what()}});
            return 2;
        } catch (const std::exception& e) {
            Print({{"t", Ticks(now)}, {"error", e.what()}});
            return 3;
        }
        // Reached only when play ended without an exception; an error line takes the place of the
        // snapshot otherwise.
        PrintSnapshot(now);
        return 0;
    }

private:
    struct Action {
        std::function<void(DateTime)> Run;
        bool OfState = false; // an answer or a tap: dropped when the state is replaced
    };
    using ActionKey = std::pair<DateTime, std::uint64_t>;

    // Without an "answer" key the defaults stay: the first branch, two seconds after the decision.
    void ReadAnswerPolicy(const json& scenario)
    {
        if (!scenario.contains("answer")) return;
        const json& answer = scenario["answer"];
        if (!answer.is_object()) throw LoadError("Scenario key \"answer\" must be an object.");
        const std::string policy = Get<std::string>(answer, "policy", "first");
        if (policy == "first")
            m_Answer.Policy = AnswerPolicy::Kind::First;
        else if (policy == "last")
            m_Answer.Policy = AnswerPolicy::Kind::Last;
        else if (policy == "default")
            m_Answer.Policy = AnswerPolicy::Kind::Default;
        else if (policy == "list")
            m_Answer.Policy = AnswerPolicy::Kind::List;
        else
            throw LoadError("Unknown answer policy \"" + policy + "\".");
        // The list is read and checked under every policy, but OnDecision uses it only for "list".
        if (answer.contains("list")) {
            if (!answer["list"].is_array()) throw LoadError("Scenario key \"list\" must be an array.");
            for (const json& entry : answer["list"]) {
                // A null stays in the list as an entry of its own, so it uses up one decision
                // without answering it.
                if (entry.is_null())
                    m_Answer.List.emplace_back(std::nullopt);
                else if (entry.is_number_integer())
                    m_Answer.List.emplace_back(entry.get<std::int32_t>());
                else
                    throw LoadError("Entries of \"list\" are branch positions or null.");
            }
        }
        if (answer.contains("delay_s")) m_Answer.Delay = Seconds(answer["delay_s"], "delay_s");
    }

    // Checks every action before play begins, so a malformed one fails the scenario up front.
    // Actions with equal "at_s" keep their order in the array, through the sequence number Queue
    // gives them.
    void ReadActions(const json& scenario)
    {
        if (!scenario.contains("actions")) return;
        if (!scenario["actions"].is_array()) throw LoadError("Scenario key \"actions\" must be an array.");
        for (const json& action : scenario["actions"]) {
            if (!action.is_object() || !action.contains("at_s") || !action.contains("do") || !action["do"].is_string())
                throw LoadError("An action needs \"at_s\" and \"do\".");
            const DateTime at = m_Start + Seconds(action["at_s"], "at_s");
            const std::string kind = action["do"].get<std::string>();
            if (kind == "restore") {
                // Rebuild takes the tables by value, so it works on a copy of m_Tables that it can
                // move back into place.
                Queue(at, [this](DateTime t) { Rebuild(t, m_Tables, "Restore"); });
            } else if (kind == "switch") {
                if (!action.contains("scripts") || !action["scripts"].is_string())
                    throw LoadError("A switch action needs \"scripts\".");
                const std::string scripts = action["scripts"].get<std::string>();
                // The folder is loaded when the action fires, before Rebuild touches the state. A
                // failure there ends the run with a timed error line and status 2.
                Queue(at, [this, scripts](DateTime t) { Rebuild(t, LoadTables(m_BaseDir / scripts), "Switch"); });
            } else if (kind == "jump") {
                if (!action.contains("chapter") || !action["chapter"].is_string())
                    throw LoadError("A jump action needs \"chapter\".");
                const std::string chapter = action["chapter"].get<std::string>();
                Queue(at, [this, chapter](DateTime t) { Jump(t, chapter); });
            } else if (kind == "manual") {
                Queue(at, [this](DateTime t) {
                    // Index of the newest progression entry: with three entries it is 2, and with
                    // none it would be -1.
                    const auto last = static_cast<std::int32_t>(m_State->Progression().size()) - 1;
                    const bool ok = m_State->ManualRespond(t, last, std::nullopt);
                    Print({{"t", Ticks(t)}, {"call", "ManualRespond"}, {"p", last}, {"ok", ok}});
                });
            } else if (kind == "set_wait") {
                if (!action.contains("wait") || !action["wait"].is_boolean())
                    throw LoadError("A set_wait action needs \"wait\".");
                const bool wait = action["wait"].get<bool>();
                Queue(at, [this, wait](DateTime) { m_State->SetWaitTime(wait); });
            } else if (kind == "query") {
                Queue(at, [this](DateTime t) { Query(t); });
            } else {
                throw LoadError("Unknown action \"" + kind + "\".");
            }
        }
    }

    // The sequence number makes every key unique, so emplace cannot drop an action that shares its
    // time with another. Two actions due at 5 s with numbers 3 and 4 run in that order.
    void Queue(DateTime at, std::function<void(DateTime)> run, bool ofState = false)
    {
        m_Actions.emplace(ActionKey{at, m_NextSequence++}, Action{std::move(run), ofState});
    }

    // The map is sorted by time, so its first entry is the earliest action. An empty result means
    // that neither side has anything left, which ends the loop in Run.
    std::optional<DateTime> NextDue() const
    {
        std::optional<DateTime> next = ChronoTaskExecutor::Instance().NextTriggerTime();
        if (!m_Actions.empty() && (!next || m_Actions.begin()->first.first < *next))
            next = m_Actions.begin()->first.first;
        return next;
    }

    // Works off everything due up to now, including what that work itself adds for the same
    // moment. The scheduler ticks first, so the engine's due tasks go ahead of the scenario's
    // actions. When nothing is left, INT64_MAX stands for "no due time" and ends the loop.
    void RunStep(DateTime now)
    {
        auto& executor = ChronoTaskExecutor::Instance();
        do {
            executor.Tick(now);
            while (!m_Actions.empty() && m_Actions.begin()->first.first <= now) {
                // An action may add entries to m_Actions or erase some through ReplaceState, so it
                // is moved out and removed before it runs.
                Action action = std::move(m_Actions.begin()->second);
                m_Actions.erase(m_Actions.begin());
                action.Run(now);
            }
            // Lets tasks that the actions just scheduled for this moment run before the loop looks
            // for more work.
            executor.Tick(now);
        } while (NextDue().value_or(DateTime::FromTicks(INT64_MAX)) <= now);
    }

    // Expects the caller to have cleared the scheduler before building the new state. The order
    // matters: handlers are disconnected while the old state still exists, and the new state is
    // subscribed once it is in place.
    void ReplaceState(std::unique_ptr<UserState> state)
    {
        m_Connections.clear();
        // Pending answers and taps hold positions and ids of the old state. The scenario's own
        // actions are not marked OfState and stay queued.
        std::erase_if(m_Actions, [](const auto& entry) { return entry.second.OfState; });
        m_State = std::move(state);
        Subscribe();
    }

    // Sends the state through the save encoding and back, so play goes on with only what a save
    // keeps. The wait setting is carried over separately, and so a earlier "set_wait" still holds.
    void Rebuild(DateTime now, Larkspur::Storyboard::PlotScriptTables tables, const char* call)
    {
        const auto bytes = Larkspur::EncodeUserStateData(m_State->Data().Copy());
        const Larkspur::UserStateData data = Larkspur::DecodeUserStateData(bytes);
        const bool wait = m_State->WaitTime();
        m_Tables = std::move(tables);
        // Cleared between saving the old state and building the new one: the old state's tasks go,
        // and whatever the new one schedules stays.
        ChronoTaskExecutor::Instance().Clear();
        ReplaceState(std::make_unique<UserState>(m_Tables, data, wait));
        Print({{"t", Ticks(now)}, {"call", call}});
    }

    // Starts a fresh state at the chapter, as Run does, with the current tables. Of the old state
    // only the wait setting is kept; the position in the answer list also runs on.
    void Jump(DateTime now, const std::string& chapter)
    {
        const bool wait = m_State->WaitTime();
        ChronoTaskExecutor::Instance().Clear();
        ReplaceState(std::make_unique<UserState>(m_Tables, chapter, now, wait));
        Print({{"t", Ticks(now)}, {"call", "Jump"}, {"chapter", chapter}});
    }

    // Fetches the message count first, then asks for the whole range from 0 up to that count.
    void Query(DateTime now)
    {
        const std::int32_t count = m_State->GetMessageCount(now);
        std::int32_t start = 0;
        std::int32_t length = count;
        json range = json::array();
        for (const auto& message : m_State->GetMessageRange(start, length))
            range.push_back({{"t", Ticks(message.Time)},
                             {"type", static_cast<int>(message.Type)},
                             {"text", message.Text},
                             {"cg", OptionalText(message.CGId)}});
        json unsent = json::array();
        for (const auto& [time, line] : m_State->GetUnsentLines(now))
            unsent.push_back(
                {{"t", Ticks(time)},
                 {"text", line.Text},
                 {"trigger", line.Trigger ? json(Larkspur::Storyboard::CanonicalForm(*line.Trigger)) : json(nullptr)}});
        Print({{"t", Ticks(now)}, {"call", "Query"}, {"count", count}, {"range", range}, {"unsent", unsent}});
    }

    // Chooses an answer now but queues it for later, so TryRespond is not called from inside the
    // engine's own event. A decision without branches is skipped and uses up no list entry.
    void OnDecision(const Larkspur::DecisionEventArgs& e)
    {
        const auto& branches = e.Decision.Branches;
        if (branches.empty()) return;
        std::optional<std::int32_t> answer;
        switch (m_Answer.Policy) {
        case AnswerPolicy::Kind::First:
            answer = 0;
            break;
        case AnswerPolicy::Kind::Last:
            // Positions count from 0, so with three branches the last is 2.
            answer = static_cast<std::int32_t>(branches.size()) - 1;
            break;
        case AnswerPolicy::Kind::Default:
            break;
        case AnswerPolicy::Kind::List:
            // With the list [1, null, 0] the first decision gets 1, the second none and the third
            // 0. Decisions after the end of the list are left unanswered.
            if (m_ListPosition < m_Answer.List.size()) answer = m_Answer.List[m_ListPosition++];
            break;
        }
        if (!answer) return;
        const std::int32_t position = e.ProgressIndex;
        // The position is captured here, so the answer goes to the decision that asked even if the
        // story has moved on. The final true ties the answer to the current state.
        Queue(
            e.Time + m_Answer.Delay,
            [this, position, answer](DateTime t) {
                const bool ok = m_State->TryRespond(t, position, answer);
                Print({{"t", Ticks(t)}, {"call", "TryRespond"}, {"p", position}, {"answer", *answer}, {"ok", ok}});
            },
            true);
    }

    // Each tap queues the next one, so one chain runs per Cutscene event. Times are reckoned from
    // the cutscene and not from the previous tap: at 500 ms and a cutscene at 10 s, tap k = 3
    // falls at 11.5 s.
    void QueueTap(DateTime cutsceneTime, std::int64_t k, const std::string& id, std::shared_ptr<std::int32_t> count)
    {
        Queue(
            cutsceneTime + TimeSpan::FromTicks(m_TapInterval.Ticks() * k),
            [this, cutsceneTime, k, id, count](DateTime t) {
                // The performances may have ended since this tap was queued; the chain then stops
                // without a call or a line.
                if (m_State->Performances().empty()) return;
                ++*count;
                const std::int32_t taps = *count;
                const bool ok = m_State->TryCutscene(t, id, taps);
                Print({{"t", Ticks(t)}, {"call", "TryCutscene"}, {"id", id}, {"count", taps}, {"ok", ok}});
                // The tap count starts over after a success while k runs on. If taps 1 and 2 fail
                // and 3 succeeds, the next tap reports 1 but keeps its place in time.
                if (ok) *count = 0;
                if (!m_State->Performances().empty()) QueueTap(cutsceneTime, k + 1, id, count);
            },
            true);
    }

    // Must be called once for each new state. The handlers outlive this function, so they capture
    // base by value; the connections in m_Connections keep them attached.
    void Subscribe()
    {
        UserState& s = *m_State;
        auto base = [this](const char* ev, const Larkspur::ProgressEventArgs& e) {
            return json{{"t", Ticks(e.Time)}, {"ev", ev}, {"p", e.ProgressIndex}};
        };
        m_Connections.emplace_back(s.ChapterChanged.Subscribe([this, base](UserState&, const auto& e) {
            json line = base("ChapterChanged", e);
            line["chapter"] = e.ChapterId;
            Print(line);
            // Checked after printing, so the chapter that breaks the limit still appears in the
            // output.
            GuardAgainstTimelessLoop(e.Time);
        }));
        m_Connections.emplace_back(s.TypingStarted.Subscribe([this](UserState&, const auto& e) {
            Print({{"t", Ticks(e.Time)}, {"ev", "TypingStarted"}});
        }));
        m_Connections.emplace_back(s.MessageReceived.Subscribe([this, base](UserState&, const auto& e) {
            json line = base("MessageReceived", e);
            line["i"] = e.MessageIndex;
            line["type"] = static_cast<int>(e.Message.Type);
            line["text"] = e.Message.Text;
            line["cg"] = OptionalText(e.Message.CGId);
            line["rune"] = e.Message.Rune;
            line["sent"] = e.Message.Sent;
            Print(line);
        }));
        m_Connections.emplace_back(s.BgmChanged.Subscribe([this, base](UserState&, const auto& e) {
            json line = base("BgmChanged", e);
            line["bgm"] = e.BgmId;
            Print(line);
        }));
        m_Connections.emplace_back(s.Control.Subscribe([this, base](UserState&, const auto& e) {
            json line = base("Control", e);
            line["control"] = e.ControlId;
            Print(line);
        }));
        m_Connections.emplace_back(s.Cutscene.Subscribe([this, base](UserState&, const auto& e) {
            json line = base("Cutscene", e);
            line["cutscene"] = e.CutsceneId;
            line["performances"] = e.Performances ? e.Performances->size() : 0;
            Print(line);
            // The first tap comes one interval after the cutscene, with a counter of its own for
            // this chain.
            QueueTap(e.Time, 1, e.CutsceneId, std::make_shared<std::int32_t>(0));
        }));
        m_Connections.emplace_back(s.SpecialEvent.Subscribe([this, base](UserState&, const auto& e) {
            json line = base("SpecialEvent", e);
            line["id"] = e.SpecialEventId;
            Print(line);
        }));
        m_Connections.emplace_back(s.Decision.Subscribe([this, base](UserState&, const auto& e) {
            json line = base("Decision", e);
            line["rune"] = e.Rune;
            json branches = json::array();
            for (const auto& branch : e.Decision.Branches)
                branches.push_back({{"text", branch.Text}, {"chapter", branch.ChapterId}});
            line["branches"] = branches;
            line["default"] = OptionalText(e.Decision.DefaultChapterId);
            line["wait_default"] = e.Decision.WaitTilDefault.Ticks();
            line["wait_prompt"] = e.Decision.WaitBeforePromt.Ticks();
            Print(line);
            // Called after the line is printed, so the decision shows up before its answer even
            // with a delay of zero.
            OnDecision(e);
        }));
        m_Connections.emplace_back(s.DefaultDecision.Subscribe(
            [this, base](UserState&, const auto& e) { Print(base("DefaultDecision", e)); }));
        m_Connections.emplace_back(s.StateCheck.Subscribe([this, base](UserState&, const auto& e) {
            json line = base("StateCheck", e);
            line["flag"] = e.FlagID;
            Print(line);
        }));
        m_Connections.emplace_back(s.IntimacyCheck.Subscribe([this, base](UserState&, const auto& e) {
            json line = base("IntimacyCheck", e);
            line["id"] = e.IntimacyID;
            Print(line);
        }));
        m_Connections.emplace_back(s.EndingReached.Subscribe([this, base](UserState&, const auto& e) {
            json line = base("EndingReached", e);
            line["ending"] = e.EndingId;
            Print(line);
        }));
    }

    // Checks that lead from chapter to chapter without any wait would loop inside one
    // scheduler tick for ever; a run stops with an error instead of hanging.
    void GuardAgainstTimelessLoop(DateTime time)
    {
        if (time != m_LastChapterTime) {
            m_LastChapterTime = time;
            m_ChaptersAtSameTime = 0;
        }
        // Chapter 10000 at one moment still passes and the next one throws, which Run turns into
        // status 3 when the exception reaches it.
        if (++m_ChaptersAtSameTime > MaxChaptersAtOneTime)
            throw std::runtime_error("More than " + std::to_string(MaxChaptersAtOneTime) +
                                     " chapters entered at one moment: the story loops without waiting.");
    }

    // Needs a built state, which Run guarantees by calling it only after the play loop. Endings
    // and pictures are listed by key alone, and a chapter without a response shows null.
    void PrintSnapshot(DateTime now)
    {
        json progression = json::array();
        for (const auto& progress : m_State->Progression())
            progression.push_back(
                {{"chapter", progress->ChapterId},
                 {"t", Ticks(progress->InitTime)},
                 {"response", progress->ResponseIndex ? json(*progress->ResponseIndex) : json(nullptr)}});
        json states = json::object();
        for (const auto& [key, value] : m_State->States()) states[key] = value;
        json endings = json::array();
        for (const auto& [key, value] : m_State->Endings()) endings.push_back(key);
        json cgs = json::array();
        for (const auto& [key, value] : m_State->CGs()) cgs.push_back(key);
        json intimacy = json::object();
        for (const auto& [character, value] : m_State->IntimacyValues()) intimacy[CharacterName(character)] = value;
        json globals = json::object();
        for (const auto& [key, value] : m_State->GlobalVariables()) globals[key] = value;
        Print({{"end", true},
               {"t", Ticks(now)},
               {"msg_count", m_State->MsgCount()},
               {"progression", progression},
               {"states", states},
               {"endings", endings},
               {"cgs", cgs},
               {"intimacy", intimacy},
               {"globals", globals}});
    }

    // Times are printed relative to the start of the run, so the first moment is 0.
    std::int64_t Ticks(DateTime time) const { return (time - m_Start).Ticks(); }

    void Print(const json& line) { WriteJsonLine(m_Out, line); }

    std::ostream& m_Out;
    // "scripts" folders are joined to this one; an absolute path there replaces it.
    std::filesystem::path m_BaseDir;
    std::string m_Scripts;
    std::string m_StartChapter;
    bool m_Wait = true;
    // Must stay initialized in its declaration: the constructor body reckons the limit and all
    // action times from it.
    DateTime m_Start = DateTime::GameEpoch();
    DateTime m_Until;
    TimeSpan m_TapInterval = TimeSpan::FromMilliseconds(500);
    AnswerPolicy m_Answer;
    // Belongs to the run, not the state, so restore, switch and jump do not rewind the answer
    // list.
    std::size_t m_ListPosition = 0;
    Larkspur::Storyboard::PlotScriptTables m_Tables;
    std::unique_ptr<UserState> m_State;
    // Declared after m_State and therefore destroyed before it, the same order that ReplaceState
    // keeps.
    std::vector<Larkspur::ScopedConnection> m_Connections;
    // Sorted by due time, then by sequence number; NextDue and RunStep rely on the first entry
    // being the next to run.
    std::map<ActionKey, Action> m_Actions;
    std::uint64_t m_NextSequence = 0;
    static constexpr int MaxChaptersAtOneTime = 10000;
    DateTime m_LastChapterTime;
    int m_ChaptersAtSameTime = 0;
};

} // namespace

// Every failure before play gives one error line and status 2; after that the status is the one
// RunScenario returns.
int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out)
{
    auto fail = [&out](const std::string& message) {
        WriteJsonLine(out, json{{"error", message}});
        return 2;
    };
    if (args.size() != 1) return fail("usage: ossel-story simulate SCENARIO.json");
    const std::filesystem::path path = args.front();
    std::ifstream file(path);
    if (!file) return fail("Cannot open scenario " + path.string() + ".");
    json scenario;
    try {
        scenario = json::parse(file);
    } catch (const json::exception& e) {
        return fail("Scenario " + path.string() + " is not valid JSON: " + e.what());
    }
    // Script folders are taken relative to the scenario file. For a bare file name the parent path
    // is empty, so they resolve against the current directory.
    return RunScenario(scenario, path.parent_path(), out);
}

// Null tables make the run load the scenario's folder itself. "scripts" is required either way,
// because the constructor checks it.
int RunScenario(const json& scenario, const std::filesystem::path& baseDir, std::ostream& out,
                const Larkspur::Storyboard::PlotScriptTables* tables)
{
    auto fail = [&out](const std::string& message) {
        WriteJsonLine(out, json{{"error", message}});
        return 2;
    };
    // Held outside the try block so that the object built there is still alive for Run.
    std::unique_ptr<Simulation> simulation;
    try {
        simulation = std::make_unique<Simulation>(scenario, baseDir, out);
    } catch (const LoadError& e) {
        return fail(e.what());
    }
    try {
        return simulation->Run(tables);
    } catch (const LoadError& e) {
        // Receives failures of the first table load; a LoadError during play is already handled
        // inside Run.
        return fail(e.what());
    }
}

void RegisterSimulateCommand(CLI::App& app, ToolContext& context)
{
    // The option writes into this string and the callback reads it after this function has
    // returned, so the callback's shared copy keeps it alive. The context is held by reference and
    // must outlive the app's parsing.
    auto scenario = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("simulate", "Play a scenario on a virtual game clock");
    command->add_option("SCENARIO", *scenario, "scenario JSON file")->required();
    command->callback([scenario, &context] { context.ExitCode = RunSimulateCommand({*scenario}, context.Out); });
}

} // namespace Ossel::StoryTool
