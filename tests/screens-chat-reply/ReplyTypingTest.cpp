/*
 * Drives a small two-way story through a chat harness and follows a picked reply from the tapped
 * option, through the input box, to the sent message and the chapter it leads to. The tests first
 * bring up a choice, from the story or by a hand-made event, tap an option and advance simulated
 * time by set amounts, checking the box, the message list, the panels and the reload events on the
 * way. Typing can end in four ways here: on schedule, skipped for a silent reply, cut short by
 * focus loss, or dropped by a language switch. The last test covers the settings button of the
 * same input bar.
 */
#include "screens-chat-reply/ReplyHarness.h"

#include "runtime/language/LanguageMaster.h"
#include "runtime/time/TimeMaster.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using OsselTest::ReplyHarness;

// Filters the story's messages down to those the player sent. The pointers lead into
// driver.Messages itself, so fetch a new list after time has run instead of keeping an old one.
std::vector<const Larkspur::Message*> SentMessages(const StateMaster& driver)
{
    std::vector<const Larkspur::Message*> sent;
    for (const auto& message : driver.Messages) {
        if (message.Type == Larkspur::MessageType::Sent) {
            sent.push_back(&message);
        }
    }
    return sent;
}

class ReplyTypingTest : public ::testing::Test {
protected:
    void SetUp() override { h.Open(); }

    std::shared_ptr<Platform::Sprite> SendButtonLook() const
    {
        return h.Input->Object().Find("InputField/InputButton")->GetComponent<Platform::Image>()->GetSprite();
    }

    ReplyHarness h;
};

struct TypingCase {
    const char* Name;
    SystemLanguage Language;
    // Index of the tapped option, expected again as the ResponseIndex the story records.
    std::size_t Option;
    // Seconds after the tap and what the input box shows then.
    std::vector<std::pair<double, std::string>> Steps;
    // Seconds after the tap by which the reply has left the box. It lies between the moment of
    // sending and the answer.
    double SentBy;
    std::string Sent;
    // Exact seconds from the tap to the start of the chosen chapter. "Go right" has 8 characters,
    // so 1 + 8 * 0.08 + 0.2 + 0.3 = 2.14. "Go left" comes to 2.06 the same way, and the 0.5 s
    // pause after "Go " makes it 2.56.
    double AnswerDue;
    std::string Chapter;
    std::string Answer;
};

