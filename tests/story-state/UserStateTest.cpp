/*
 * Exercises a running UserState: when lines, prompts and defaults fall due, what entering a
 * chapter changes, and which answers are taken. Entering happens inside the constructor or inside
 * the call that answers, so counters, intimacy and endings can be read without a tick; timed
 * events need the scheduler to be ticked past their due time. Tests that build several states in a
 * loop clear the scheduler before each one, because they all share it.
 */
#include "StoryStateFixture.h"

#include "story/errors/StoryErrors.h"

using namespace Larkspur;
using namespace StoryStateTest;

namespace {

class UserStateTest : public StoryStateTestBase {
protected:
    // Parsed on the first call and copied out from then on, so no test can change another's
    // tables.
    static Storyboard::PlotScriptTables Units()
    {
        static const Storyboard::PlotScriptTables tables = LoadFixture("units");
        return tables;
    }
};

TEST_F(UserStateTest, LinesArriveAtTheirSendTimesInLineOrder)
{
    UserState state(Units(), "three", At(0), true);
    Recorder recorder(state);
    // The duration reaches to the last line's send time, which B and C share.
    EXPECT_EQ(state.ChapDuration(), TimeSpan::FromSeconds(15));
    // A single late tick runs everything due, and the events still carry their own due times, not
    // 100.
    Tick(At(100));
    const auto messages = recorder.Of("MessageReceived");
    ASSERT_EQ(messages.size(), 3U);
    // B and C are both due at 15, so their order here rests on the order of the lines alone.
    const std::vector<std::pair<std::string, double>> expected = {{"A", 5}, {"B", 15}, {"C", 15}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(messages[i].Detail, expected[i].first);
        EXPECT_EQ(messages[i].Time, At(expected[i].second));
        EXPECT_EQ(messages[i].MessageIndex, static_cast<std::int32_t>(i));
        EXPECT_EQ(messages[i].ProgressIndex, 0);
    }
    // Typing starts each line's typing time before it is sent (C types longer than B).
    const auto typing = recorder.Of("TypingStarted");
    ASSERT_EQ(typing.size(), 3U);
    EXPECT_EQ(typing[0].Time, At(4));
    // The typing times are 1, 2 and 3 s for A, B and C. C therefore starts at 15 - 3 = 12, ahead
    // of B at 15 - 2 = 13, although it is sent after B.
    EXPECT_EQ(typing[1].Time, At(12));
    EXPECT_EQ(typing[2].Time, At(13));
}

TEST_F(UserStateTest, SkipModeUsesTypingTimesAndTypesFromTheChapterStart)
{
    // With false as the last argument the written delays are ignored and the typing times add up:
    // 1, then 1 + 2 = 3, then 3 + 3 = 6, which is also the duration.
    UserState state(Units(), "three", At(0), false);
    Recorder recorder(state);
    Tick(At(100));
    const auto messages = recorder.Of("MessageReceived");
    ASSERT_EQ(messages.size(), 3U);
    EXPECT_EQ(messages[0].Time, At(1));
    EXPECT_EQ(messages[1].Time, At(3));
    EXPECT_EQ(messages[2].Time, At(6));
    for (const auto& typing : recorder.Of("TypingStarted")) EXPECT_EQ(typing.Time, At(0));
    EXPECT_EQ(state.ChapDuration(), TimeSpan::FromSeconds(6));
}

TEST_F(UserStateTest, FlagLinesChangeCountersAtEntryWithoutMessages)
{
    UserState state(Units(), "flags", At(0), true);
    // Raised twice and lowered once, before any line was sent.
    EXPECT_EQ(state.States().at("5"), 1);
    EXPECT_EQ(state.MsgCount(), 0);
    // A flag that no line has touched has no counter at all, rather than one at 0.
    EXPECT_FALSE(state.States().contains("6"));
}

TEST_F(UserStateTest, ChapterChangedSeesTheProgressionBeforeTheNewEntry)
{
    UserState state(Units(), "dec54", At(0), true);
    // Starts at a length the progression cannot have here, so the checks fail if the handler is
    // never called.
    std::size_t seenLength = 99;
    std::int32_t seenIndex = -1;
    // Declared after the locals its handler writes to, so the connection breaks before they go.
    ScopedConnection connection =
        state.ChapterChanged.Subscribe([&](UserState& sender, const ChapterChangedEventArgs& e) {
            seenLength = sender.Progression().size();
            seenIndex = e.ProgressIndex;
        });
    // The next chapter is entered inside this call. The event announces index 1 while the list
    // still has length 1, so a handler must not use that index to read the progression.
    ASSERT_TRUE(state.TryRespond(At(10), 0, 0));
    EXPECT_EQ(seenLength, 1U);
    EXPECT_EQ(seenIndex, 1);
    EXPECT_EQ(state.Progression().size(), 2U);
    EXPECT_EQ(state.Progression()[0]->ResponseIndex, 0);
}

// Builds a snapshot as if loaded from a save, with both intimacies at 0 and the anchor sharing the
// first entry. The list must not be empty, since its front is taken.
UserStateData SavedAt(std::vector<Progress> entries, std::map<std::string, bool> globals = {})
{
    UserStateData data;
    for (auto& entry : entries) data.Progression.push_back(std::make_shared<Progress>(std::move(entry)));
    data.AnchorProgress = data.Progression.front();
    data.Intimacies = {{Character::Brannoc, 0}, {Character::Sillo, 0}};
    data.GlobalVariables = std::move(globals);
    return data;
}

TEST_F(UserStateTest, ControlLinesAreSkippedOnceTheSoundSequenceRuns)
{
    // Global 3 is saved once as false and once as true: a false entry must act like a missing one
    // and let the control line through. The chapter is the last of the save, so its lines are
    // scheduled live.
    for (const bool sequenceRunning : {false, true}) {
        Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
        UserState state(Units(), SavedAt({{At(0), "control", std::nullopt}}, {{"3", sequenceRunning}}), true);
        Recorder recorder(state);
        Tick(At(100));
        EXPECT_EQ(recorder.Of("Control").size(), sequenceRunning ? 0U : 1U) << sequenceRunning;
    }
}

TEST_F(UserStateTest, IntimacyRisesByOnePerChapterEntered)
{
    UserState state(Units(), "brannoc-up", At(0), true);
    // Already raised before any tick, because the constructor enters the chapter.
    EXPECT_EQ(state.IntimacyValues().at(Character::Brannoc), 1);
    EXPECT_EQ(state.IntimacyValues().at(Character::Sillo), 0);
    Recorder recorder(state);
    Tick(At(100));
    // Brannoc ahead: the Brannoc chapter of intimacy row 1.
    EXPECT_EQ(state.Progression().back()->ChapterId, "sat");
}

TEST_F(UserStateTest, EqualIntimacyGoesToSillo)
{
    UserState state(Units(), "tie", At(0), true);
    Recorder recorder(state);
    Tick(At(100));
    // With 0 against 0 the check goes to "unsat"; the test above shows that a lead of 1 for
    // Brannoc goes to "sat".
    ASSERT_EQ(recorder.Of("IntimacyCheck").size(), 1U);
    EXPECT_EQ(recorder.Of("IntimacyCheck")[0].Time, At(1));
    EXPECT_EQ(state.Progression().back()->ChapterId, "unsat");
}

TEST_F(UserStateTest, FlagCheckComparesStrictlyAboveTheThreshold)
{
    struct Case {
        const char* Chapter;
        const char* Next;
        const char* Flag;
        std::int32_t Counter;
    };
    // Flag 5 passes with a counter of 2 and falls through with 1, so reaching the threshold is not
    // enough. Flag 6 has no counter and is treated as 0.
    for (const Case& c :
         {Case{"raise2", "sat", "5", 2}, Case{"raise1", "unsat", "5", 1}, Case{"never", "unsat6", "6", 0}}) {
        Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
        UserState state(Units(), c.Chapter, At(0), true);
        Recorder recorder(state);
        EXPECT_FALSE(state.States().contains("6"));
        Tick(At(100));
        ASSERT_EQ(recorder.Of("StateCheck").size(), 1U) << c.Chapter;
        EXPECT_EQ(recorder.Of("StateCheck")[0].Detail, c.Flag);
        EXPECT_EQ(state.Progression().back()->ChapterId, c.Next) << c.Chapter;
        // A never-set flag gets its counter created by the check.
        EXPECT_EQ(state.States().at(c.Flag), c.Counter) << c.Chapter;
    }
}

TEST_F(UserStateTest, DefaultWaitsUnder55SecondsElseADay)
{
    struct Case {
        const char* Chapter;
        TimeSpan Wait;
    };
    // The 54.9 s wait is used as it stands, while the chapter just above the limit waits a full
    // day instead.
    for (const Case& c : {Case{"dec54", TimeSpan::FromMilliseconds(54900)}, Case{"dec55", TimeSpan::FromHours(24)}}) {
        Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
        UserState state(Units(), c.Chapter, At(0), true);
        Recorder recorder(state);
        const DateTime prompt = At(3); // the decision line at 1 s, offered 2 s later
        // One tick before the default is due the choice must have been offered and nothing
        // decided; the next tick of time tips it over.
        Tick(prompt + c.Wait - TimeSpan::FromTicks(1));
        EXPECT_EQ(recorder.Of("Decision").size(), 1U);
        EXPECT_TRUE(recorder.Of("DefaultDecision").empty()) << c.Chapter;
        Tick(prompt + c.Wait);
        ASSERT_EQ(recorder.Of("DefaultDecision").size(), 1U) << c.Chapter;
        EXPECT_EQ(recorder.Of("DefaultDecision")[0].Time, prompt + c.Wait);
        EXPECT_EQ(state.Progression().back()->ChapterId, "sat");
        // Taking the default moves the story on but writes no answer into the progress, which
        // tells it apart from a choice the player made.
        EXPECT_FALSE(state.Progression().front()->ResponseIndex.has_value());
    }
}

TEST_F(UserStateTest, AnswersBeforeThePromptAreRefusedButStillCounted)
{
    UserState state(Units(), "dec54", At(0), true);
    Recorder recorder(state);
    // One tick before the prompt. The call returns false, yet the message count goes up, so
    // callers cannot take the count as a number of accepted messages.
    EXPECT_FALSE(state.TryRespond(At(3) - TimeSpan::FromTicks(1), 0, 1));
    EXPECT_EQ(state.MsgCount(), 1);
    EXPECT_FALSE(state.TryRespond(At(3), 5, 1)); // not the last progress
    EXPECT_EQ(state.MsgCount(), 2);
    // No tick has run so far: whether an answer is in time is judged by the time passed in, not by
    // whether the Decision event has been raised.
    ASSERT_TRUE(state.TryRespond(At(3), 0, 1));
    EXPECT_EQ(state.Progression().back()->ChapterId, "unsat");
    EXPECT_EQ(state.Progression().front()->ResponseIndex, 1);
    // The default task was cancelled by the answer.
    Tick(At(3 + 54.9 + 1));
    EXPECT_TRUE(recorder.Of("DefaultDecision").empty());
    EXPECT_EQ(state.Progression().size(), 2U);
}

TEST_F(UserStateTest, AnswerOutsideTheBranchesIsAnError)
{
    UserState state(Units(), "dec54", At(0), true);
    // The branches of dec54 are 0 and 1. An index beyond them throws, unlike a refusal for time or
    // progress, which returns false, and the progression stays as it was.
    EXPECT_THROW(state.TryRespond(At(10), 0, 2), ArgumentOutOfRangeError);
    EXPECT_EQ(state.Progression().size(), 1U);
}

TEST_F(UserStateTest, ManualRespondTakesTheDefaultWithoutRecordingAndLeavesTheDefaultTask)
{
    UserState state(Units(), "dec54", At(0), true);
    Recorder recorder(state);
    // A missing index asks for the default branch; at 2 s the prompt, due at 3 s, has not come
    // yet.
    EXPECT_FALSE(state.ManualRespond(At(2), 0, std::nullopt));
    ASSERT_TRUE(state.ManualRespond(At(4), 0, std::nullopt));
    EXPECT_EQ(state.Progression().back()->ChapterId, "sat");
    EXPECT_FALSE(state.Progression().front()->ResponseIndex.has_value());
    // Passes 57.9 s, when the old default task is due. ManualRespond leaves that task in place,
    // where TryRespond cancels it, so the event is still raised but finds progress 0 no longer
    // last.
    Tick(At(100));
    // The old default still fires, but its answer no longer moves the story.
    EXPECT_EQ(recorder.Of("DefaultDecision").size(), 1U);
    EXPECT_EQ(state.Progression().size(), 2U);
}

TEST_F(UserStateTest, ManualRespondRefusesAProgressThatIsNoLongerTheLast)
{
    UserState state(Units(), "dec54", At(0), true);
    // Lets the default fire at 57.9 s, which puts a second progress in place and makes index 0 out
    // of date.
    Tick(At(100));
    ASSERT_EQ(state.Progression().size(), 2U);
    // The countdown's answer arriving after the default already fired.
    EXPECT_FALSE(state.ManualRespond(At(101), 0, std::nullopt));
    EXPECT_EQ(state.Progression().size(), 2U);
}

TEST_F(UserStateTest, DecisionWithoutDefaultRefusesTheDefaultAnswer)
{
    UserState state(Units(), "r1", At(0), true);
    // With no default branch there is nothing for a missing index to select, so both calls return
    // false and do not throw.
    EXPECT_FALSE(state.ManualRespond(At(100), 0, std::nullopt));
    EXPECT_FALSE(state.TryRespond(At(100), 0, std::nullopt));
    // Nor is a decision a check.
    EXPECT_FALSE(state.TryVariableCheck(At(100), 0));
    EXPECT_EQ(state.Progression().size(), 1U);
}

TEST_F(UserStateTest, EndingsClearGlobalsAndMarkTheDeathEndingOnlyFirst)
{
    // The ending takes effect during construction: global 1 is wiped and global 2 set afterwards,
    // so the wipe must come first or it would remove the new mark too.
    UserState first(Units(), SavedAt({{At(0), "end1", std::nullopt}}, {{"1", true}}), true);
    EXPECT_TRUE(first.Endings().at("1"));
    EXPECT_EQ(first.GlobalVariables(), (std::map<std::string, bool>{{"2", true}}));

    Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
    UserStateData afterTwo = SavedAt({{At(0), "end1", std::nullopt}}, {{"Name", true}});
    // With ending 2 already reached, the wipe still happens but global 2 is not set again, so the
    // map ends up empty.
    afterTwo.Endings = {{"2", true}};
    UserState second(Units(), afterTwo, true);
    EXPECT_TRUE(second.GlobalVariables().empty());
    Recorder recorder(second);
    Tick(At(10));
    ASSERT_EQ(recorder.Of("EndingReached").size(), 1U);
    // The event itself waits for its due time, one second into the chapter, although the ending
    // was marked earlier.
    EXPECT_EQ(recorder.Of("EndingReached")[0].Time, At(1));
}

TEST_F(UserStateTest, CutsceneReleasesPerformancesByTapCount)
{
    UserState state(Units(), "cut", At(0), true);
    Recorder recorder(state);
    // All three are queued on entering the chapter and wait there for taps, not for time.
    ASSERT_EQ(state.Performances().size(), 3U);
    EXPECT_FALSE(state.TryCutscene(At(2), "5", 2));
    // Three taps release the first; the second needs none and goes with it.
    EXPECT_TRUE(state.TryCutscene(At(2), "5", 3));
    EXPECT_EQ(state.Performances().size(), 1U);
    ASSERT_EQ(recorder.Of("BgmChanged").size(), 1U);
    EXPECT_EQ(recorder.Of("BgmChanged")[0].Detail, "1");
    // Raised inside TryCutscene with the time passed in; no tick is involved.
    EXPECT_EQ(recorder.Of("BgmChanged")[0].Time, At(2));
    // The cutscene's global is set when the last performance is released, and one is still
    // waiting.
    EXPECT_FALSE(state.GlobalVariables().contains("5"));
    // The remaining performance needs five taps, so counts of 1 to 4 release nothing and return
    // false.
    for (int taps = 1; taps < 5; ++taps) EXPECT_FALSE(state.TryCutscene(At(3), "5", taps));
    EXPECT_TRUE(state.TryCutscene(At(3), "5", 5));
    EXPECT_TRUE(state.Performances().empty());
    EXPECT_TRUE(state.GlobalVariables().at("5"));
}

TEST_F(UserStateTest, UnknownIdsRaiseTheirLookupErrorAtChapterEntry)
{
    const auto broken = LoadFixture("broken");
    for (const char* chapter : {"10", "11", "12", "13"}) {
        Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
        // The constructor enters the chapter, so an id that cannot be found surfaces here and not
        // in a later tick. A start chapter that does not exist is reported differently, as an
        // ArgumentError.
        EXPECT_THROW(UserState(broken, chapter, At(0), true), KeyNotFoundError) << chapter;
    }
    EXPECT_THROW(UserState(broken, "no such chapter", At(0), true), ArgumentError);
}

TEST_F(UserStateTest, TasksOfADestroyedStateDoNothing)
{
    int raised = 0;
    {
        // The state dies with its lines still due at 5 and 15 s, and the tick comes afterwards.
        // Tasks left in the scheduler must notice that their state is gone.
        UserState state(Units(), "three", At(0), true);
        Connection connection = state.MessageReceived.Subscribe([&](UserState&, const auto&) { ++raised; });
    }
    Tick(At(100));
    EXPECT_EQ(raised, 0);
}

TEST_F(UserStateTest, ScopedConnectionsStopDeliveryWhenTheyDie)
{
    UserState state(Units(), "three", At(0), true);
    int first = 0;
    int second = 0;
    Connection kept = state.MessageReceived.Subscribe([&](UserState&, const auto&) { ++first; });
    {
        ScopedConnection scoped = state.MessageReceived.Subscribe([&](UserState&, const auto&) { ++second; });
        // Delivers A to both handlers. B and C come at 15 s, after the scoped connection has
        // ended, which gives 3 against 1.
        Tick(At(5));
    }
    Tick(At(15));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 1);
    // A plain Connection is ended by hand here; the count of 0 shows that the scoped one was taken
    // off the list too.
    kept.Disconnect();
    EXPECT_EQ(state.MessageReceived.Count(), 0U);
}

} // namespace
