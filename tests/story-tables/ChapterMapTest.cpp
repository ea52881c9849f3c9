/*
 * Checks how ChapterMap cuts CSV files into chapters at the id column and flattens a chapter when
 * it is looked up. A lookup collects lines until a trigger ends the chapter, and a link trigger
 * makes it go on in another chapter. Loading settles the ids and rejects repeated ones, while bad
 * cells, unknown links, rings and chapters without an end are reported by the lookup.
 */
#include "story/storyboard/ChapterMap.h"
#include "TableText.h"
#include "story/errors/StoryErrors.h"

#include <gtest/gtest.h>

using Larkspur::MessageType;
using Larkspur::TimeSpan;
using Larkspur::Storyboard::ChapterMap;
using Larkspur::Storyboard::Line;

namespace {

std::vector<std::string> Texts(const std::vector<Line>& lines)
{
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        texts.push_back(line.Text);
    }
    return texts;
}

// List order matters, because a file's position becomes the CsvIndex of its chapters.
ChapterMap MapOf(std::initializer_list<std::string_view> files)
{
    std::vector<Corvel::Utility::CsvSlice> views;
    for (const auto file : files) {
        views.push_back(TableText(file, ChapterMap::EXPECTED_NCOL));
    }
    return ChapterMap(std::move(views));
}

} // namespace

TEST(ChapterMap, CutsFilesIntoChaptersAtEachId)
{
    // The cells used here are the id, two waits, the trigger, the text and the message type. 2001
    // as the trigger ends a chapter, which a lookup needs in order to succeed.
    const ChapterMap map = MapOf({
        ",,1,1,,before the first id,0\n 10 ,,1,1,,ten,0\n,,1,1,2001,ten end,0\n11,,1,1,2001,eleven,0",
        "12,,1,1,2001,twelve,0",
    });
    EXPECT_EQ(map.ChapterIds(), (std::vector<std::string>{"10", "11", "12"}));
    // Rows above a file's first id belong to its first chapter; ids are trimmed.
    EXPECT_EQ(Texts(map["10"]), (std::vector<std::string>{"before the first id", "ten", "ten end"}));
    EXPECT_EQ(map.MappingOf("10").NRow, 3);
    EXPECT_EQ(map.MappingOf("12").CsvIndex, 1);
    EXPECT_EQ(Texts(map["11"]), (std::vector<std::string>{"eleven"}));
}

TEST(ChapterMap, FileWithoutIdsIsTheEmptyChapterAndAnEmptyViewEndsTheList)
{
    std::vector<Corvel::Utility::CsvSlice> views{TableText(",,1,1,2001,anonymous,0", 7), Corvel::Utility::CsvSlice{},
                                                 TableText("5,,1,1,2001,ignored,0", 7)};
    // The third view is well formed, but loading stops at the empty one before it, so id 5 is not
    // found.
    const ChapterMap map(std::move(views));
    EXPECT_EQ(map.ChapterIds(), (std::vector<std::string>{""}));
    EXPECT_FALSE(map.Contains("5"));
}

TEST(ChapterMap, RepeatedIdAcrossFilesFailsLoading)
{
    EXPECT_EQ(StoryErrorOf([] {
                  MapOf({"1,,1,1,2001,a,0", "2,,1,1,2001,b,0\n1,,1,1,2001,c,0"});
              }),
              "An item with the same key has already been added. Key: 1");
}

TEST(ChapterMap, LinkSplicesTheTargetAndIgnoresTheRest)
{
    // 9002 is a link to chapter 2: its own line a3 is kept, then reading goes on at b1, and a4 and
    // a5 are left out. 1003 is decision 3 and ends the chapter, so b3 is left out too.
    const ChapterMap map = MapOf({
        "A,,1,1,,a1,0\n,,1,1,,a2,0\n,,1,1,9002,a3,0\n,,1,1,,a4 never read,0\n,,1,1,1001,a5,0",
        "2,,1,1,,b1,0\n,,1,1,1003,b2,0\n,,1,1,,b3 after the end,0",
    });
    const auto lines = map["A"];
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"a1", "a2", "a3", "b1", "b2"}));
    ASSERT_NE(lines.back().Trigger, nullptr);
    EXPECT_EQ(lines.back().Trigger->As<Larkspur::Storyboard::DecisionTrigger>()->DecisionId, "3");
    // The chapter is kept after its first lookup; a caller changing its copy changes
    // nothing for the next caller.
    auto copy = map["A"];
    copy.front().Text = "changed";
    EXPECT_EQ(Texts(map["A"]), Texts(lines));
    EXPECT_EQ(Texts(*map.Flattened("A")), Texts(lines));
}

TEST(ChapterMap, LookupErrorsCarryTheExactMessages)
{
    // Chapter 1 links to itself, and 2 and 3 link to each other. 705 does not end chapter 4, so
    // its rows run out. Chapter 8 links to 9, whose row has no trigger; the error names 8, the
    // chapter asked for.
    const ChapterMap map = MapOf({
        "1,,1,1,9001,self,0\n"
        "2,,1,1,9003,two,0\n3,,1,1,9002,three,0\n"
        "4,,1,1,,no end,0\n,,1,1,705,still no end,0\n"
        "5,,1,1,A1,bad trigger,0\n"
        "6,,1,1,9404,unknown link,0\n"
        "7,,x,1,2001,bad wait,0\n"
        "8,,1,1,9009,to empty,0\n9",
    });
    const struct {
        const char* Chapter;
        const char* Message;
    } cases[] = {
        {"1", "Ring reference between chapters."},
        {"2", "Ring reference between chapters."},
        {"4", "Chapter #4 is not short-circuiting."},
        {"5", "Unable to parse trigger."},
        {"6", "The given key '404' was not present in the dictionary."},
        {"7", "Failed to cast \"x\" to TimeSpan"},
        {"8", "Chapter #8 is not short-circuiting."},
        {"missing", "missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Chapter);
        EXPECT_EQ(StoryErrorOf([&] { (void)map[c.Chapter]; }), c.Message);
    }
    // The messages alone do not show the exception type, so these lookups check it for three kinds
    // of failure.
    EXPECT_THROW((void)map["4"], Larkspur::KeyNotFoundError);
    EXPECT_THROW((void)map["1"], Larkspur::InvalidOperationError);
    EXPECT_THROW((void)map["missing"], Larkspur::ArgumentError);
}

TEST(ChapterMap, LineReadsWaitsTextAndSender)
{
    // Waits are in seconds, and an empty one is zero. Type 3 gives a sent message and also sets
    // Rune, while an empty type gives a received one without it.
    const ChapterMap map = MapOf({"1,note,1.5,0.25,, kept as written ,3\n,,,,8007,,\n,,2,1,2001,end,1"});
    const auto lines = map["1"];
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].WaitBeforeSend, TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(lines[0].WaitTyping, TimeSpan::FromMilliseconds(250));
    EXPECT_EQ(lines[0].Text, " kept as written ");
    EXPECT_EQ(lines[0].Trigger, nullptr);
    EXPECT_EQ(lines[0].Type, MessageType::Sent);
    EXPECT_TRUE(lines[0].Rune);
    EXPECT_EQ(lines[1].Type, MessageType::Received);
    EXPECT_FALSE(lines[1].Rune);
    EXPECT_EQ(lines[1].WaitBeforeSend, TimeSpan::Zero());
    EXPECT_EQ(lines[1].Trigger->As<Larkspur::Storyboard::CGTrigger>()->CGId, "7");
    EXPECT_EQ(lines[2].Type, MessageType::AutoSent);
}
