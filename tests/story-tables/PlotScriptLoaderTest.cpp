/*
 * Loads storyboard tables from in-memory folders and two fixture directories, then compares the
 * tables, load problems and check findings with expected values. An in-memory folder is a map from
 * path to file text, which MemorySource hands to PlotScriptLoader::Load; the checker tests pass
 * that result straight to CheckPlotScripts. FindingsOf wraps both steps and drops the errors for
 * tables a test leaves out, and ProblemsOf reduces its answer to chapter and message pairs. Lists
 * of findings are compared as whole vectors, so their order counts as much as their text.
 */
#include "story/storyboard/PlotScriptLoader.h"
#include "TableText.h"
#include "common/MemoryPlotScriptSource.h"
#include "story/storyboard/PlotScriptCheck.h"
#include "story/storyboard/PlotScriptSource.h"
#include "story/utility/DebugLog.h"

#include <gtest/gtest.h>

#include <map>

using namespace Larkspur::Storyboard;

namespace Larkspur::Storyboard {
// Googletest finds this by argument-dependent lookup, so it has to live in the namespace of
// CheckFinding and not in the unnamed one below. For a type without a printer, a failed comparison
// shows raw bytes.
void PrintTo(const CheckFinding& finding, std::ostream* out)
{
    *out << "{\"" << finding.Chapter << "\", \"" << finding.Message << "\"}";
}
} // namespace Larkspur::Storyboard

namespace {

// The explicit std::string turns the plus into a concatenation; two plain character pointers could
// not be added.
const std::string kFixtures = std::string(OSSEL_FIXTURE_DIR) + "/story-tables";

// Silences the debug log of expected load failures.
class QuietLog {
public:
    // SetSink returns the sink it replaces, so one call installs the empty sink and saves the old
    // one.
    QuietLog() : m_Previous(Corvel::Utility::DebugLog::SetSink([](auto, std::string_view) {})) {}
    ~QuietLog() { Corvel::Utility::DebugLog::SetSink(m_Previous); }

private:
    // Restored by the destructor, also when a fatal assertion leaves the test early. Nested guards
    // unwind in reverse order, so each puts back what it found.
    Corvel::Utility::DebugLog::Sink m_Previous;
};

std::map<std::string, std::string> CompleteFolder()
{
    // The byte-order mark stands in a literal of its own because a hex escape takes in each hex
    // digit that follows: joined to the row, \xBF and the chapter id 1 would be read as one
    // escape. The map sorts its paths, so the order of the entries here has no effect.
    return {
        {"Lang/b.csv", "2,,1,1,2001,two,0"},
        {"Lang/a.csv", "\xEF\xBB\xBF"
                       "1,,1,1,1001,one,0"},
        {"Lang/A.CSV", "3,,1,1,2001,upper-case extension is not a chapter file,0"},
        {"Lang/Sub/c.csv", "4,,1,1,2001,not directly in the folder,0"},
        {"Lang/PlayerResponse/Response01.csv", "0,0,Yes,0,0,No\n0,0,,0,0,"},
        {"Lang/DecisionTree/TestTree.csv", "1,2,2,,0,a,b,0"},
        {"Lang/FlagTree/FlagTree.csv", "500,1,2"},
        {"Lang/IntimacyTree/IntimacyTree.csv", "1,1,2"},
        {"Lang/IntimacyTree/IntimacyTrigger.csv", "2,1"},
        {"Lang/Cutscene/Cutscene.csv", "1,,0,"},
    };
}

} // namespace

