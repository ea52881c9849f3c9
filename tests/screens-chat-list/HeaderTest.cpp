#include "screens-chat-list/ListHarness.h"

#include "common/LogCapture.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "runtime/events/BusEvents.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/time/TimeMaster.h"
#include "story/utility/ChronoTaskExecutor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Ossel {
namespace {

using OsselTest::ListHarness;

class HeaderTest : public ::testing::Test {
protected:
    void SetUp() override { h.Open(); }

    std::string StateLine() const { return Text("State"); }
    std::string NameTag() const { return Text("Name"); }
    std::string Text(const char* child) const
    {
        return h.Header->Object().Find(child)->GetComponent<Platform::Text>()->GetText();
    }
    void Typing()
    {
        auto& state = *h.Driver().State();
        state.TypingStarted.Raise(state, Larkspur::TypingStartedEventArgs{});
    }

    ListHarness h;
};

TEST_F(HeaderTest, StateLineFollowsOnlineOfflineAndTypingInTheDisplayLanguage)
{
    struct Case {
        SystemLanguage Language;
        const char* Online;
        const char* Offline;
        const char* Typing;
        const char* Unknown;
    };
    const Case cases[] = {
        {SystemLanguage::English, "Online", "Offline", "Is Typing...", "U N K N O W N"},
        {SystemLanguage::French, "En ligne", "Hors-ligne", "Entrez texte\u2026", "I N C O N N U"},
        {SystemLanguage::German, "Online", "Offline", "Schreibt...", "U N B E K A N N T"},
        {SystemLanguage::Japanese, "\u30aa\u30f3\u30e9\u30a4\u30f3", "\u30aa\u30d5\u30e9\u30a4\u30f3",
         "\u5165\u529b\u4e2d\u2026", "U N K N O W N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Language));
        OnlineEvent().Send();
        Typing();
        // Switching while typing shows the online state in the new language,
        // and the rebuilt story's typing still reaches the header.
        LanguageMaster::Instance()->SwitchLanguage(c.Language);
        EXPECT_EQ(StateLine(), c.Online);
        EXPECT_EQ(NameTag(), c.Unknown);
        Typing();
        EXPECT_EQ(StateLine(), c.Typing);
        OfflineEvent().Send();
        EXPECT_EQ(StateLine(), c.Offline);
        EXPECT_FALSE(h.Header->IsOnline());
    }
}

TEST_F(HeaderTest, AMessageShowsTheClockOnlineStateAndTheNameTagFollowsTheStory)
{
    h.Skip(Larkspur::TimeSpan::FromSeconds(60));
    EXPECT_EQ(StateLine(), TimeMaster::Instance()->Online ? "Online" : "Offline");
    EXPECT_EQ(h.Header->IsOnline(), TimeMaster::Instance()->Online);

    EXPECT_EQ(NameTag(), "U N K N O W N");
    h.Platform.Prefs.SetInt("OsselName", 1);
    UpdateNameEvent().Send();
    EXPECT_EQ(NameTag(), "O S S E L");
}

TEST_F(HeaderTest, ReanchoringEmptiesTheStateLineAndFollowsTheNewStory)
{
    OnlineEvent().Send();
    const auto* before = h.Driver().State();
    h.Header->Reanchor("no such chapter");
    EXPECT_EQ(h.Driver().State(), before);
    EXPECT_EQ(StateLine(), "Online");

    h.Header->Reanchor("2");
    EXPECT_NE(h.Driver().State(), before);
    EXPECT_EQ(h.Driver().State()->Progression().back()->ChapterId, "2");
    EXPECT_EQ(StateLine(), "");
    Typing();
    EXPECT_EQ(StateLine(), "Is Typing...");
}

// Fixture chapter 4 ends in a decision its tables lack, so it cannot be
// entered: the story goes on where it was, with its own next line due and
// nothing of the half-entered chapter left in the scheduler.
TEST_F(HeaderTest, ReanchoringAtAChapterThatCannotBeEnteredKeepsTheStoryGoing)
{
    h.Header->Reanchor("4");
    EXPECT_EQ(h.Driver().State()->Progression().back()->ChapterId, "1");
    h.Skip(Larkspur::TimeSpan::FromSeconds(120));
    h.Driver().AddUnreadMessage();
    std::vector<std::string> texts;
    for (const auto& message : h.Driver().Messages) {
        texts.push_back(message.Text);
    }
    EXPECT_EQ(texts, std::vector<std::string>{"Hello"});
}

TEST_F(HeaderTest, TappingTheNameTagHidesAndShowsTheDebugTools)
{
    auto* name = h.Header->Object().Find("Name")->GetComponent<Platform::Button>();
    ASSERT_NE(name, nullptr);
    auto visible = [&](const char* tool) { return h.Header->Object().Find(tool)->ActiveSelf(); };
    for (const char* tool : {"Button", "InputField", "Reanchor"}) {
        EXPECT_TRUE(visible(tool)) << tool;
    }
    name->OnClick().Emit();
    for (const char* tool : {"Button", "InputField", "Reanchor"}) {
        EXPECT_FALSE(visible(tool)) << tool;
    }
    name->OnClick().Emit();
    EXPECT_TRUE(visible("Reanchor"));

    // The force button fires the next story task at once.
    const auto before = TimeMaster::Instance()->GameTime();
    h.Header->Object().Find("Button")->GetComponent<Platform::Button>()->OnClick().Emit();
    EXPECT_GT(TimeMaster::Instance()->GameTime() - before, Larkspur::TimeSpan::FromSeconds(30));
}

TEST_F(HeaderTest, APlaceholderLeftOverThreeSecondsFastForwardsOnlyWhileTheClockRuns)
{
    // A story that never reported typing, a message or a state change.
    TimeMaster::Instance()->Timing = false;
    h.Header->Object().Find("State")->GetComponent<Platform::Text>()->SetText("State");
    const auto stopped = TimeMaster::Instance()->GameTime();
    h.RunSeconds(5.0);
    EXPECT_EQ(TimeMaster::Instance()->GameTime(), stopped);
    EXPECT_EQ(StateLine(), "State");

    // The wait kept growing while the clock stood: the repair follows at once.
    TimeMaster::Instance()->Timing = true;
    h.WorldFrames(2);
    EXPECT_GT(TimeMaster::Instance()->GameTime() - stopped, Larkspur::TimeSpan::FromSeconds(30));
    EXPECT_NE(StateLine(), "State");
}

// The chat scene opened again after the story ended (the credits): the new
// header must not sit on its placeholder, fast-forwarding nothing every 3 s.
TEST_F(HeaderTest, AHeaderMadeAfterTheStoryEndedShowsTheContactAndRepairsNothing)
{
    h.Skip(Larkspur::TimeSpan::FromSeconds(60 + 1800 + 3600 + 3600 + 2 + 30));
    h.Skip(Larkspur::TimeSpan::FromSeconds(30));
    h.Driver().AddUnreadMessage();
    ASSERT_EQ(h.Driver().Messages.back().Text, "The end");
    ASSERT_EQ(Corvel::Utility::ChronoTaskExecutor::Instance().Count(), 0u);
    h.Panels().DestroyUI(UINameConfig::HeaderPanel);
    h.WorldFrames(1);
    LogCapture log;
    h.Header = h.Panels().ShowUI<HeaderUI>(UINameConfig::HeaderPanel);
    TimeMaster::Instance()->Timing = true;
    h.RunSeconds(7.0);
    EXPECT_EQ(StateLine(), TimeMaster::Instance()->Online ? "Online" : "Offline");
    EXPECT_FALSE(log.ContainsFragment("Header ui stuck"));
}

} // namespace
} // namespace Ossel