TEST_F(ReplyTypingTest, PickedReplyIsTypedACharacterAtATimeThenSentAndTheStoryAnswers)
{
    // A character every 80 ms after the second before typing, each piece
    // followed by its pause; the send 0.2 s after the last, the answer
    // 0.3 s after the send.
    const std::vector<TypingCase> cases = {
        {"two pieces",
         SystemLanguage::English,
         0,
         {{0.9, ""}, {1.04, "G"}, {1.2, "Go "}, {1.6, "Go "}, {1.78, "Go l"}, {2.1, "Go left"}},
         2.35,
         "Go left",
         2.56,
         "2",
         "You went left"},
        {"one piece",
         SystemLanguage::English,
         1,
         {{0.9, ""}, {1.28, "Go r"}, {1.7, "Go right"}},
         1.9,
         "Go right",
         2.14,
         "3",
         "You went right"},
        {"option label",
         SystemLanguage::German,
         0,
         {{0.9, ""}, {1.12, "Le"}, {1.6, "Left"}},
         2.1,
         "Left",
         2.32,
         "2",
         "You went left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new harness for each case, since messages, progression and preferences from one reply
        // would spoil the counts of the next.
        ReplyHarness run;
        run.Open();
        // Set before the decision is reached. Under German the box types the option's label,
        // "Left", where English types the written reply, "Go left".
        LanguageMaster::Instance()->Language = c.Language;
        OsselTest::BusRecorder bus;
        run.ReachDecision();
        run.RunSeconds(0.5);
        const auto tapped = TimeMaster::Instance()->GameTime();
        run.TapOption(c.Option);
        EXPECT_TRUE(run.Choice->Object().Find("FakeKeyboard")->ActiveSelf());
        EXPECT_TRUE(run.Choice->Options().empty());

        // Steps hold times since the tap while RunSeconds takes a duration, so each pass runs the
        // difference: from 1.04 to 1.2 it runs 0.16 s.
        double at = 0.0;
        for (const auto& [seconds, typed] : c.Steps) {
            run.RunSeconds(seconds - at);
            at = seconds;
            EXPECT_EQ(run.Typed(), typed) << "at " << seconds << " s";
            EXPECT_TRUE(SentMessages(run.Driver()).empty());
        }
        // The whole reply is in the box but not yet sent, and the button must already have its
        // active look. It turns inactive once the box empties.
        EXPECT_EQ(run.Input->Object().Find("InputField/InputButton")->GetComponent<Platform::Image>()->GetSprite(),
                  run.Input->ReplaceSprite(InputUI::InputActiveSprite));

        run.RunSeconds(c.SentBy - at);
        EXPECT_EQ(run.Typed(), "");
        const auto sent = SentMessages(run.Driver());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->Text, c.Sent);
        EXPECT_FALSE(run.Input->IsTyping());
        EXPECT_EQ(run.Input->Object().Find("InputField/InputButton")->GetComponent<Platform::Image>()->GetSprite(),
                  run.Input->ReplaceSprite(InputUI::InputInactiveSprite));
        EXPECT_FALSE(bus.Reloads.empty());
        EXPECT_TRUE(bus.Reloads.back());
        // The read count is saved with the player's own message included. The default of -1 makes
        // a missing entry fail, as no size can equal it.
        EXPECT_EQ(run.Platform.Prefs.GetInt("ReadMessageCount", -1), static_cast<int>(run.Driver().Messages.size()));

        // The answer counts once the reply is sent and the companions had
        // their pause: the chosen chapter starts then.
        const auto& progression = run.Driver().State()->Progression();
        ASSERT_EQ(progression.size(), 2u);
        EXPECT_EQ(progression[0]->ResponseIndex, static_cast<std::int32_t>(c.Option));
        EXPECT_EQ(progression[1]->ChapterId, c.Chapter);
        // Compared exactly, not within a frame: the chapter's start has to be the tap time plus
        // the planned delays, whatever frame notices it.
        EXPECT_EQ((progression[1]->InitTime - tapped).TotalSeconds(), c.AnswerDue);
        run.Skip(Larkspur::TimeSpan::FromSeconds(15));
        ASSERT_FALSE(run.Driver().UnreadMessages().empty());
        EXPECT_EQ(run.Driver().UnreadMessages().front().Text, c.Answer);

        run.RunSeconds(1.0);
        EXPECT_TRUE(bus.Closed(UINameConfig::ChoicePanel));
        EXPECT_FLOAT_EQ(run.Position(*run.Choice).y, ChoiceUI::ExpandRect.y);
        EXPECT_FLOAT_EQ(run.Position(*run.Input).y, InputUI::ExpandRect.y);
        EXPECT_FALSE(run.Choice->Object().Find("FakeKeyboard")->ActiveSelf());
    }
}

TEST_F(ReplyTypingTest, IgnoreRepliesTypeAndSendNothing)
{
    // The event is built by hand, so no story decision is needed. Its response does hold a text
    // piece, the silent words themselves, which shows that the words stop the typing and not an
    // empty response.
    for (const char* silent : {"Ignore", "(Ignore him)", "无视", "不回話"}) {
        SCOPED_TRACE(silent);
        OsselTest::BusRecorder bus;
        Larkspur::DecisionEventArgs args;
        args.Decision.Branches.push_back(
            {silent,
             Larkspur::Storyboard::Response(
                 {{silent, Larkspur::TimeSpan::FromMilliseconds(300)}},
                 {Larkspur::TimeSpan::FromSeconds(1), Larkspur::TimeSpan::Zero(), Larkspur::TimeSpan::Zero()}),
             "2"});
        CreateChoiceEvent(&args).Send();
        h.TapOption(0);
        h.RunSeconds(3.0);
        EXPECT_EQ(h.Typed(), "");
        EXPECT_TRUE(SentMessages(h.Driver()).empty());
        EXPECT_FALSE(h.Input->IsTyping());
        // Even with nothing sent, the choice has to finish as usual: a last reload with true, and
        // the panel closed.
        ASSERT_FALSE(bus.Reloads.empty());
        EXPECT_TRUE(bus.Reloads.back());
        EXPECT_TRUE(bus.Closed(UINameConfig::ChoicePanel));
    }
}

