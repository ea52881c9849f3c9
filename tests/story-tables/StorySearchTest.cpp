/*
 * Checks the search that follows the story from its entrance through every choice and reports
 * which answers lead to each chapter, ending and picture. Tables come from a fixture folder, a
 * temporary folder or memory, pass through PlotScriptLoader and go to FindWays. In the report, the
 * chapter, ending and picture lists pair an id with an index into the shared Runs. The tests also
 * pin the wording and order of the problems and the two limits, on states and on flattened lines.
 */
#include "story/reach/StorySearch.h"
#include "common/MemoryPlotScriptSource.h"
#include "common/TempDir.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/PlotScriptSource.h"

#include <gtest/gtest.h>

#include <map>

using Larkspur::Reach::FindWays;
using Larkspur::Reach::ReachReport;
using Larkspur::Reach::SearchOptions;
using namespace Larkspur::Storyboard;

namespace {

const std::string kFixtures = std::string(OSSEL_FIXTURE_DIR) + "/story-tables";

using Answers = std::vector<std::optional<std::int32_t>>;

// Follows each index into report.Runs; at() throws on a bad index, which fails the test. The map
// sorts by id, so the order of the list itself is not compared.
std::map<std::string, Answers> AnswersOf(const ReachReport& report,
                                         const std::vector<std::pair<std::string, std::size_t>>& runs)
{
    std::map<std::string, Answers> answers;
    for (const auto& [id, run] : runs) {
        answers[id] = report.Runs.at(run).Answers;
    }
    return answers;
}

// The check on Ok does not stop the helper: the search runs on whatever tables were loaded. Tests
// that make no demand on Ok call the loader themselves.
ReachReport Search(const std::string& folder, const SearchOptions& options)
{
    const auto loaded = PlotScriptLoader::Load(DirectoryPlotScriptSource(folder));
    EXPECT_TRUE(loaded.Ok());
    return FindWays(loaded.Tables, options);
}

} // namespace