TEST(PlotScriptLoader, LoadsEveryTableOfAFolder)
{
    const auto result = PlotScriptLoader::Load(MemorySource(CompleteFolder()), "Lang");
    EXPECT_TRUE(result.Ok());
    // Two of the four chapter-like files are skipped: A.CSV for its upper-case extension and
    // Sub/c.csv for its subfolder. Their rows have ids 3 and 4, so reading either would also show
    // up in the chapter ids below.
    EXPECT_EQ(result.ChapterFiles, (std::vector<std::string>{"a.csv", "b.csv"}));
    EXPECT_EQ(result.Tables.Chapters->ChapterIds(), (std::vector<std::string>{"1", "2"}));
    // The byte-order mark is not part of the first chapter id.
    EXPECT_TRUE(result.Tables.Chapters->Contains("1"));
    // Reply keys are the digits of the file name, leading zeros kept.
    EXPECT_EQ(result.Tables.Responses->Ids(), (std::vector<std::string>{"01"}));
    EXPECT_TRUE(result.Tables.Decisions->Contains("1"));
    // The flag row is 500,1,2: the first column is the key and the last is the chapter taken when
    // the flag is not satisfied.
    EXPECT_EQ((*result.Tables.Flags)["500"].UnsatisfiedChapterID, "2");
    EXPECT_EQ((*result.Tables.IntimacyChanges)["1"], Larkspur::Character::Sillo);
    EXPECT_TRUE(result.Tables.Cutscenes->Contains("1"));
}

TEST(PlotScriptLoader, ListsProblemsAndKeepsLoading)
{
    // Has to come before Load, because the faults planted below are logged while loading.
    QuietLog quiet;
    auto files = CompleteFolder();
    files.erase("Lang/FlagTree/FlagTree.csv");
    // The quote is opened and never closed, so the whole file is refused and chapter 2 disappears
    // with it.
    files["Lang/b.csv"] = "2,\"broken";
    files["Lang/c.csv"] = "5,,1,1,2001,after the broken file,0";
    // Reply01.csv and the existing Response01.csv both shorten to the key 01. Reply sorts before
    // Response, so the second file is the one reported as the duplicate.
    files["Lang/PlayerResponse/Reply01.csv"] = "0,0,x\n0,0,y";
    // Both rows are valid CSV but share the key 1. The fault therefore lies in the content and not
    // in the parsing, and it costs the whole table, the first row included.
    files["Lang/IntimacyTree/IntimacyTree.csv"] = "1,a,b\n1,c,d";
    const auto result = PlotScriptLoader::Load(MemorySource(files), "Lang");
    // Fatal on purpose: the lines below index the list up to 3 and would read past its end if it
    // were shorter.
    ASSERT_EQ(result.Problems.size(), 4u);
    // Problems come in loading order: chapter files, reply files, the flag table, then the
    // intimacy table.
    EXPECT_EQ(result.Problems[0].File, "b.csv");
    EXPECT_EQ(result.Problems[0].Message, "Unable to parse CSV b.csv: malformed quote on line 1.");
    EXPECT_EQ(result.Problems[1].Message, "An item with the same key has already been added. Key: 01");
    EXPECT_EQ(result.Problems[1].File, "PlayerResponse/Response01.csv");
    EXPECT_EQ(result.Problems[2].Message, "Unable to open CSV Lang/FlagTree/FlagTree.csv: missing");
    EXPECT_EQ(result.Problems[3].ProblemKind, PlotScriptProblem::Kind::ContentError);
    EXPECT_EQ(result.Problems[3].File, "IntimacyTree/IntimacyTree.csv");
    // Failed tables are empty, never missing.
    EXPECT_FALSE(result.Tables.Flags->Contains("500"));
    EXPECT_FALSE(result.Tables.Intimacies->Contains("1"));
    // The chapter file after the broken one is still read.
    EXPECT_EQ(result.Tables.Chapters->ChapterIds(), (std::vector<std::string>{"1", "5"}));
}

TEST(PlotScriptLoader, ResponseKeyKeepsOnlyDigitsOfTheStem)
{
    EXPECT_EQ(PlotScriptLoader::ResponseKey("Response007.csv"), "007");
    // Only the last extension is cut off. The stem is r1e2s3.v4, so the 4 after the first dot
    // still counts and the key is 1234.
    EXPECT_EQ(PlotScriptLoader::ResponseKey("r1e2s3.v4.csv"), "1234");
    // A stem without digits gives an empty key, not an error.
    EXPECT_EQ(PlotScriptLoader::ResponseKey("none.csv"), "");
}

TEST(PlotScriptCheck, CleanFolderHasNoProblems)
{
    const auto report = CheckPlotScripts(PlotScriptLoader::Load(DirectoryPlotScriptSource(kFixtures + "/good")));
    EXPECT_EQ(report.Chapters, 8);
    // Each problem becomes a failure of its own, so a broken fixture shows its messages and not
    // just a count.
    for (const auto& problem : report.Problems) {
        ADD_FAILURE() << problem.Chapter << ": " << problem.Message;
    }
}

