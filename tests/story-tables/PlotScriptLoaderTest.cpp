#include "story/storyboard/PlotScriptLoader.h"
#include "TableText.h"
#include "story/storyboard/PlotScriptCheck.h"
#include "story/storyboard/PlotScriptSource.h"
#include "story/utility/DebugLog.h"

#include <gtest/gtest.h>

#include <map>

using namespace Larkspur::Storyboard;

namespace {

const std::string kFixtures = std::string(OSSEL_FIXTURE_DIR) + "/story-tables";

// An in-memory folder: path -> bytes.
class MemorySource : public PlotScriptSource {
public:
    explicit MemorySource(std::map<std::string, std::string> files) : m_Files(std::move(files)) {}

    bool IsDirectory(const std::string& folder) const override
    {
        for (const auto& [path, bytes] : m_Files) {
            if (path.rfind(folder + "/", 0) == 0) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> ListCsv(const std::string& folder) const override
    {
        std::vector<std::string> names;
        const std::string prefix = folder.empty() ? "" : folder + "/";
        for (const auto& [path, bytes] : m_Files) {
            const std::string rest = path.substr(0, prefix.size()) == prefix ? path.substr(prefix.size()) : "";
            if (!rest.empty() && rest.find('/') == std::string::npos && rest.size() > 4 &&
                rest.compare(rest.size() - 4, 4, ".csv") == 0) {
                names.push_back(rest);
            }
        }
        return names;
    }
    bool TryRead(const std::string& path, std::string& bytes, std::string& error) const override
    {
        const auto found = m_Files.find(path);
        if (found == m_Files.end()) {
            error = "Unable to open CSV " + path + ": missing";
            return false;
        }
        bytes = found->second;
        return true;
    }

private:
    std::map<std::string, std::string> m_Files;
};

// Silences the debug log of expected load failures.
class QuietLog {
public:
    QuietLog() : m_Previous(Corvel::Utility::DebugLog::SetSink([](auto, std::string_view) {})) {}
    ~QuietLog() { Corvel::Utility::DebugLog::SetSink(m_Previous); }

private:
    Corvel::Utility::DebugLog::Sink m_Previous;
};

std::map<std::string, std::string> CompleteFolder()
{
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
    EXPECT_EQ(result.ChapterFiles, (std::vector<std::string>{"a.csv", "b.csv"}));
    EXPECT_EQ(result.Tables.Chapters->ChapterIds(), (std::vector<std::string>{"1", "2"}));
    // The byte-order mark is not part of the first chapter id.
    EXPECT_TRUE(result.Tables.Chapters->Contains("1"));
    // Reply keys are the digits of the file name, leading zeros kept.
    EXPECT_EQ(result.Tables.Responses->Ids(), (std::vector<std::string>{"01"}));
    EXPECT_TRUE(result.Tables.Decisions->Contains("1"));
    EXPECT_EQ((*result.Tables.Flags)["500"].UnsatisfiedChapterID, "2");
    EXPECT_EQ((*result.Tables.IntimacyChanges)["1"], Larkspur::Character::Sillo);
    EXPECT_TRUE(result.Tables.Cutscenes->Contains("1"));
}

TEST(PlotScriptLoader, ListsProblemsAndKeepsLoading)
{
    QuietLog quiet;
    auto files = CompleteFolder();
    files.erase("Lang/FlagTree/FlagTree.csv");
    files["Lang/b.csv"] = "2,\"broken";
    files["Lang/PlayerResponse/Reply01.csv"] = "0,0,x\n0,0,y";
    files["Lang/IntimacyTree/IntimacyTree.csv"] = "1,a,b\n1,c,d";
    const auto result = PlotScriptLoader::Load(MemorySource(files), "Lang");
    ASSERT_EQ(result.Problems.size(), 4u);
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
    EXPECT_EQ(result.Tables.Chapters->ChapterIds(), (std::vector<std::string>{"1"}));
}

TEST(PlotScriptLoader, ResponseKeyKeepsOnlyDigitsOfTheStem)
{
    EXPECT_EQ(PlotScriptLoader::ResponseKey("Response007.csv"), "007");
    EXPECT_EQ(PlotScriptLoader::ResponseKey("r1e2s3.v4.csv"), "1234");
    EXPECT_EQ(PlotScriptLoader::ResponseKey("none.csv"), "");
}

TEST(PlotScriptCheck, CleanFolderHasNoProblems)
{
    const auto report = CheckPlotScripts(PlotScriptLoader::Load(DirectoryPlotScriptSource(kFixtures + "/good")));
    EXPECT_EQ(report.Chapters, 8);
    for (const auto& problem : report.Problems) {
        ADD_FAILURE() << problem.Chapter << ": " << problem.Error;
    }
}

TEST(PlotScriptCheck, ReportsEveryKindOfProblem)
{
    QuietLog quiet;
    const auto report = CheckPlotScripts(PlotScriptLoader::Load(DirectoryPlotScriptSource(kFixtures + "/broken")));
    const std::vector<std::pair<std::string, std::string>> expected = {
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
        {"9", "The given key '77' was not present in the dictionary."},
    };
    ASSERT_GE(report.Problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(report.Problems[i].Chapter, expected[i].first);
        EXPECT_EQ(report.Problems[i].Error, expected[i].second);
    }
    std::vector<std::string> unreached;
    for (std::size_t i = expected.size(); i < report.Problems.size(); ++i) {
        unreached.push_back(report.Problems[i].Chapter);
        EXPECT_EQ(report.Problems[i].Error, "Chapter #" + report.Problems[i].Chapter +
                                                " is never reached: no chapter, branch or check leads to it.");
    }
    EXPECT_EQ(unreached, (std::vector<std::string>{"2", "4", "5", "6", "7", "8", "9"}));
}

namespace {

// The problems of a folder other than the chapters nothing leads to and the tables it leaves out.
std::vector<std::pair<std::string, std::string>> ProblemsOf(const std::map<std::string, std::string>& files,
                                                            int* chapters = nullptr)
{
    QuietLog quiet;
    const auto report = CheckPlotScripts(PlotScriptLoader::Load(MemorySource(files)));
    if (chapters != nullptr) {
        *chapters = report.Chapters;
    }
    std::vector<std::pair<std::string, std::string>> problems;
    for (const auto& problem : report.Problems) {
        if (problem.Error.find("is never reached") == std::string::npos &&
            problem.Error.rfind("Unable to open CSV", 0) != 0) {
            problems.emplace_back(problem.Chapter, problem.Error);
        }
    }
    return problems;
}

} // namespace

TEST(PlotScriptCheck, WaitsAndTypingTimesOutsideTheirRangeAreErrors)
{
    const std::map<std::string, std::string> files = {
        {"a.csv", "1,,0,0,1001,one,0\n"
                  "2,,900000000000,1,2001,two,0\n"
                  "3,,1,-9e11,2001,three,0\n"
                  "4,,-31536001,1,2001,four,0\n"
                  "5,,31536000,-31536000,2001,a year either way is allowed,0\n"
                  "6,,0,0,1006,six,0\n"},
        {"DecisionTree/TestTree.csv", "1,,,2,0,,,0\n6,,,3,9e11,,,0"},
    };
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
    for (int i = 1; i < kChapters; ++i) {
        chain += std::to_string(i) + ",,1,1,9" + std::to_string(i + 1) + ",line,0\n";
    }
    chain += std::to_string(kChapters) + ",,0,0,2001,the end,0\n";
    int chapters = 0;
    EXPECT_EQ(ProblemsOf({{"a.csv", chain}}, &chapters), (std::vector<std::pair<std::string, std::string>>{}));
    EXPECT_EQ(chapters, kChapters);
}
