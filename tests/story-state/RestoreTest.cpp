/*
 * Rebuilds a UserState from saved UserStateData and checks that it carries on where the save
 * stopped. A snapshot is either played, encoded and decoded, or written by hand; a second state is
 * constructed from it, a Recorder is attached and the scheduler is ticked to see which events come
 * out. Earlier chapters come back as messages, while the last one is scheduled again with its
 * prompt and default. The scheduler is a singleton shared by all states, so tests that played a
 * story first clear it before they restore.
 */
#include "StoryStateFixture.h"

#include "story/state/SaveFormat.h"

using namespace Larkspur;
using namespace StoryStateTest;

namespace {

class RestoreTest : public StoryStateTestBase {
protected:
    // The static local parses the folder on the first call and each caller gets its own copy of
    // the tables, so a load problem is reported in whichever test asks first.
    static Storyboard::PlotScriptTables Units()
    {
        static const Storyboard::PlotScriptTables tables = LoadFixture("units");
        return tables;
    }

    // Plays r1 -> (branch 1) r2b -> (branch 0) r3, whose decision is then pending.
    static UserStateData PlayThreeChapters()
    {
        // Chapter r1 begins at second 0, and each answer begins the next chapter at the answer's
        // own time: r2b at 100 and r3 at 200.
        UserState state(Units(), "r1", At(0), true);
        Tick(At(100));
        EXPECT_TRUE(state.TryRespond(At(100), 0, 1));
        Tick(At(200));
        EXPECT_TRUE(state.TryRespond(At(200), 1, 0));
        // One second into r3 its line, due at 203, has not been sent, so the save catches a
        // chapter whose content is still to come.
        Tick(At(201));
        EXPECT_EQ(state.Progression().back()->ChapterId, "r3");
        // Data() is live, so the snapshot is copied before this local state dies, and the trip
        // through bytes makes these tests cover the save format as well.
        return DecodeUserStateData(EncodeUserStateData(state.Data().Copy()));
    }
};

TEST_F(RestoreTest, ReplaysHistoryInOrderAndAnswersKeepTheirOwnIndices)
{
    const UserStateData saved = PlayThreeChapters();
    // Drops whatever the first playthrough left in the shared scheduler, so the ticks below run
    // the restored state's tasks.
    Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
    UserState state(Units(), saved, true);
    Recorder recorder(state);
    Tick(At(210));
    const auto messages = recorder.Of("MessageReceived");
    struct Expected {
        std::string Text;
        double Time;
        std::int32_t Index;
        std::int32_t Progress;
    };
    // Answers count as messages of the chapter they answer, so three lines and two answers give
    // indices 0 to 4. Message times come from the saved chapter starts: r2b began at 100 and its
    // line is due 2 s later, at 102; r3 began at 200 and its line is due at 203.
    const std::vector<Expected> expected = {{"r1 line", 1, 0, 0},
                                            {"No 70", 100, 1, 0},
                                            {"r2b line", 102, 2, 1},
                                            {"Yes 71", 200, 3, 1},
                                            {"r3 line", 203, 4, 2}};
    // Must stop the test on a mismatch, because the loop indexes messages by the length of
    // expected.
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(messages[i].Detail, expected[i].Text) << i;
        EXPECT_EQ(messages[i].Time, At(expected[i].Time)) << i;
        EXPECT_EQ(messages[i].MessageIndex, expected[i].Index) << i;
        EXPECT_EQ(messages[i].ProgressIndex, expected[i].Progress) << i;
    }
    EXPECT_EQ(state.MsgCount(), 5);
    ASSERT_EQ(state.Progression().size(), 3U);
    EXPECT_EQ(state.Progression()[0]->ResponseIndex, 1);
    EXPECT_EQ(state.Progression()[1]->ResponseIndex, 0);
    EXPECT_EQ(state.Progression()[2]->InitTime, At(200));
    // Only the pending chapter types again.
    ASSERT_EQ(recorder.Of("TypingStarted").size(), 1U);
    EXPECT_EQ(recorder.Of("TypingStarted")[0].Time, At(202));
}

