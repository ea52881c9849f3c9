/*
 * Checks the storyboard lookup tables that are built from CSV text, from replies and decisions to
 * cutscenes and sounds. The tests turn literal rows into a view with TableText, construct a map,
 * then compare what its lookups return or raise. Decisions need a second table, because a branch
 * takes its reply from a ResponseMap handed to the constructor. Repeated keys are expected to fail
 * at construction, while bad cells and absent replies fail when the id is looked up.
 */
#include "TableText.h"
#include "story/errors/StoryErrors.h"
#include "story/storyboard/ControlMap.h"
#include "story/storyboard/CutsceneMap.h"
#include "story/storyboard/DecisionMap.h"
#include "story/storyboard/FlagMap.h"
#include "story/storyboard/IntimacyChangeMap.h"
#include "story/storyboard/IntimacyMap.h"
#include "story/storyboard/ResponseMap.h"
#include "story/storyboard/SoundMap.h"

#include <gtest/gtest.h>

using namespace Larkspur::Storyboard;
using Larkspur::Character;
using Larkspur::TimeSpan;

namespace {

// Six columns make two groups of three, so a file built here can hold replies for both branches of
// a decision, as elements 0 and 1.
std::shared_ptr<const ResponseMap> Replies(std::initializer_list<std::pair<std::string, std::string_view>> files)
{
    std::map<std::string, Corvel::Utility::CsvSlice> views;
    for (const auto& [id, text] : files) {
        views.emplace(id, TableText(text, 6));
    }
    return std::make_shared<const ResponseMap>(std::move(views));
}

} // namespace

TEST(Response, CutsTypingIntoTimedPieces)
{
    // Column 0 is the pause after a segment and column 2 its text. Column 1 changes meaning by
    // row: wait before input, wait after input, wait before the response. In the second case the
    // 500 closes the piece One, while Tw and o have no pause between them and join into Two.
    // Two-row groups leave the third delay at zero.
    const struct {
        const char* Name;
        const char* Group;
        std::vector<std::pair<std::string, std::int64_t>> Inputs; // segment, wait in ms
        std::int64_t Before, After, BeforeResponse;
    } cases[] = {
        {"no pause anywhere is one piece", "0,10,He\n0,20,ll\n0,30,o", {{"Hello", 0}}, 10, 20, 30},
        {"a pause ends a piece", "500,1,One\n0,2,Tw\n0,3,o", {{"One", 500}, {"Two", 0}}, 1, 2, 3},
        {"pause on the last row", "0,0,a\n250,0,b", {{"ab", 250}}, 0, 0, 0},
        {"empty segments leave nothing over", "100,0,x\n0,0,", {{"x", 100}}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Response response(TableText(c.Group, 3));
        ASSERT_EQ(response.Inputs.size(), c.Inputs.size());
        for (std::size_t i = 0; i < c.Inputs.size(); ++i) {
            EXPECT_EQ(response.Inputs[i].Segment, c.Inputs[i].first);
            EXPECT_EQ(response.Inputs[i].WaitAfterTyping, TimeSpan::FromMilliseconds(c.Inputs[i].second));
        }
        EXPECT_EQ(response.Delays.WaitBeforeInput, TimeSpan::FromMilliseconds(c.Before));
        EXPECT_EQ(response.Delays.WaitAfterInput, TimeSpan::FromMilliseconds(c.After));
        EXPECT_EQ(response.Delays.WaitBeforeResponse, TimeSpan::FromMilliseconds(c.BeforeResponse));
    }
    EXPECT_EQ(Response(TableText("500,1,One\n0,2,Tw\n0,3,o", 3)).Text(), "OneTwo");
    // Four columns are refused as a response group. The next check shows that a second row is
    // required, although the cases above do without a third.
    EXPECT_EQ(StoryErrorOf([] { Response(TableText("0,0,a,b\n0,0,c,d", 4)); }), "slice");
    EXPECT_THROW(Response(TableText("0,0,only one row", 3)), Larkspur::ArgumentOutOfRangeError);
}

TEST(ResponseMap, GivesOneResponsePerThreeColumnGroup)
{
    const auto replies = Replies({{"7", "0,0,Yes,0,0,No\n0,0,!,0,0,?"}});
    const auto responses = (*replies)["7"];
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[0].Text(), "Yes!");
    EXPECT_EQ(responses[1].Text(), "No?");
    EXPECT_EQ(StoryErrorOf([&] { (void)(*replies)["8"]; }), "8");
}