TEST_F(ReplyTypingTest, FocusLossMidReplySendsItAtOnceAndOnlyOnce)
{
    OsselTest::BusRecorder bus;
    h.ReachDecision();
    const auto tapped = TimeMaster::Instance()->GameTime();
    h.TapOption(0);
    // At 1.2 s the box is in the pause after "Go ": the third character came at about 1.16 s and
    // the fourth is due at about 1.74 s.
    h.RunSeconds(1.2);
    ASSERT_EQ(h.Typed(), "Go ");

    h.World.NotifyFocus(false);
    auto sent = SentMessages(h.Driver());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Text, "Go left");
    // Stamped when its typing would have ended, as the story records it.
    EXPECT_GT((sent[0]->Time - tapped).TotalSeconds(), 2.0);
    EXPECT_EQ(h.Typed(), "");
    // Losing focus also saves the game, with no further frame run in between.
    EXPECT_TRUE(h.Platform.Storage.Exists("/data.bin"));

    h.World.NotifyFocus(true);
    // Runs well past 2.26 s, when the typed reply would have been sent on schedule, so a second
    // copy would show up in the count.
    h.RunSeconds(3.0);
    EXPECT_EQ(SentMessages(h.Driver()).size(), 1u);
    EXPECT_TRUE(bus.Closed(UINameConfig::ChoicePanel));
}

TEST_F(ReplyTypingTest, ALanguageSwitchMidReplyDropsItAndTheAnswerShowsOnce)
{
    h.ReachDecision();
    h.TapOption(0);
    h.RunSeconds(1.2);
    ASSERT_EQ(h.Typed(), "Go ");

    LanguageMaster::Instance()->SwitchLanguage(SystemLanguage::English);
    h.RunSeconds(3.0);
    EXPECT_EQ(h.Typed(), "");
    EXPECT_FALSE(h.Input->IsTyping());
    // Both lists are added up because the rebuilt story may hold the reply in either. A sum of 0
    // means it was lost, 2 that it appears twice.
    std::size_t replies = 0;
    // The rebuilt story's own record of it, shown or waiting to be.
    for (const auto& message : h.Driver().Messages) {
        replies += message.Text == "Go left" ? 1 : 0;
    }
    for (const auto& message : h.Driver().UnreadMessages()) {
        replies += message.Text == "Go left" ? 1 : 0;
    }
    EXPECT_EQ(replies, 1u);
}

TEST_F(ReplyTypingTest, SettingsButtonClosesTheLastOpenedSettingsPanelFirst)
{
    auto* settings = h.Input->Object().Find("Option");
    h.Tap(settings);
    // Opens a second bottom panel by event, so the stack holds two, the oldest first. Each later
    // tap on the button takes one off the end.
    ShowBottomEvent(true, UINameConfig::LanguagePanel, false).Send();
    EXPECT_EQ(h.Input->SettingsStack(), (std::vector<std::string>{"SettingsPanel", "LanguagePanel"}));
    EXPECT_EQ(settings->GetComponent<Platform::Image>()->GetSprite(),
              h.Input->ReplaceSprite(ChatInputBar::SettingsActiveSprite));
    h.RunSeconds(2.5);
    EXPECT_FLOAT_EQ(h.Position(*h.Input).y, InputUI::ShrinkRect.y);

    h.Tap(settings);
    EXPECT_EQ(h.Input->BottomPanels(), (std::vector<std::string>{"SettingsPanel"}));
    // With one panel still open the bar has to stay at its shrunk place. It moves back after the
    // stack is empty.
    h.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(h.Position(*h.Input).y, InputUI::ShrinkRect.y);

    h.Tap(settings);
    EXPECT_TRUE(h.Input->BottomPanels().empty());
    EXPECT_EQ(settings->GetComponent<Platform::Image>()->GetSprite(),
              h.Input->ReplaceSprite("SettingsButton_Inactive"));
    h.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(h.Position(*h.Input).y, InputUI::ExpandRect.y);
}

} // namespace
} // namespace Ossel
