/*
 * Runs the bookmark panel against the real driver and story package, from the list of unlocked
 * chapters to the jump into a day. ShowBookmarks stores that list and opens the panel, whose flow
 * chart holds one node per day. A first tap on a node selects it and shows a preview, and a second
 * tap while it is still selected makes the driver enter the node's chapter. The tests follow this
 * through the panel's widgets, the driver's progression, the preferences and the number of save
 * attempts.
 */
#include "screens-album/AlbumHarness.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/state/StateMaster.h"
#include "screens/menus/BookmarkUI.h"
#include "screens/menus/ChapterUI.h"
#include "screens/menus/FlowChartUI.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace Ossel {
namespace {

using OsselTest::AlbumHarness;

// Keys that find the nodes in the flow chart, by day minus one. A key is not always the chapter
// its node jumps to: the node under "801" enters "822", and the one under "1813" enters "1801".
const std::array<const char*, 4> kKeys{"1", "801", "1301", "1813"};

class BookmarkTest : public ::testing::Test {
protected:
    void SetUp() override { h.Open(); }

    // The list has to be in the driver before the panel is shown, because the nodes are enabled
    // from it. The result is null if the panel or its flow chart is missing, so each test asserts
    // on it before it looks up a node.
    BookmarkUI* ShowBookmarks(std::vector<std::string> unlocked)
    {
        h.Driver().UnlockChapters = std::move(unlocked);
        h.Panels().ShowUI(UINameConfig::BookmarkPanel);
        h.WorldFrames(2);
        auto* panel = h.Panel<BookmarkUI>(UINameConfig::BookmarkPanel);
        return panel != nullptr && panel->FlowChart() != nullptr ? panel : nullptr;
    }
    // Takes days 1 to 4 and dereferences the lookup directly, so it needs a panel that
    // ShowBookmarks returned as not null.
    ChapterUI& Node(const BookmarkUI& panel, int day)
    {
        return *panel.FlowChart()->Find(kKeys[static_cast<std::size_t>(day - 1)]);
    }
    // Only the click is sent. Moving from one node to another also takes the selection away from
    // the first, which a test has to imitate by calling OnDeselect itself.
    void Tap(ChapterUI& node) { node.NodeButton()->OnPointerClick({}); }
    bool PreviewShown() { return h.Child(UINameConfig::BookmarkPanel, "TextBackGround")->ActiveSelf(); }
    std::string Preview() { return h.TextOf(UINameConfig::BookmarkPanel, "TextBackGround/Text"); }
    // The newest entry of the progression is the chapter the story is in, so this shows whether a
    // jump took place.
    const std::string& CurrentChapter() { return h.Driver().State()->Progression().back()->ChapterId; }