TEST(StorySearch, FindsTheAnswersToEveryChapterEndingAndPicture)
{
    // 1 asks left (0) or right (1). Left raises flag 5, and a check on it leads to 4, so 5
    // is never entered; right links into 6, which only that link splices in.
    SearchOptions options;
    // Picture 3 turns up in a run, while 4 is asked for so that it ends among the problems.
    options.Pictures = {"3", "4"};
    const ReachReport report = Search(kFixtures + "/reach", options);
    EXPECT_EQ(report.Chapters, 6u);
    // The states are the entries into 1, 2, 3 and 4. Chapter 6 counts among the six chapters but
    // is never entered by itself, so it has neither a run nor a problem.
    EXPECT_EQ(report.States, 4u);
    // Chapter 1 is entered before any answer, yet its run holds the answer 0: a run goes on past
    // the chapter it is listed for.
    EXPECT_EQ(AnswersOf(report, report.ChapterRuns),
              (std::map<std::string, Answers>{{"1", {0}}, {"2", {0}}, {"3", {1}}, {"4", {0}}}));
    EXPECT_EQ(AnswersOf(report, report.EndingRuns), (std::map<std::string, Answers>{{"1", {0}}, {"2", {1}}}));
    EXPECT_EQ(AnswersOf(report, report.PictureRuns), (std::map<std::string, Answers>{{"3", {1}}}));
    // Taking the second entry relies on the order of EndingRuns, which the map comparison above
    // does not show; the check of Ending below does.
    const auto& right = report.Runs.at(report.EndingRuns.at(1).second);
    EXPECT_EQ(right.Chapters, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(right.Pictures, (std::vector<std::string>{"3"}));
    EXPECT_EQ(right.Ending, "2");
    EXPECT_EQ(report.Problems,
              (std::vector<std::string>{"Chapter #5 cannot be reached.", "Ending #3 cannot be reached.",
                                        "Picture #4 cannot be reached."}));
}

TEST(StorySearch, ACounterThatGrowsWithoutEndStopsTheSearchAtItsLimit)
{
    TempDir dir;
    // Every visit to 1 raises flag 5, which the check of 2 reads: a new state each time round.
    dir.Write("a.csv", "1,,1,1,705,again?,0\n,,1,1,1001,,0\n2,,1,1,60500,,0\n3,,1,1,2001,end,0\n");
    // Answer 0 returns to chapter 1 and answer 1 goes on to 2. The check in 2 leads to 3 whichever
    // way it falls, and 3 holds ending 1.
    dir.Write("DecisionTree/TestTree.csv", "1,1,2,,5,Again,Stop,0");
    dir.Write("PlayerResponse/Response1.csv", "0,0,a,0,0,s\n0,0,,0,0,\n0,0,,0,0,");
    dir.Write("FlagTree/FlagTree.csv", "500,3,3");
    dir.Write("IntimacyTree/IntimacyTree.csv", "1,3,3");
    dir.Write("IntimacyTree/IntimacyTrigger.csv", "8,9");
    dir.Write("Cutscene/Cutscene.csv", "1,,0,");
    SearchOptions options;
    options.MaxStates = 50;
    const ReachReport report = Search(dir.Path().string(), options);
    // The limit is met exactly: the search counts 50 states, not 51.
    EXPECT_EQ(report.States, 50u);
    ASSERT_FALSE(report.Problems.empty());
    EXPECT_EQ(report.Problems.back(),
              "The search stopped after 50 story states; what it did not visit is not in the report.");
    // What was found before the stop stays in the report: answering 1 at the first prompt already
    // reaches the ending.
    EXPECT_EQ(AnswersOf(report, report.EndingRuns), (std::map<std::string, Answers>{{"1", {1}}}));
}

TEST(StorySearch, AChapterThatCannotBePlayedOrAMissingEntranceIsAProblemNotACrash)
{
    TempDir dir;
    dir.Write("a.csv", "1,,1,1,1001,,0\n2,,1,1,,never ends,0\n");
    // The decision names only chapter 2, whose single row has no trigger to end it.
    dir.Write("DecisionTree/TestTree.csv", "1,,,2,5,,,0");
    const auto loaded = PlotScriptLoader::Load(DirectoryPlotScriptSource(dir.Path().string()));
    const ReachReport report = FindWays(loaded.Tables);
    EXPECT_EQ(report.Problems,
              (std::vector<std::string>{"Chapter #2 cannot be played: Chapter #2 is not short-circuiting."}));
    SearchOptions elsewhere;
    elsewhere.Entrance = "77";
    // The unplayable chapter is reported even though nothing can be entered, and it comes ahead of
    // the missing entrance.
    EXPECT_EQ(FindWays(loaded.Tables, elsewhere).Problems,
              (std::vector<std::string>{"Chapter #2 cannot be played: Chapter #2 is not short-circuiting.",
                                        "The entrance chapter #77 does not exist."}));
}

TEST(StorySearch, ALongChainOfChapterLinksStopsTheSearchInsteadOfFillingMemory)
{
    // Chapter i links to i + 1: flattening every chapter of the chain costs its length
    // squared in lines.
    std::string rows;
    // For i = 1 the row is "1,,1,1,92,Line,0": code 9 followed by the target 2. Chapter 1 flattens
    // into about 200 lines, chapter 2 into 199 and so on, some 20,100 in all against the limit of
    // 1000.
    for (int i = 1; i < 200; ++i) {
        rows += std::to_string(i) + ",,1,1,9" + std::to_string(i + 1) + ",Line,0\n";
    }
    rows += "200,,1,1,2001,End,0\n";
    SearchOptions options;
    options.MaxLines = 1000;
    const auto loaded = PlotScriptLoader::Load(MemorySource({{"Chapters.csv", rows}}));
    const ReachReport report = FindWays(loaded.Tables, options);
    EXPECT_EQ(report.Problems, std::vector<std::string>{"The chapters flatten into more than 1000 lines (chapter links "
                                                        "splice whole chains in): the search stops here."});
    // The line limit ends the work before any run is recorded, and no chapter is listed as
    // unreachable.
    EXPECT_TRUE(report.Runs.empty());
}

TEST(StorySearch, CounterValuesPastEveryThresholdAheadAreOneState)
{
    TempDir dir;
    // Two choices in a row may each raise flag 5; 7 checks it against 0. Raised twice or
    // once, every check ahead sees the same, so 7 is entered in two states, not three.
    dir.Write("a.csv", "1,,1,1,1001,first,0\n"
                       "2,,1,1,705,,0\n,,1,1,60000,,0\n"
                       "3,,1,1,60001,,0\n"
                       "4,,1,1,1002,second,0\n"
                       "5,,1,1,705,,0\n,,1,1,60002,,0\n"
                       "6,,1,1,60003,,0\n"
                       "7,,1,1,60500,,0\n"
                       "8,,1,1,2001,raised,0\n"
                       "9,,1,1,2002,never,0\n");
    dir.Write("DecisionTree/TestTree.csv", "1,2,3,,5,Raise,Keep,0\n2,5,6,,5,Raise,Keep,0");
    dir.Write("PlayerResponse/Response1.csv", "0,0,a,0,0,s\n0,0,,0,0,\n0,0,,0,0,");
    dir.Write("PlayerResponse/Response2.csv", "0,0,a,0,0,s\n0,0,,0,0,\n0,0,,0,0,");
    // Checks 000 to 003 lead to the same chapter on both outcomes, so they serve as plain jumps.
    // They read flag 0, the first digit of their id; only check 500 reads flag 5.
    dir.Write("FlagTree/FlagTree.csv", "000,4,4\n001,4,4\n002,7,7\n003,7,7\n500,8,9");
    dir.Write("IntimacyTree/IntimacyTree.csv", "1,3,3");
    dir.Write("IntimacyTree/IntimacyTrigger.csv", "98,99");
    dir.Write("Cutscene/Cutscene.csv", "1,,0,");
    // The count below is 1 + 2 + 2 + 4 + 2 + 1 + 1 = 13. Keeping "raised twice" apart from "raised
    // once" at chapter 7 would make it 14.
    const ReachReport report = Search(dir.Path().string(), {});
    // 1; 2 and 3; 4 raised or not; 5 and 6 from each of those; 7 raised or not; 8; 9
    EXPECT_EQ(report.States, 13u);
    // Ending 2 needs Keep both times. Three answer pairs reach ending 1, and 0, 0 is the one
    // reported.
    EXPECT_EQ(AnswersOf(report, report.EndingRuns), (std::map<std::string, Answers>{{"1", {0, 0}}, {"2", {1, 1}}}));
    EXPECT_TRUE(report.Problems.empty());
}
