/*
 * Lets a test drive story time by hand. A test takes its tables from LoadFixture, builds a state
 * on them, attaches a Recorder and moves the scheduler with Tick to times written as At(seconds);
 * afterwards it asks the recorder for the events of one name. Events raised before the recorder is
 * attached, such as those from the state's constructor, are not in its list.
 */
#pragma once
// Shared set-up of the story-state tests: the small plot-script folders under
// tests/fixtures/story-state, a clean scheduler per test, and a recorder that keeps
// every event a state raises in order.

#include "story/state/UserState.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/PlotScriptSource.h"
#include "story/utility/ChronoTaskExecutor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace StoryStateTest {

// A failed load is reported with its first problem but does not stop the test, and the tables are
// returned as far as they were filled.
inline Larkspur::Storyboard::PlotScriptTables LoadFixture(const std::string& name)
{
    Larkspur::Storyboard::DirectoryPlotScriptSource source(std::filesystem::path(OSSEL_FIXTURE_DIR) / "story-state" /
                                                           name);
    auto loaded = Larkspur::Storyboard::PlotScriptLoader::Load(source);
    EXPECT_TRUE(loaded.Ok()) << (loaded.Problems.empty() ? "" : loaded.Problems.front().Message);
    return loaded.Tables;
}

// Counts from GameEpoch and accepts fractions, so At(208.9) is 208.9 s into the game. A number
// that does not fit a TimeSpan fails the expectation.
inline Larkspur::DateTime At(double seconds)
{
    Larkspur::TimeSpan span;
    EXPECT_TRUE(Larkspur::TimeSpan::TryFromSeconds(seconds, span));
    return Larkspur::DateTime::GameEpoch() + span;
}

// One flat shape for all events, so tests can compare them alike; an index of -1 means that none
// was recorded for the event.
struct Recorded {
    std::string Event;
    Larkspur::DateTime Time;
    std::int32_t ProgressIndex = -1;
    std::string Detail; // chapter, text, id ... of the event
    std::int32_t MessageIndex = -1;
};

// Subscribes to all twelve events of a state and records them; the connections break
// when the recorder dies.
class Recorder {
public:
    // The handlers hold this recorder's address, so it must stay where it was built for as long as
    // it is connected.
    explicit Recorder(Larkspur::UserState& state)
    {
        using namespace Larkspur;
        // Captured by value in the handlers below, since this local is gone once the constructor
        // returns while they live on.
        auto add = [this](const char* name, const ProgressEventArgs& e, std::string detail, std::int32_t index = -1) {
            Events.push_back({name, e.Time, e.ProgressIndex, std::move(detail), index});
        };
        m_Connections.emplace_back(state.ChapterChanged.Subscribe(
            [add](UserState&, const ChapterChangedEventArgs& e) { add("ChapterChanged", e, e.ChapterId); }));
        m_Connections.emplace_back(state.TypingStarted.Subscribe([this](UserState&, const TypingStartedEventArgs& e) {
            // Typing is recorded by time alone, so its index fields stay at -1 and its detail is
            // empty.
            Events.push_back({"TypingStarted", e.Time, -1, "", -1});
        }));
        m_Connections.emplace_back(
            state.MessageReceived.Subscribe([add](UserState&, const MessageReceivedEventArgs& e) {
                add("MessageReceived", e, e.Message.Text, e.MessageIndex);
            }));
        m_Connections.emplace_back(state.BgmChanged.Subscribe(
            [add](UserState&, const BgmChangedEventArgs& e) { add("BgmChanged", e, e.BgmId); }));
        m_Connections.emplace_back(
            state.Control.Subscribe([add](UserState&, const ControlEventArgs& e) { add("Control", e, e.ControlId); }));
        m_Connections.emplace_back(state.Cutscene.Subscribe(
            [add](UserState&, const CutsceneEventArgs& e) { add("Cutscene", e, e.CutsceneId); }));
        m_Connections.emplace_back(state.SpecialEvent.Subscribe(
            [add](UserState&, const SpecialEventArgs& e) { add("SpecialEvent", e, e.SpecialEventId); }));
        m_Connections.emplace_back(
            state.Decision.Subscribe([add](UserState&, const DecisionEventArgs& e) { add("Decision", e, ""); }));
        m_Connections.emplace_back(state.DefaultDecision.Subscribe(
            [add](UserState&, const DefaultDecisionEventArgs& e) { add("DefaultDecision", e, ""); }));
        m_Connections.emplace_back(state.StateCheck.Subscribe(
            [add](UserState&, const StateCheckEventArgs& e) { add("StateCheck", e, e.FlagID); }));
        m_Connections.emplace_back(state.IntimacyCheck.Subscribe(
            [add](UserState&, const IntimacyCheckEventArgs& e) { add("IntimacyCheck", e, e.IntimacyID); }));
        m_Connections.emplace_back(state.EndingReached.Subscribe(
            [add](UserState&, const EndingReachedEventArgs& e) { add("EndingReached", e, e.EndingId); }));
    }

    // Returns copies in the order raised. A name that was never recorded gives an empty list, so a
    // misspelt one looks like an event that did not happen.
    std::vector<Recorded> Of(const std::string& event) const
    {
        std::vector<Recorded> found;
        for (const auto& e : Events)
            if (e.Event == event) found.push_back(e);
        return found;
    }

    std::vector<Recorded> Events;

private:
    // Declared after Events so that it is destroyed first: no handler can write to the list once
    // it is gone.
    std::vector<Larkspur::ScopedConnection> m_Connections;
};

// The scheduler outlives each test, so it is emptied on both sides; otherwise one test's pending
// tasks could run under the next one's clock.
class StoryStateTestBase : public ::testing::Test {
protected:
    void SetUp() override { Corvel::Utility::ChronoTaskExecutor::Instance().Clear(); }
    void TearDown() override { Corvel::Utility::ChronoTaskExecutor::Instance().Clear(); }

    // Takes the new absolute time, not a step. One call may pass many due times at once.
    static void Tick(Larkspur::DateTime now) { Corvel::Utility::ChronoTaskExecutor::Instance().Tick(now); }
};

} // namespace StoryStateTest