    AlbumHarness h;
};

TEST_F(BookmarkTest, OnlyDaysWithAReachedChapterAreEnabled)
{
    struct Case {
        std::vector<std::string> unlocked;
        std::array<bool, 4> enabled;
    };
    // A day opens with a chapter of its own, not just with its key: "803" is enough for day 2 and
    // "1302" for day 3. Chapter "2" does not open day 2, and an empty list closes even day 1.
    const std::vector<Case> cases{
        {{"1"}, {true, false, false, false}},
        {{"1", "803"}, {true, true, false, false}},
        {{"1", "2", "1302"}, {true, false, true, false}},
        {{"1", "1813"}, {true, false, false, true}},
        {{"1", "801", "1301", "1801"}, {true, true, true, true}},
        {{}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        // The panel is hidden first so that every case opens it afresh with its own list.
        h.Panels().HideUI(UINameConfig::BookmarkPanel);
        auto* panel = ShowBookmarks(c.unlocked);
        ASSERT_NE(panel, nullptr);
        for (int day = 1; day <= 4; ++day) {
            EXPECT_EQ(Node(*panel, day).NodeButton()->Interactable(), c.enabled[static_cast<std::size_t>(day - 1)])
                << "day " << day << " with " << c.unlocked.size() << " chapters";
        }
    }
}

TEST_F(BookmarkTest, LockedDaysKeepTheirCoverAndTheJumpOfDayFourEntersItsFirstChapter)
{
    auto* panel = ShowBookmarks({"1"});
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(h.Child(UINameConfig::BookmarkPanel, BookmarkUI::NodePath(1) + "/Cover")->ActiveSelf());
    for (int day = 2; day <= 4; ++day) {
        EXPECT_TRUE(h.Child(UINameConfig::BookmarkPanel, BookmarkUI::NodePath(day) + "/Cover")->ActiveSelf()) << day;
    }
    // These are the chapters a jump enters. For days 2 to 4 they differ from the keys the nodes
    // are found by.
    const std::array<const char*, 4> ids{"1", "822", "1323", "1801"};
    for (int day = 1; day <= 4; ++day) {
        EXPECT_EQ(Node(*panel, day).ID(), ids[static_cast<std::size_t>(day - 1)]);
    }
    EXPECT_EQ(h.TextOf(UINameConfig::BookmarkPanel, "Header/Text"), "B O O K M A R K S");
    EXPECT_EQ(h.TextOf(UINameConfig::BookmarkPanel, BookmarkUI::NodePath(3) + "/Text"), "Day 3");
    EXPECT_EQ(h.TextOf(UINameConfig::BookmarkPanel, "TextBackGround/Heading"), "Preview");
}

TEST_F(BookmarkTest, AFirstTapPreviewsTheDaysLastLineAndAnotherDayOnlyPreviews)
{
    auto* panel = ShowBookmarks({"1", "801", "1301", "1813"});
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(PreviewShown());

    Tap(Node(*panel, 2));
    EXPECT_TRUE(PreviewShown());
    EXPECT_EQ(Preview(), "The last line of day two");
    // A press on day 3 first takes the selection from day 2.
    Node(*panel, 2).OnDeselect();
    EXPECT_FALSE(PreviewShown());
    Tap(Node(*panel, 3));
    EXPECT_EQ(Preview(), "The last line of day three");
    // Day 3 got its first tap while day 2 had been selected before it, so this tap may only
    // preview: the story stays in chapter 1 and the panel stays open.
    EXPECT_EQ(CurrentChapter(), "1");
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::BookmarkPanel));

    Node(*panel, 3).OnDeselect();
    Tap(Node(*panel, 4));
    EXPECT_EQ(Preview(), "The last line of day four");
}