TEST_F(RestoreTest, PendingDecisionIsOfferedAgainAndItsDefaultKeepsItsDueTime)
{
    const UserStateData saved = PlayThreeChapters();
    Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
    UserState state(Units(), saved, true);
    Recorder recorder(state);
    // r3 began at 200: line at 203, decision line at 204, prompt 5 s later, default 30 s after.
    Tick(At(208.9));
    // A tenth of a second short of the prompt, which shows that restoring does not offer the
    // choice early: 204 + 5 = 209, and the default follows at 209 + 30 = 239.
    EXPECT_TRUE(recorder.Of("Decision").empty());
    Tick(At(209));
    ASSERT_EQ(recorder.Of("Decision").size(), 1U);
    EXPECT_EQ(recorder.Of("Decision")[0].ProgressIndex, 2);
    Tick(At(239));
    ASSERT_EQ(recorder.Of("DefaultDecision").size(), 1U);
    EXPECT_EQ(recorder.Of("DefaultDecision")[0].Time, At(239));
    // The default moves the story on within the same tick that raises it.
    EXPECT_EQ(state.Progression().back()->ChapterId, "unsat");
}

TEST_F(RestoreTest, RestoredMapsAreCopiesAndLastChapterEffectsAreNotRepeated)
{
    UserStateData saved;
    saved.Progression = {std::make_shared<Progress>(Progress{At(0), "flags", std::nullopt})};
    saved.AnchorProgress = saved.Progression.front();
    // Entering this chapter in play leaves counter 5 at 1. A restore that applied its lines again
    // would give 1 + 2 - 1 = 2.
    saved.States = {{"5", 1}};
    saved.Intimacies = {{Character::Brannoc, 0}, {Character::Sillo, 0}};
    UserState state(Units(), saved, true);
    // The chapter's two raises and one lowering are already in the saved counter.
    EXPECT_EQ(state.States().at("5"), 1);
    // Changing the source after construction must not reach the state, which would happen if it
    // kept a reference to the saved maps.
    saved.States["5"] = 40;
    saved.GlobalVariables["x"] = true;
    EXPECT_EQ(state.States().at("5"), 1);
    EXPECT_FALSE(state.GlobalVariables().contains("x"));
    // The intimacy chapter entered last is not counted twice either.
    Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
    // Entering brannoc-up raises the value from 0 to 1, and that 1 is what the snapshot carries.
    // Counting the entry again in the restored state would show 2.
    UserState fresh(Units(), "brannoc-up", At(0), true);
    UserState restored(Units(), fresh.Data().Copy(), true);
    EXPECT_EQ(restored.IntimacyValues().at(Character::Brannoc), 1);
}

TEST_F(RestoreTest, SaveSurvivesAnEditOfTheStoryThatKeepsItsIds)
{
    const auto basic = LoadFixture("basic");
    const auto edited = LoadFixture("edited");
    // Lives outside the block so that the bytes outlast the state that made them; the old state is
    // gone before the edited story is loaded.
    std::vector<std::uint8_t> bytes;
    {
        UserState state(basic, "1", At(0), true);
        Tick(At(20));
        ASSERT_TRUE(state.TryRespond(At(22), 0, 0)); // "Left": chapter 2, then the flag check into 5
        Tick(At(30));
        ASSERT_EQ(state.Progression().back()->ChapterId, "5");
        bytes = EncodeUserStateData(state.Data().Copy());
    }
    Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
    // The edited story moved rows and files, added a chapter and reworded every line.
    UserState state(edited, DecodeUserStateData(bytes), true);
    Recorder recorder(state);
    // The clock stands where the save was made, so the messages seen are the replayed history.
    // Their texts come from the edited tables, since a progress entry holds a time, a chapter id
    // and an answer index but no wording. The fifth text is the answer.
    Tick(At(30));
    std::vector<std::string> texts;
    for (const auto& message : recorder.Of("MessageReceived")) texts.push_back(message.Detail);
    const std::vector<std::string> expected = {
        "Bonjour", "Regarde", "Regarde", "Par où ?", "Va à gauche", "Tu es allé à gauche", "Les runes brillent"};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(state.Progression()[0]->ResponseIndex, 0);
    EXPECT_EQ(state.Progression().back()->ChapterId, "5");
}