TEST(PlotScriptCheck, ReportsEveryKindOfProblem)
{
    QuietLog quiet;
    const auto report = CheckPlotScripts(PlotScriptLoader::Load(DirectoryPlotScriptSource(kFixtures + "/broken")));
    // Load problems come first and carry an empty chapter, as they belong to a file; the findings
    // of the chapters follow in chapter order.
    const std::vector<CheckFinding> expected = {
        {"", "Unable to parse CSV PlayerResponse/Response8.csv: malformed quote on line 1."},
        {"", "IntimacyTree/IntimacyTrigger.csv: An item with the same key has already been added. Key: "},
        {"1", "Decision #9 has no row in DecisionTree/TestTree.csv."},
        {"2", "Failed to cast \"x\" to TimeSpan"},
        {"3", "Ring reference between chapters."},
        {"4", "Chapter #4 is not short-circuiting."},
        {"5", "Unable to parse trigger."},
        {"6", "Decision #2 has no reply file in PlayerResponse/."},
        {"7", "Decision #7 leads to chapter #99, which does not exist."},
        {"8", "Cutscene #5 has no row in Cutscene/Cutscene.csv."},
        {"9", "Chapter #9 links to chapter #77, which does not exist."},
    };
    EXPECT_EQ(report.Problems, expected);
    // Nothing leads to these; they are kept, as chapters entered by a jump are.
    std::vector<std::string> unreached;
    for (const auto& warning : report.Warnings) {
        // The full sentence is rebuilt from the warning's own chapter, so warnings of other kinds
        // are passed over and a change in the wording leaves the list empty.
        if (warning.Message ==
            "Chapter #" + warning.Chapter + " is never reached: no chapter, branch or check leads to it.") {
            unreached.push_back(warning.Chapter);
        }
    }
    // Chapters that already have an error, such as 2 with its failed cast, are still examined for
    // reachability.
    EXPECT_EQ(unreached, (std::vector<std::string>{"2", "4", "5", "6", "7", "8", "9"}));
}

namespace {

struct Findings {
    int Chapters = 0;
    std::vector<CheckFinding> Problems;
    std::vector<CheckFinding> Warnings;
};

// The findings of an in-memory folder, without the tables it leaves out on purpose.
Findings FindingsOf(const std::map<std::string, std::string>& files, const CheckOptions& options = {})
{
    // Tables missing from the map are logged as load failures too, so even a test of a sound
    // folder needs this.
    QuietLog quiet;
    const auto report = CheckPlotScripts(PlotScriptLoader::Load(MemorySource(files)), options);
    Findings findings;
    findings.Chapters = report.Chapters;
    for (const auto& problem : report.Problems) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. As a result no test built on this helper can notice a missing table;
        // LoadsEveryTableOfAFolder and ListsProblemsAndKeepsLoading cover that with the loader's
        // own result.
        if (problem.Message.rfind("Unable to open CSV", 0) != 0) {
            findings.Problems.push_back(problem);
        }
    }
    // Warnings are handed on unfiltered.
    findings.Warnings = report.Warnings;
    return findings;
}

// The problems of a folder, as (chapter, message) pairs.
std::vector<std::pair<std::string, std::string>> ProblemsOf(const std::map<std::string, std::string>& files,
                                                            int* chapters = nullptr)
{
    // Runs with default options and drops the warnings, so a test that cares about unreached
    // chapters or pictures has to call FindingsOf.
    const Findings findings = FindingsOf(files);
    // The chapter count is optional; null means the caller does not want it.
    if (chapters != nullptr) {
        *chapters = findings.Chapters;
    }
    std::vector<std::pair<std::string, std::string>> problems;
    for (const auto& problem : findings.Problems) {
        problems.emplace_back(problem.Chapter, problem.Message);
    }
    return problems;
}

} // namespace

