// Plays each fixture scenario through the simulate command and compares its transcript
// with the reviewed one stored beside it, line by line after JSON parsing.

#include "SimulateCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path FixtureDir = std::filesystem::path(OSSEL_FIXTURE_DIR) / "story-state";

// What one run of the command left behind: its exit status and the full text it printed.
struct SimRun {
    int Status = 0;
    std::string Output;
};

// Runs the command in this process with the scenario path as its one argument and catches its
// output in a string.
SimRun Simulate(const std::filesystem::path& scenario)
{
    std::ostringstream out;
    SimRun run;
    run.Status = Ossel::StoryTool::RunSimulateCommand({scenario.string()}, out);
    run.Output = out.str();
    return run;
}

// Blank lines are skipped; a line that is not valid JSON throws out of parse and fails the calling
// test.
std::vector<nlohmann::json> ParseLines(const std::string& text)
{
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// A file that cannot be opened gives an empty string, not an error, which is why the transcript
// test insists that the expected lines are not empty.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Status is the exit code the scenario must end with: 0 for a finished run, 3 for an engine error.
struct TranscriptCase {
    const char* Scenario;
    int Status;
};

class SimulateTranscript : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(SimulateTranscript, MatchesReviewedTranscript)
{
    const auto& param = GetParam();
    const auto scenario = FixtureDir / (std::string(param.Scenario) + ".json");
    const SimRun run = Simulate(scenario);
    EXPECT_EQ(run.Status, param.Status);
    const auto actual = ParseLines(run.Output);
    const auto expected = ParseLines(ReadFile(FixtureDir / (std::string(param.Scenario) + ".expected.jsonl")));
    ASSERT_FALSE(expected.empty());
    // Compares the common length first and stops at the first difference, so the report names the
    // line where the runs part. The size check after the loop then catches a transcript that is
    // merely cut short or too long.
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
}

TEST_P(SimulateTranscript, TwoRunsPrintIdenticalBytes)
{
    const auto scenario = FixtureDir / (std::string(GetParam().Scenario) + ".json");
    // Compares the raw text, which also catches differences that parsing hides, such as spacing or
    // the order of keys. The second run follows in the same process, so state left over from the
    // first would show.
    EXPECT_EQ(Simulate(scenario).Output, Simulate(scenario).Output);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SimulateTranscript,
                         ::testing::Values(
                             // First branches, music, pictures, flag check, cutscene taps, chained chapter, ending.
                             TranscriptCase{"basic-first", 0},
                             // Answer list with a null entry, restore in the middle of a cutscene, a refused countdown.
                             TranscriptCase{"basic-restore", 0},
                             // Skip mode, a default taken, a language switch, a jump to an ending.
                             TranscriptCase{"basic-default", 0},
                             // An unknown flag row met at chapter entry is an engine error.
                             TranscriptCase{"broken-jump", 3},
                             // A check that leads to a missing chapter fails inside a scheduler tick.
                             TranscriptCase{"broken-tick", 3}),
                         [](const ::testing::TestParamInfo<TranscriptCase>& param) {
                             // GoogleTest does not accept a hyphen in a parameter name, so
                             // "basic-first" becomes "basicfirst". The names must stay distinct
                             // after this.
                             std::string name = param.param.Scenario;
                             std::erase(name, '-');
                             return name;
                         });

class SimulateFailure : public ::testing::Test {
protected:
    // Puts the scenario next to a copy of the basic folder, because the scenario texts name their
    // scripts as plain "basic".
    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        const auto dir = std::filesystem::path(OSSEL_BINARY_DIR) / "story-state-scenarios";
        std::filesystem::create_directories(dir);
        // Several tests share the directory, so files already copied are skipped; without that
        // option the second copy would fail on them.
        std::filesystem::copy(FixtureDir / "basic", dir / "basic",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        const auto path = dir / name;
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed out.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(SimulateFailure, UsageAndLoadingErrorsExitWithTwo)
{
    // HasTime tells whether the error line carries a "t". The switch fails at 1 s, with the run
    // under way, and is stamped; the other cases fail before the story starts.
    struct Case {
        const char* Name;
        const char* Scenario;
        bool HasTime;
    };
    const std::vector<Case> cases = {
        {"missing-folder.json", R"({"scripts": "nowhere"})", false},
        {"not-json.json", R"({"scripts": )", false},
        {"no-scripts.json", R"({"wait": true})", false},
        {"unknown-action.json", R"({"scripts": "basic", "actions": [{"at_s": 1, "do": "dance"}]})", false},
        {"switch-to-missing.json",
         R"({"scripts": "basic", "actions": [{"at_s": 1, "do": "switch", "scripts": "gone"}]})", true},
    };
    for (const auto& c : cases) {
        const SimRun run = Simulate(Write(c.Name, c.Scenario));
        EXPECT_EQ(run.Status, 2) << c.Name;
        const auto lines = ParseLines(run.Output);
        ASSERT_FALSE(lines.empty()) << c.Name;
        EXPECT_TRUE(lines.back().contains("error")) << c.Name;
        EXPECT_EQ(lines.back().contains("t"), c.HasTime) << c.Name;
    }
    std::ostringstream out;
    // A call without a scenario path counts as wrong usage and gives the same status.
    EXPECT_EQ(Ossel::StoryTool::RunSimulateCommand({}, out), 2);
}

TEST_F(SimulateFailure, UnknownStartChapterIsAnEngineErrorAtTimeZero)
{
    // The folder loads, so this is not a loading error with status 2: the start chapter is looked
    // up by the engine, and its failure is the single line printed.
    const SimRun run = Simulate(Write("bad-start.json", R"({"scripts": "basic", "start_chapter": "404"})"));
    EXPECT_EQ(run.Status, 3);
    const auto lines = ParseLines(run.Output);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0]["t"], 0);
    EXPECT_TRUE(lines[0]["error"].is_string());
}

TEST_F(SimulateFailure, ChaptersLoopingWithoutWaitingStopTheRunInsteadOfHanging)
{
    // Chapters that lead to one another without any delay keep the clock at 0, so a time limit
    // could not end the run; it has to be stopped by detecting the loop.
    const SimRun run = Simulate(FixtureDir / "broken-loop.json");
    EXPECT_EQ(run.Status, 3);
    const auto lines = ParseLines(run.Output);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back()["error"].get<std::string>().find("loops without waiting"), std::string::npos);
    EXPECT_EQ(lines.back()["t"], 0);
}

TEST_F(SimulateFailure, UntilCutsTheRunAndStampsTheLastStep)
{
    // The limit cuts an unfinished story, yet the run counts as a success and closes with an "end"
    // line.
    const SimRun run = Simulate(Write("short.json", R"({"scripts": "basic", "until_s": 15})"));
    EXPECT_EQ(run.Status, 0);
    const auto lines = ParseLines(run.Output);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["end"], true);
    // The pictures arrive at 15 s exactly: still inside the run.
    EXPECT_EQ(lines.back()["t"], 150000000);
    // Times are printed in ticks of 100 ns, so the stamp above is 15 × 10,000,000.
    EXPECT_EQ(lines.back()["msg_count"], 4);
}

} // namespace