TEST_F(RestoreTest, OnlyTheLastMusicChangeOfTheHistoryIsReplayed)
{
    UserStateData saved;
    // Two answered chapters and a last one still open. The music change of m2 comes one second
    // into it, at 10 + 1 = 11; the one from m1 must not be heard.
    saved.Progression = {std::make_shared<Progress>(Progress{At(0), "m1", 0}),
                         std::make_shared<Progress>(Progress{At(10), "m2", 0}),
                         std::make_shared<Progress>(Progress{At(20), "sat", std::nullopt})};
    saved.AnchorProgress = saved.Progression.front();
    UserState state(Units(), saved, true);
    Recorder recorder(state);
    Tick(At(100));
    const auto music = recorder.Of("BgmChanged");
    ASSERT_EQ(music.size(), 1U);
    EXPECT_EQ(music[0].Detail, "2");
    EXPECT_EQ(music[0].Time, At(11));
}

TEST_F(RestoreTest, ReplayedChaptersOnlyDeliverTheirMessages)
{
    // An intimacy chapter and a cutscene chapter ending the story, then a pending decision.
    UserStateData saved;
    saved.Progression = {std::make_shared<Progress>(Progress{At(0), "brannoc-up", std::nullopt}),
                         std::make_shared<Progress>(Progress{At(10), "cut", std::nullopt}),
                         std::make_shared<Progress>(Progress{At(20), "dec54", std::nullopt})};
    saved.AnchorProgress = saved.Progression.front();
    // The value is left at 0 although brannoc-up stands in the history, so a replay that raised it
    // again would show as 1 below.
    saved.Intimacies = {{Character::Brannoc, 0}, {Character::Sillo, 0}};
    UserState state(Units(), saved, true);
    Recorder recorder(state);
    // Chosen to fall between the prompt at 20 + 3 and the default at 23 + 54.9, so one choice is
    // offered and the story stays in dec54.
    Tick(At(30)); // dec54 offers its choice at 23 s and takes its default at 77.9 s
    std::vector<std::string> texts;
    for (const auto& message : recorder.Of("MessageReceived")) texts.push_back(message.Detail);
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two"}));
    // No check, ending, cutscene or intimacy rise of a replayed chapter happens again.
    EXPECT_TRUE(recorder.Of("IntimacyCheck").empty());
    EXPECT_TRUE(recorder.Of("Cutscene").empty());
    EXPECT_TRUE(recorder.Of("EndingReached").empty());
    EXPECT_TRUE(state.Performances().empty());
    EXPECT_TRUE(state.Endings().empty());
    EXPECT_EQ(state.IntimacyValues().at(Character::Brannoc), 0);
    EXPECT_EQ(recorder.Of("Decision").size(), 1U);
    EXPECT_EQ(state.Progression().back()->ChapterId, "dec54");
}

TEST_F(RestoreTest, SnapshotIsLiveAndTheAnchorIsTheFirstProgress)
{
    UserState state(Units(), "dec54", At(0), true);
    // Compares the pointers, not the contents; the answer given below is visible through the
    // anchor because of this sharing.
    EXPECT_EQ(state.AnchorProgress(), state.Progression().front());
    // Writes through Data() are expected to show in the accessors without any further call.
    state.Data().GlobalVariables["1"] = false;
    state.Data().CGs["9"] = true;
    EXPECT_FALSE(state.GlobalVariables().at("1"));
    EXPECT_TRUE(state.CGs().at("9"));
    ASSERT_TRUE(state.TryRespond(At(10), 0, 1));
    // The anchor is the same object, so it carries the answer too.
    EXPECT_EQ(state.AnchorProgress()->ResponseIndex, 1);
}

TEST_F(RestoreTest, SavedAnswerThatIsNoBranchAnyMoreIsAClearError)
{
    UserStateData saved;
    // Branch 7 does not exist in r1. The following entry makes r1 part of the history, where its
    // answer has to be looked up, and the constructor throws instead of dropping the message.
    saved.Progression = {std::make_shared<Progress>(Progress{At(0), "r1", 7}),
                         std::make_shared<Progress>(Progress{At(10), "r2b", std::nullopt})};
    saved.AnchorProgress = saved.Progression.front();
    EXPECT_THROW(UserState(Units(), saved, true), ArgumentOutOfRangeError);
    // The anchor still points at the old first entry, so the empty progression alone is what gets
    // refused here.
    saved.Progression.clear();
    EXPECT_THROW(UserState(Units(), saved, true), std::invalid_argument);
}

} // namespace
