#include "TableText.h"
#include "story/storyboard/PlotScriptCheck.h"
#include "story/storyboard/PlotScriptLoader.h"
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
        {"Lang/a.csv", "\xEF\xBB\xBF" "1,,1,1,1001,one,0"},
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
    EXPECT_EQ(result.Problems[0].Message, "Unable to parse CSV b.csv: malformed quote.");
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
        {"", "Unable to parse CSV PlayerResponse/Response8.csv: malformed quote."},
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
        EXPECT_EQ(report.Problems[i].Error,
                  "Chapter #" + report.Problems[i].Chapter + " is never reached: no chapter, branch or check leads to it.");
    }
    EXPECT_EQ(unreached, (std::vector<std::string>{"2", "4", "5", "6", "7", "8", "9"}));
}
