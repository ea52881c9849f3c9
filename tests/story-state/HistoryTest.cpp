#include "StoryStateFixture.h"

#include <limits>

using namespace Larkspur;
using namespace StoryStateTest;

namespace {

class HistoryTest : public StoryStateTestBase {
protected:
    static Storyboard::PlotScriptTables Units()
    {
        static const Storyboard::PlotScriptTables tables = LoadFixture("units");
        return tables;
    }
};

// r1 (1 message, answered) -> r2b (1 message, answered) -> r3 (running).
// Message indices: r1 line 0, answer 1, r2b line 2, answer 3, r3 line 4.
class ThreeChapterHistory : public HistoryTest {
protected:
    void SetUp() override
    {
        HistoryTest::SetUp();
        m_State = std::make_unique<UserState>(Units(), "r1", At(0), true);
        Tick(At(100));
        ASSERT_TRUE(m_State->TryRespond(At(100), 0, 1));
        Tick(At(200));
        ASSERT_TRUE(m_State->TryRespond(At(200), 1, 0));
    }
    std::unique_ptr<UserState> m_State;
};

TEST_F(ThreeChapterHistory, RangeStartingInsideAChapterMovesBackToItsFirstMessage)
{
    ASSERT_EQ(m_State->ProgressIndex(), (std::vector<std::int32_t>{0, 2, 4}));
    std::int32_t start = 3;
    std::int32_t count = 2;
    const auto messages = m_State->GetMessageRange(start, count);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(messages.size(), 4U);
    EXPECT_EQ(messages[0].Text, "r2b line");
    EXPECT_EQ(messages[0].Time, At(102));
    EXPECT_EQ(messages[1].Text, ""); // the decision line counts as a line of the chapter
    EXPECT_EQ(messages[2].Text, "Yes 71");
    EXPECT_EQ(messages[2].Type, MessageType::AutoSent);
    EXPECT_EQ(messages[3].Text, "r3 line");
}

TEST_F(ThreeChapterHistory, RangeEndingAtAChapterStartTakesNothingOfIt)
{
    std::int32_t start = 0;
    std::int32_t count = 2;
    const auto messages = m_State->GetMessageRange(start, count);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(messages.size(), 3U); // r1's two lines and its answer
    EXPECT_EQ(messages.back().Text, "No 70");
}

TEST_F(ThreeChapterHistory, RangeAskingForEverythingGetsTheWholeHistory)
{
    std::int32_t start = 3;
    std::int32_t count = std::numeric_limits<std::int32_t>::max();
    const auto messages = m_State->GetMessageRange(start, count);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(count, std::numeric_limits<std::int32_t>::max());
    ASSERT_EQ(messages.size(), 5U); // r2b's two lines and answer, r3's two lines
    EXPECT_EQ(messages.front().Text, "r2b line");
    EXPECT_EQ(messages.back().Time, At(204));
}

TEST_F(ThreeChapterHistory, MessageCountFollowsTheRunningChapter)
{
    EXPECT_EQ(m_State->GetMessageCount(At(200)), 4);
    EXPECT_EQ(m_State->GetMessageCount(At(201)), 5);
    EXPECT_EQ(m_State->GetMessageCount(At(10000)), 6);
}

TEST_F(HistoryTest, UnsentLinesFollowShortDefaultsAndDelayLongOnesByADay)
{
    struct Case {
        const char* Chapter;
        const char* Text;
        TimeSpan DefaultWait;
    };
    for (const Case& c : {Case{"dec54", "sat text", TimeSpan::FromMilliseconds(54900)},
                          Case{"long", "sat text", TimeSpan::FromHours(24)}}) {
        Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
        UserState state(Units(), c.Chapter, At(0), true);
        const auto unsent = state.GetUnsentLines(At(0.5));
        ASSERT_FALSE(unsent.empty()) << c.Chapter;
        // The decision line itself, then the default chapter's lines after the default wait.
        const DateTime decisionLine = unsent[unsent.size() - 3].first;
        EXPECT_EQ(unsent[unsent.size() - 2].second.Text, c.Text);
        EXPECT_EQ(unsent[unsent.size() - 2].first, decisionLine + c.DefaultWait + TimeSpan::FromSeconds(1));
        EXPECT_EQ(unsent.back().first, decisionLine + c.DefaultWait + TimeSpan::FromSeconds(2));
    }
}

TEST_F(HistoryTest, UnsentLinesSkipWhatWasSentAndChangeNothing)
{
    UserState state(Units(), "raise1", At(0), true);
    const auto states = state.States();
    const auto intimacy = state.IntimacyValues();
    const auto unsent = state.GetUnsentLines(At(1));
    // The raise at 1 s is sent and was counted when the chapter was entered: the check
    // at 2 s finds flag 5 at 1, not above 1, and goes to "unsat" as the story will.
    ASSERT_EQ(unsent.size(), 3U);
    EXPECT_EQ(unsent[0].first, At(2));
    EXPECT_EQ(unsent[1].second.Text, "unsat text");
    EXPECT_EQ(state.States(), states);
    EXPECT_EQ(state.IntimacyValues(), intimacy);
}

TEST_F(HistoryTest, PredictionCountsEachLaterChapterIncrementOnceAndTheCurrentOneNotAgain)
{
    // sillo-up (Sillo +1 on entry) defaults into brannoc-up (Brannoc +1, three lines),
    // whose intimacy check is then a tie: Sillo's branch, "unsat", is what the story plays.
    UserState state(Units(), "sillo-up", At(0), true);
    const auto unsent = state.GetUnsentLines(At(0));
    ASSERT_FALSE(unsent.empty());
    EXPECT_EQ(unsent[unsent.size() - 2].second.Text, "unsat text");
    Tick(At(100));
    EXPECT_EQ(state.Progression().back()->ChapterId, "unsat");
}

TEST_F(HistoryTest, UnsentLinesThatShareASendTimeAreEachKeptInTheirPlace)
{
    // Each line is a message (or a cue) of its own: a closed-app notification per
    // message, also for two that fall due at one instant.
    struct Case {
        const char* Chapter;
        std::vector<std::pair<double, std::string>> Expected;
    };
    const std::vector<Case> cases = {
        // Waits 5, 10, 0: B and C at 15 s.
        {"three", {{5, "A"}, {15, "B"}, {15, "C"}}},
        // Waits 5, -3, 3, 1: send times 5, 2, 5, 6; the last line has no text.
        {"negative", {{5, "x"}, {2, "y"}, {5, "z"}, {6, ""}}},
    };
    for (const Case& c : cases) {
        Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
        UserState state(Units(), c.Chapter, At(0), true);
        const auto unsent = state.GetUnsentLines(At(0));
        std::vector<std::pair<double, std::string>> got;
        for (const auto& [time, line] : unsent) got.emplace_back((time - At(0)).TotalSeconds(), line.Text);
        EXPECT_EQ(got, c.Expected) << c.Chapter;
    }
}

TEST_F(HistoryTest, UnsentLinesOfALoopingDefaultEnd)
{
    UserState state(Units(), "loop", At(0), true);
    const auto unsent = state.GetUnsentLines(At(0));
    // The chapter once more after its default, then the prediction sees the same state again.
    EXPECT_EQ(unsent.size(), 4U);
}

} // namespace