TEST(PlotScriptCheck, ATableThatCannotBeBuiltIsOneErrorAndLeftOutOfTheLookups)
{
    // Each case spoils one file that chapters depend on and expects that single error. In the
    // first, row 3 of the decision table leads to chapter 9, which the folder lacks, yet no second
    // error appears because the repeated key 1 removes the whole table from the lookups. In the
    // last, chapter 2 is lost with b.csv, and the default of decision 1 that leads to it is not
    // reported either.
    const struct {
        const char* Name;
        std::map<std::string, std::string> Files;
        std::vector<CheckFinding> Problems;
    } cases[] = {
        {"decision table with a repeated key",
         {{"a.csv", "1,,0,0,1001,one,0\n2,,0,0,1002,two,0\n3,,0,0,1003,three,0\n"},
          {"DecisionTree/TestTree.csv", "1,,,2,5,,,0\n2,,,3,5,,,0\n3,,,9,5,,,0\n1,,,2,5,,,0"}},
         {{"", "DecisionTree/TestTree.csv: An item with the same key has already been added. Key: 1"}}},
        {"flag table that is not CSV",
         {{"a.csv", "1,,0,0,61500,one,0\n2,,0,0,61500,two,0\n"}, {"FlagTree/FlagTree.csv", "5\"00,1,2"}},
         {{"", "Unable to parse CSV FlagTree/FlagTree.csv: malformed quote on line 1."}}},
        {"reply file that is not CSV",
         {{"a.csv", "1,,0,0,1001,one,0\n2,,0,0,2001,two,0\n"},
          {"DecisionTree/TestTree.csv", "1,2,,,5,Go,,0"},
          {"PlayerResponse/Response1.csv", "a\"b,c"}},
         {{"", "Unable to parse CSV PlayerResponse/Response1.csv: malformed quote on line 1."}}},
        {"chapter file that is not CSV, holding the chapters others lead to",
         {{"a.csv", "1,,0,0,1001,one,0\n"},
          {"b.csv", "2,,0,0,2001,t\"wo,0\n"},
          {"DecisionTree/TestTree.csv", "1,,,2,5,,,0"}},
         {{"", "Unable to parse CSV b.csv: malformed quote on line 1."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Findings findings = FindingsOf(c.Files);
        EXPECT_EQ(findings.Problems, c.Problems);
        // Other warnings are allowed here. A chapter must not be called unreached when the file
        // that could lead to it was not read.
        for (const auto& warning : findings.Warnings) {
            EXPECT_EQ(warning.Message.find("is never reached"), std::string::npos) << warning.Message;
        }
    }
}

TEST(PlotScriptCheck, AFaultIsReportedOnceWithTheChapterWhoseRowsHoldIt)
{
    // A trigger of 9 followed by a number links to that chapter: 92 leads to 2 and 9125 to 125.
    // Linked rows become part of the chapter that links to them, so the faults of 3 and 5 could
    // surface again under 1, 2 and 4.
    const std::map<std::string, std::string> files = {
        // 1 and 2 link into 3, whose link goes nowhere; 4 links into 5, which never ends.
        {"a.csv", "1,,0,0,92,one,0\n2,,0,0,93,two,0\n3,,0,0,9125,three,0\n"
                  "4,,0,0,95,four,0\n5,,0,0,,five,0\n"},
    };
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"3", "Chapter #3 links to chapter #125, which does not exist."},
        {"5", "Chapter #5 is not short-circuiting."},
    };
    EXPECT_EQ(ProblemsOf(files), expected);
}

TEST(PlotScriptCheck, WarnsOfWhatIsWrittenAndNeverReadAndOfWhatNoChapterUses)
{
    // The story runs from 1 through the check of flag 5 to 2 or 3, and on to 4, which ends.
    // Chapter 9 stays unreached although an intimacy row names it, because no line runs that
    // check. Trigger 704 changes flag 4, 61500 checks flag 5 through row 500, and 83 shows picture
    // 3.
    const std::map<std::string, std::string> files = {
        // Flag 4 is raised and never checked; flag 6 is checked and never changed; flag 5
        // both; the check of flag 7 leads to one chapter either way, a jump that reads nothing.
        {"a.csv", "1,,0,0,704,one,0\n,,0,0,705,,0\n,,0,0,83,a picture,0\n,,0,0,61500,,0\n"
                  "2,,0,0,61600,two,0\n"
                  "3,,0,0,1003,three,0\n"
                  "4,,0,0,C1,four,0\n,,0,0,2001,,0\n"
                  "9,,0,0,61700,nine,0\n"},
        {"FlagTree/FlagTree.csv", "500,2,3\n600,3,4\n700,4,4"},
        // Decision 7 is used by no chapter; the reply file of 8 belongs to no decision.
        {"DecisionTree/TestTree.csv", "3,4,,,5,Go,,0\n7,4,,,5,Go,,0"},
        {"PlayerResponse/Response3.csv", "0,0,Go,0,0,\n0,0,,0,0,"},
        {"PlayerResponse/Response7.csv", "0,0,Go,0,0,\n0,0,,0,0,"},
        {"PlayerResponse/Response8.csv", "0,0,Go,0,0,\n0,0,,0,0,"},
        // Tables that are missing are left out of the lookups, and so of the chapters never reached.
        {"IntimacyTree/IntimacyTree.csv", "1,9,9"},
        {"IntimacyTree/IntimacyTrigger.csv", "1,"},
        // Cutscene 2 is used by no chapter.
        {"Cutscene/Cutscene.csv", "1,,0,\n2,,0,"},
    };
    // The option lists the pictures the game has. Picture 3 is shown by trigger 83, which leaves
    // picture 1 as the unused one.
    const Findings findings = FindingsOf(files, CheckOptions{{"1", "3"}});
    EXPECT_EQ(findings.Problems, std::vector<CheckFinding>{});
    // Flag warnings name the chapter whose line changes or checks the flag. Unused decisions,
    // reply files, cutscenes and pictures belong to no chapter and leave it empty. Decision 7 is
    // reported once, without a further warning for its reply file.
    const std::vector<CheckFinding> expected = {
        {"9", "Chapter #9 is never reached: no chapter, branch or check leads to it."},
        {"1", "Flag #4 is changed but no check reads it."},
        {"2", "Flag #6 is checked but no line changes it."},
        {"", "Decision #7 is used by no chapter."},
        {"", "PlayerResponse/Response8.csv is the reply file of decision #8, which has no row in "
             "DecisionTree/TestTree.csv."},
        {"", "Cutscene #2 is used by no chapter."},
        {"", "Picture #1 is shown by no line."},
    };
    EXPECT_EQ(findings.Warnings, expected);
}

TEST(PlotScriptCheck, AnEngineMessageNamesTheDecisionOrCutsceneItCameFrom)
{
    const std::map<std::string, std::string> files = {
        {"a.csv", "1,,0,0,C4,one,0\n,,0,0,1003,,0\n2,,0,0,2001,two,0\n"},
        {"DecisionTree/TestTree.csv", "3,2,,,5,Go,,0"},
        // One row: the reply file lacks its two delay rows.
        {"PlayerResponse/Response3.csv", "0,0,Go,0,0,"},
        {"Cutscene/Cutscene.csv", "4,,x,"},
    };
    // Both errors belong to chapter 1: the failing cutscene on its first line does not keep the
    // decision on its second from being checked. The prefix is needed because neither engine
    // message says which table row it came from.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"1", "Cutscene #4: Failed to cast \"x\" to Int32"},
        {"1", "Decision #3: Specified argument was out of the range of valid values. (Parameter 'row')"},
    };
    EXPECT_EQ(ProblemsOf(files), expected);
}

