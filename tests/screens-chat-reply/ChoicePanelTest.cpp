/*
 * Tests the reply sheet from the moment a decision arrives until a default is taken or the options
 * are dropped. Decisions come either from the story, through ReachDecision, or from MadeDecision
 * sent straight over the event bus, which gives control over the options and the wait. Frames then
 * drive the slide and the countdown, and the tests read the panel's parts, the log and the story's
 * progress. The countdown begins one second short of the decision's wait, and several expected
 * numbers rest on that.
 */
#include "screens-chat-reply/ReplyHarness.h"

#include "common/LogCapture.h"
#include "runtime/time/TimeMaster.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using OsselTest::ReplyHarness;

// The option's label and the single input of its response are the same text.
Larkspur::Storyboard::Branch Reply(const std::string& text)
{
    using namespace Larkspur::Storyboard;
    return Branch{text,
                  Response({Input{text, Larkspur::TimeSpan::Zero()}},
                           InputDelays{Larkspur::TimeSpan::FromSeconds(1), Larkspur::TimeSpan::FromMilliseconds(200),
                                       Larkspur::TimeSpan::FromMilliseconds(300)}),
                  "2"};
}

// A decision of the given options, with a default after `wait` or none.
Larkspur::DecisionEventArgs MadeDecision(std::vector<std::string> texts, std::optional<std::string> fallback, int wait)
{
    Larkspur::DecisionEventArgs args;
    for (const auto& text : texts) {
        args.Decision.Branches.push_back(Reply(text));
    }
    args.Decision.DefaultChapterId = std::move(fallback);
    args.Decision.WaitTilDefault = Larkspur::TimeSpan::FromSeconds(wait);
    return args;
}

class ChoicePanelTest : public ::testing::Test {
protected:
    void SetUp() override { h.Open(); }

    // Part gives null for a path that is not there, and Active counts that as inactive. Label has
    // no such check and needs the Timer object to exist. Active reads the object's own flag, not
    // those of its parents.
    Platform::GameObject* Part(const char* path) const { return h.Choice->Object().Find(path); }
    bool Active(const char* path) const { return Part(path) != nullptr && Part(path)->ActiveSelf(); }
    std::string Label() const { return Part("Timer")->GetComponent<Platform::Text>()->GetText(); }

    ReplyHarness h;
};

TEST_F(ChoicePanelTest, DecisionSlidesUpTheSheetWithBothRepliesInTheirRows)
{
    EXPECT_EQ(h.Position(*h.Choice).y, ChoiceUI::ExpandRect.y);
    h.ReachDecision();
    const auto& options = h.Choice->Options();
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0]->TextString(), "Left");
    EXPECT_EQ(options[1]->TextString(), "Right");
    EXPECT_EQ(options[1]->OptionID(), 1);
    EXPECT_FLOAT_EQ(h.Position(*options[0]).y, 177.0f);
    EXPECT_FLOAT_EQ(h.Position(*options[1]).y, -119.0f);
    // The decision waits 30 s for its default; the sheet shows one second
    // after the prompt and counts the rest down.
    EXPECT_NEAR(h.Choice->Timer(), 29.0, 0.15);

    // From 29 s, 2.5 s of frames leave about 26.5. The label says 0:27, so the part of a second is
    // not simply cut off.
    h.RunSeconds(2.5);
    EXPECT_FLOAT_EQ(h.Position(*h.Choice).y, -854.5f);
    EXPECT_FLOAT_EQ(h.Position(*h.Input).y, -318.0f);
    EXPECT_TRUE(Active("TimerBar"));
    EXPECT_TRUE(Active("PauseButton"));
    EXPECT_FALSE(Active("FakeKeyboard"));
    // About 26.5 s are left: the label reads as a clock.
    EXPECT_EQ(Label(), "0:27");
}

TEST_F(ChoicePanelTest, CountdownFollowsFrameTimeAndPauseFreezesIt)
{
    h.ReachDecision();
    const double before = h.Choice->Timer();
    h.RunSeconds(1.0);
    EXPECT_NEAR(before - h.Choice->Timer(), 1.0, 0.021);

    h.Tap(Part("PauseButton"));
    EXPECT_TRUE(h.Choice->Paused());
    EXPECT_FALSE(Active("PauseButton/Pause"));
    EXPECT_TRUE(Active("PauseButton/Play"));
    // The values to compare are taken a moment after the pause. The comparison is then exact,
    // since a paused countdown must not lose even a fraction of a frame.
    h.RunSeconds(0.1);
    const double frozen = h.Choice->Timer();
    const std::string shown = Label();
    h.RunSeconds(3.0);
    EXPECT_EQ(h.Choice->Timer(), frozen);
    EXPECT_EQ(Label(), shown);

    h.Tap(Part("PauseButton"));
    EXPECT_FALSE(h.Choice->Paused());
    EXPECT_TRUE(Active("PauseButton/Pause"));
    EXPECT_FALSE(Active("PauseButton/Play"));
    // Counting goes on from the frozen value, so the three paused seconds are not taken off
    // afterwards.
    h.RunSeconds(0.5);
    EXPECT_NEAR(frozen - h.Choice->Timer(), 0.5, 0.021);
}