TEST(DecisionMap, BuildsBranchesFromPresentColumns)
{
    const auto replies = Replies({{"1", "0,0,Yes,0,0,No\n0,0,,0,0,"}, {"2", "0,0,A,0,0,B\n0,0,,0,0,"}});
    // Columns are the id, the two branch chapters, the default chapter, seconds until the default,
    // the two branch texts and seconds before the prompt. A cell with just a space counts as
    // absent, so row 2 gets one branch although its first text is filled.
    const DecisionMap map(TableText("1,10,11,12,54.9,Go,Stay,2\n"
                                    "2, ,21,,60,unused,Only,0\n"
                                    "3,,,  ,0,,,0\n",
                                    8),
                          replies);
    const Decision both = map["1"];
    ASSERT_EQ(both.Branches.size(), 2u);
    EXPECT_EQ(both.Branches[0].Text, "Go");
    EXPECT_EQ(both.Branches[0].ChapterId, "10");
    EXPECT_EQ(both.Branches[0].Response.Text(), "Yes");
    EXPECT_EQ(both.Branches[1].Response.Text(), "No");
    EXPECT_EQ(both.DefaultChapterId, "12");
    EXPECT_EQ(both.WaitTilDefault, TimeSpan::FromMilliseconds(54900));
    EXPECT_EQ(both.WaitBeforePromt, TimeSpan::FromSeconds(2));

    // Only column 2: one branch at position 0 with reply element 1.
    const Decision second = map["2"];
    ASSERT_EQ(second.Branches.size(), 1u);
    EXPECT_EQ(second.Branches[0].ChapterId, "21");
    EXPECT_EQ(second.Branches[0].Text, "Only");
    EXPECT_EQ(second.Branches[0].Response.Text(), "B");
    EXPECT_FALSE(second.DefaultChapterId.has_value());

    // No branches: the reply table is not consulted.
    EXPECT_TRUE(map["3"].Branches.empty());
    EXPECT_EQ(StoryErrorOf([&] { (void)map["9"]; }), "The given key '9' was not present in the dictionary.");
    EXPECT_EQ(map.Ids(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(DecisionMap, MissingOrShortRepliesRaiseAtLookup)
{
    // A reply file narrower than two groups has no reply for the second branch.
    std::map<std::string, Corvel::Utility::CsvSlice> narrow{{"1", TableText("0,0,x\n0,0,y", 3)}};
    // Construction succeeds although neither row can be resolved. Row 2 has no reply file, so its
    // lookup reports that id; row 1 has two branches and asks for reply element 1 of a list with
    // one element.
    const DecisionMap map(TableText("1,10,11,,0,a,b,0\n2,10,,,0,a,,0", 8),
                          std::make_shared<const ResponseMap>(std::move(narrow)));
    EXPECT_EQ(StoryErrorOf([&] { (void)map["2"]; }), "2");
    EXPECT_THROW((void)map["1"], Larkspur::ArgumentOutOfRangeError);
    // Built decisions are kept, failed ones are not: the second lookup fails the same way.
    EXPECT_EQ(StoryErrorOf([&] { (void)map.Shared("2"); }), "2");
    EXPECT_THROW((void)map.Shared("1"), Larkspur::ArgumentOutOfRangeError);
}

TEST(KeyedTables, RepeatedKeysFailConstruction)
{
    const std::string duplicate = "An item with the same key has already been added. Key: ";
    EXPECT_EQ(StoryErrorOf([] { DecisionMap(TableText("1\n1", 8), nullptr); }), duplicate + "1");
    // An empty key is a key like others: the second and third rows collide on it, and the message
    // ends with nothing after the colon.
    EXPECT_EQ(StoryErrorOf([] { FlagMap(TableText("500,1,2\n,3,4\n,5,6", 3)); }), duplicate);
    EXPECT_EQ(StoryErrorOf([] { IntimacyMap(TableText("1,a,b\n1,c,d", 3)); }), duplicate + "1");
    // Both columns feed one set of keys, so the 2 in column 0 of the first row collides with the 2
    // in column 1 of the second.
    EXPECT_EQ(StoryErrorOf([] { IntimacyChangeMap(TableText("2,3\n4,2", 2)); }), duplicate + "2");
    EXPECT_EQ(StoryErrorOf([] { IntimacyChangeMap(TableText("2,\n3,", 2)); }), duplicate);
    EXPECT_EQ(StoryErrorOf([] { CutsceneMap(TableText("1,,0,\n1,,0,", 4)); }), duplicate + "1");
    // Keyed by column 0 as written: " 1" and "1" are different keys.
    EXPECT_NO_THROW(FlagMap(TableText(" 1,a,b\n1,c,d", 3)));
}

TEST(KeyedTables, LookupsReadTheirColumns)
{
    const FlagMap flags(TableText("500,7,8\n012,9,10", 3));
    EXPECT_EQ(flags["500"].SatisfiedChapterID, "7");
    EXPECT_EQ(flags["500"].UnsatisfiedChapterID, "8");
    EXPECT_EQ(flags["012"].SatisfiedChapterID, "9");
    EXPECT_THROW((void)flags["12"], Larkspur::KeyNotFoundError);

    const IntimacyMap intimacy(TableText("1,brannoc,sillo", 3));
    EXPECT_EQ(intimacy["1"].BrannocChapter, "brannoc");
    EXPECT_EQ(intimacy["1"].SilloChapter, "sillo");
    EXPECT_THROW((void)intimacy["2"], Larkspur::KeyNotFoundError);

    // The column an id stands in decides the character: column 0 gives Brannoc, column 1 Sillo. An
    // id in neither gives None instead of an exception.
    const IntimacyChangeMap changes(TableText("10,20\n11,21", 2));
    EXPECT_EQ(changes["11"], Character::Brannoc);
    EXPECT_EQ(changes["20"], Character::Sillo);
    EXPECT_EQ(changes["99"], Character::None);
}

TEST(CutsceneMap, GroupsRowsIntoPerformances)
{
    // A row without an id continues the list above it, so the first three rows belong to 1. Column
    // 2 is the count before the next performance and column 3 the trigger: 4002 becomes a BGM
    // trigger with id 2, an empty cell a null trigger.
    const CutsceneMap map(TableText("1,,3,4002\n,,0,\n,,5,\n2,,1,", 4));
    const auto performances = map["1"];
    ASSERT_EQ(performances.size(), 3u);
    EXPECT_EQ(performances[0].CountBeforeNext, 3);
    EXPECT_EQ(performances[0].Trigger->As<BgmTrigger>()->BgmId, "2");
    EXPECT_EQ(performances[1].Trigger, nullptr);
    EXPECT_EQ(performances[2].CountBeforeNext, 5);
    EXPECT_EQ(map["2"].size(), 1u);
    EXPECT_THROW((void)map["3"], Larkspur::KeyNotFoundError);

    // Bad cells do not stop construction; both groups report their own error at lookup.
    const CutsceneMap broken(TableText("1,,x,\n2,,0,A", 4));
    EXPECT_EQ(StoryErrorOf([&] { (void)broken["1"]; }), "Failed to cast \"x\" to Int32");
    EXPECT_EQ(StoryErrorOf([&] { (void)broken["2"]; }), "Unable to parse trigger.");
    EXPECT_FALSE(CutsceneMap(Corvel::Utility::CsvSlice{}).Contains(""));
}

TEST(ControlMap, EveryStepCarriesTheClipOfTheGroupsFirstRow)
{
    // Column 2 is the clip, column 3 the time in seconds, column 4 the trigger. The name other in
    // the second row is ignored, and abc as a time goes unnoticed until group 2 is looked up.
    const ControlMap map(TableText("1,,intro,0.5,4001\n,,other,2,\n2,,x,abc,", 5));
    const auto steps = map["1"];
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].ClipID, "intro");
    EXPECT_EQ(steps[1].ClipID, "intro");
    EXPECT_FLOAT_EQ(steps[0].TriggerTime, 0.5f);
    EXPECT_FLOAT_EQ(steps[1].TriggerTime, 2.0f);
    EXPECT_EQ(steps[0].Trigger->As<BgmTrigger>()->BgmId, "1");
    EXPECT_THROW((void)map["2"], Larkspur::FormatError);
}

TEST(SoundMap, FindsTrackAndClipTimes)
{
    const SoundMap map(TableText("7,Theme_A,loop,1.5,30\n,,intro,0,1.5\n8,Plain,,x,y", 5));
    const ClipInfo loop = map.Get("7", "loop");
    EXPECT_EQ(loop.TrackName, "theme_a");
    EXPECT_FLOAT_EQ(loop.StartTime, 1.5f);
    EXPECT_FLOAT_EQ(loop.EndTime, 30.0f);
    const ClipInfo intro = map.Get("7", "intro");
    EXPECT_FLOAT_EQ(intro.EndTime, 1.5f);
    // An empty and an unknown clip name both give the track with zero times, whereas an unknown
    // track id raises.
    for (const char* clip : {"", "missing"}) {
        const ClipInfo none = map.Get("7", clip);
        EXPECT_EQ(none.TrackName, "theme_a");
        EXPECT_EQ(none.StartTime, 0.0f);
        EXPECT_EQ(none.EndTime, 0.0f);
    }
    // Row 8 has x and y where times belong, yet a lookup without a clip name returns the track.
    EXPECT_EQ(map.Get("8", "").TrackName, "plain");
    EXPECT_THROW((void)map.Get("9", ""), Larkspur::KeyNotFoundError);
}