TEST(PlotScriptCheck, APictureTheGameDoesNotHaveIsAWarning)
{
    // Trigger 813 is picture 13, the digits after the 8, while the option lists picture 1 alone.
    // One line thus gives two warnings: 1 is unused and 13 is unknown.
    const Findings findings = FindingsOf({{"a.csv", "1,,0,0,813,one,0\n,,0,0,2001,,0\n"}}, CheckOptions{{"1"}});
    const std::vector<CheckFinding> expected = {
        {"", "Picture #1 is shown by no line."},
        {"1", "Picture #13 is not one of the game's pictures."},
    };
    EXPECT_EQ(findings.Warnings, expected);
}

TEST(PlotScriptCheck, WaitsAndTypingTimesOutsideTheirRangeAreErrors)
{
    // The third column is the wait before sending and the fourth the typing time. The limit is 365
    // days of 86400 seconds, 31536000 in all, and it is inclusive: chapter 5 sits on both ends and
    // passes, while chapter 4 is one second beyond.
    const std::map<std::string, std::string> files = {
        {"a.csv", "1,,0,0,1001,one,0\n"
                  "2,,900000000000,1,2001,two,0\n"
                  "3,,1,-9e11,2001,three,0\n"
                  "4,,-31536001,1,2001,four,0\n"
                  "5,,31536000,-31536000,2001,a year either way is allowed,0\n"
                  "6,,0,0,1006,six,0\n"},
        {"DecisionTree/TestTree.csv", "1,,,2,0,,,0\n6,,,3,9e11,,,0"},
    };
    // Messages quote the text as written, so -9e11 is not rewritten as a plain number. The wait of
    // a decision is reported under the chapter that asks it.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"2", "The wait before send \"900000000000\" is outside -31536000 to 31536000 seconds."},
        {"3", "The typing time \"-9e11\" is outside -31536000 to 31536000 seconds."},
        {"4", "The wait before send \"-31536001\" is outside -31536000 to 31536000 seconds."},
        {"6", "Decision #6's wait until the default \"9e11\" is outside -31536000 to 31536000 seconds."},
    };
    EXPECT_EQ(ProblemsOf(files), expected);
}