TEST_F(ChoicePanelTest, HeldBarRunsOutSixTimesAsFastToTheDefaultBranch)
{
    OsselTest::BusRecorder bus;
    LogCapture log;
    h.ReachDecision();
    const auto prompt = TimeMaster::Instance()->GameTime();
    // A press without a release keeps the bar held for the rest of the test.
    Part("TimerBar")->GetComponent<Platform::Button>()->OnPress().Emit();

    // 29 s at six times the speed: under 5 s of frames.
    h.RunSeconds(4.7);
    EXPECT_FALSE(log.Contains("automatic choice"));
    h.RunSeconds(0.3);
    EXPECT_TRUE(log.Contains("automatic choice"));

    // The clock jumped to the default's due time, which entered chapter 3
    // once; no reply was typed.
    EXPECT_GE(TimeMaster::Instance()->GameTime() - prompt, Larkspur::TimeSpan::FromSeconds(28));
    ASSERT_EQ(h.Driver().State()->Progression().size(), 2u);
    EXPECT_EQ(h.LastProgress().ChapterId, "3");
    EXPECT_TRUE(h.Choice->Options().empty());
    EXPECT_TRUE(bus.Closed(UINameConfig::ChoicePanel));
    // Taking the default is not a reply, so no sent message may appear among the chat's messages.
    for (const auto& message : h.Driver().Messages) {
        EXPECT_NE(message.Type, Larkspur::MessageType::Sent);
    }
    h.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(h.Position(*h.Choice).y, ChoiceUI::ExpandRect.y);
    EXPECT_FLOAT_EQ(h.Position(*h.Input).y, InputUI::ExpandRect.y);
    EXPECT_EQ(h.Typed(), "");
}

TEST_F(ChoicePanelTest, DecisionWithoutDefaultWaitsForThePlayer)
{
    LogCapture log;
    // The event is given a pointer, so the arguments are held in a local that outlives the send.
    const auto args = MadeDecision({"Stay", "Go"}, std::nullopt, 0);
    CreateChoiceEvent(&args).Send();
    h.RunSeconds(3.0);
    EXPECT_EQ(h.Choice->Options().size(), 2u);
    EXPECT_FALSE(h.Choice->CountingDown());
    EXPECT_FALSE(Active("TimerBar"));
    EXPECT_FALSE(Active("PauseButton"));
    EXPECT_FALSE(log.Contains("automatic choice"));
}

TEST_F(ChoicePanelTest, NewDecisionReplacesTheOptionsAndTheCountdown)
{
    const auto first = MadeDecision({"A", "B"}, "2", 20);
    CreateChoiceEvent(&first).Send();
    h.RunSeconds(1.0);
    const auto second = MadeDecision({"C"}, "3", 10);
    CreateChoiceEvent(&second).Send();
    ASSERT_EQ(h.Choice->Options().size(), 1u);
    EXPECT_EQ(h.Choice->Options()[0]->TextString(), "C");
    // Read before a frame has run: the second decision's 10 s less the one second is 9, with
    // nothing left over from the first one's 20.
    EXPECT_NEAR(h.Choice->Timer(), 9.0, 0.021);
    h.WorldFrames(1);
    // One option sits in the middle of the column.
    EXPECT_FLOAT_EQ(h.Position(*h.Choice->Options()[0]).y, 425.0f - 396.0f);
    std::size_t optionObjects = 0;
    for (auto* child : h.Choice->Object().Children()) {
        // Replaced options may still be listed as children while marked destroyed, so those are
        // left out of the count.
        optionObjects += child->Name() == "OptionUI" && !child->IsDestroyed() ? 1 : 0;
    }
    EXPECT_EQ(optionObjects, 1u);
}

TEST_F(ChoicePanelTest, StoryReplacementsAndLanguageChangesDropTheOptions)
{
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"language", [] { SwitchLanguageEvent(SystemLanguage::English).Send(); }},
        {"jump", [] { JumpProgressEvent().Send(); }},
        {"reconstruct", [] { ReconstructStateEvent().Send(); }},
    };
    for (const auto& [name, send] : cases) {
        SCOPED_TRACE(name);
        const auto args = MadeDecision({"A", "B"}, "2", 20);
        CreateChoiceEvent(&args).Send();
        // Makes sure there are options to lose, otherwise the check after the event would pass
        // without proving anything.
        ASSERT_EQ(h.Choice->Options().size(), 2u);
        send();
        // The options are gone as soon as the event has been sent, with no frame in between.
        EXPECT_TRUE(h.Choice->Options().empty());
        h.WorldFrames(1);
    }
    EXPECT_FALSE(h.Choice->CountingDown());
}

} // namespace
} // namespace Ossel