TEST_F(BookmarkTest, ASecondTapJumpsAndTheStoryReplaysFromThatChapter)
{
    // Chapter 1 has its first line after 60 s, so 61 s bring exactly one message, which the jump
    // must later clear.
    h.Skip(Larkspur::TimeSpan::FromSeconds(61));
    // What the message list does with arrivals while the player reads.
    h.Driver().AddUnreadMessage();
    ASSERT_EQ(h.Driver().Messages.size(), 1u);
    for (const char* key : {"atEnding", "showRestart", "endchapter"}) {
        // The flags start at 1 so that the zeros checked below can only come from the jump. The
        // default of -1 used there also tells a stored zero from a missing key.
        h.Platform.Prefs.SetInt(key, 1);
    }
    h.Driver().State()->Data().GlobalVariables["1"] = true;
    // Taken just before the panel opens, so that a higher count afterwards shows the jump was
    // saved.
    const int saves = h.Platform.Storage.WriteAttempts["/data.bin"];

    auto* panel = ShowBookmarks({"1", "1813"});
    ASSERT_NE(panel, nullptr);
    Tap(Node(*panel, 4));
    // No OnDeselect comes between the two taps, so the node is still selected and this one jumps.
    Tap(Node(*panel, 4));
    h.WorldFrames(3);

    EXPECT_EQ(CurrentChapter(), "1801");
    EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::BookmarkPanel));
    EXPECT_FALSE(Node(*panel, 4).Selected());
    for (const char* key : {"atEnding", "showRestart", "endchapter"}) {
        EXPECT_EQ(h.Platform.Prefs.GetInt(key, -1), 0) << key;
    }
    const auto& globals = h.Driver().State()->GlobalVariables();
    // The variable set to true above may be gone or false after the jump; either way the old
    // playthrough no longer affects the story.
    EXPECT_TRUE(globals.count("1") == 0 || !globals.at("1"));
    EXPECT_GT(h.Platform.Storage.WriteAttempts["/data.bin"], saves);
    // The chat starts over; the fast-forward brings the chapter's first line.
    EXPECT_TRUE(h.Driver().Messages.empty());
    // The chapter's two lines are 10 s apart, and 12 s is enough to bring both.
    h.Skip(Larkspur::TimeSpan::FromSeconds(12));
    h.Driver().AddUnreadMessage();
    std::vector<std::string> texts;
    for (const auto& message : h.Driver().Messages) {
        texts.push_back(message.Text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Day four begins", "Day four goes on"}));
}

TEST_F(BookmarkTest, TheWheelMovesTheDaysUpUntilTheLastMeetsTheBottom)
{
    ASSERT_NE(ShowBookmarks({"1"}), nullptr);
    auto* viewport = h.Child(UINameConfig::BookmarkPanel, "FlowChart/Scroll View/Viewport");
    auto* scroll = viewport->GetComponent<Platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    auto& content = viewport->Find("Content")->Transform();
    const float top = content.WorldRect().Max().y;
    Platform::PointerEventData wheel;
    wheel.scrollDelta = 100.0f;
    // A positive delta moves the content up by the same amount, here 100, as long as there is room
    // left to scroll.
    scroll->OnScroll(wheel);
    EXPECT_FLOAT_EQ(content.WorldRect().Max().y, top + 100.0f);
    wheel.scrollDelta = 50000.0f;
    scroll->OnScroll(wheel);
    EXPECT_GT(scroll->MaxOffset(), 0.0f);
    // A delta of 50000 is far more than the list can move, so it stops with the bottom edges of
    // content and viewport together. The -90000 that follows is likewise cut short, at the
    // starting position.
    EXPECT_NEAR(content.WorldRect().y, viewport->Transform().WorldRect().y, 0.01f);
    wheel.scrollDelta = -90000.0f;
    scroll->OnScroll(wheel);
    EXPECT_FLOAT_EQ(content.WorldRect().Max().y, top);
}

TEST_F(BookmarkTest, AJumpToAChapterTheStoryLacksKeepsTheStoryWhereItWas)
{
    // The jump of day 2 enters "822"; the managers' own fixture story has only chapters 1 to 3.
    h.Package = Larkspur::Storyboard::DirectoryPlotScriptSource(std::string(OSSEL_FIXTURE_DIR) + "/runtime/package");
    // The driver has to load the story again after the package is swapped, and this must come
    // before the state is remembered below, so that only the jump could replace it.
    h.Driver().LoadStatePlotScript();
    auto* panel = ShowBookmarks({"1", "801"});
    ASSERT_NE(panel, nullptr);
    const auto* before = h.Driver().State();
    Tap(Node(*panel, 2));
    // Day 2 can be tapped because "801" is in the unlocked list, but the story has no such chapter
    // to take a last line from, so the preview is empty.
    EXPECT_EQ(Preview(), "");
    Tap(Node(*panel, 2));
    // Compares the pointers, so the refused jump must leave the very same state object in place,
    // not an equal copy. The panel also stays open, unlike after a jump that works.
    EXPECT_EQ(h.Driver().State(), before);
    EXPECT_EQ(CurrentChapter(), "1");
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::BookmarkPanel));
}

} // namespace
} // namespace Ossel