TEST(PlotScriptCheck, ChaptersThatReEnterEachOtherWithoutAWaitAreErrors)
{
    // Decisions 3 and 8 both lead back to their own chapter with 0 in the fifth column; their rows
    // otherwise differ in the last one, where the 1 of decision 8 keeps it from being a ring.
    const std::map<std::string, std::string> files = {
        // 1 -> flag check -> 2 -> intimacy check -> 1, all at one instant.
        {"a.csv", "1,,0,0,61500,one,0\n"
                  "2,,0,0,51,two,0\n"
                  // A decision whose default comes at once leads back to its own chapter.
                  "3,,0,0,1003,three,0\n"
                  // The same ring with a wait (and typing time) in it is a story that goes on.
                  "4,,5,1,61600,four,0\n"
                  // Waits, but no typing time: skip mode would hang.
                  "5,,5,0,61700,five,0\n"
                  // Through a link: 6 -> 7 -> check -> 6, so 6 flattened re-enters itself.
                  "6,,0,0,97,six,0\n"
                  "7,,0,0,61800,seven,0\n"
                  // A default after a wait is not a ring.
                  "8,,0,0,1008,eight,0\n"},
        {"DecisionTree/TestTree.csv", "3,,,3,0,,,0\n8,,,8,0,,,1"},
        {"FlagTree/FlagTree.csv", "500,2,2\n600,4,4\n700,5,5\n800,6,6"},
        {"IntimacyTree/IntimacyTree.csv", "1,1,1"},
    };
    // Rings without a wait come first and those found for skip mode after them, which is why 5
    // follows 6. A ring of several chapters is one finding, filed under its first chapter and
    // naming the others.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"1", "Chapters #1 and #2 re-enter each other at one instant without a wait."},
        {"3", "Chapter #3 re-enters itself at one instant without a wait."},
        {"6", "Chapter #6 re-enters itself at one instant without a wait."},
        {"5", "Chapter #5 re-enters itself at one instant without a typing time (in skip mode)."},
    };
    EXPECT_EQ(ProblemsOf(files), expected);
}

TEST(PlotScriptCheck, ChecksALongChainOfLinkedChaptersOnce)
{
    // Flattened from each of its chapters, this chain holds billions of lines.
    constexpr int kChapters = 20000;
    std::string chain;
    // Row 1 becomes 1,,1,1,92,line,0 and links to chapter 2. The loop stops one short, since a
    // link from the last chapter would lead to 20001, which does not exist.
    for (int i = 1; i < kChapters; ++i) {
        chain += std::to_string(i) + ",,1,1,9" + std::to_string(i + 1) + ",line,0\n";
    }
    chain += std::to_string(kChapters) + ",,0,0,2001,the end,0\n";
    int chapters = 0;
    EXPECT_EQ(ProblemsOf({{"a.csv", chain}}, &chapters), (std::vector<std::pair<std::string, std::string>>{}));
    // An empty problem list alone would also fit a file that gave no chapters; the count shows
    // that the whole chain was read.
    EXPECT_EQ(chapters, kChapters);
}
