/*
 * Runs the ossel-story program as a child process and checks what a caller sees of it: its stdout
 * and its exit status. RunRaw builds a shell command and collects the output; RunTool parses that
 * output line by line as JSON, while ToolOutput keeps it as text for the graph command. Longer
 * expectations lie in transcript files beside the fixtures and are compared as parsed JSON, so key
 * order and spacing do not matter. In these tests 0 means a plain answer, 1 that the command found
 * something to report, and 2 that it could not do the job. The helpers need a POSIX system for
 * popen and the wait macros.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace {

const std::string kFixtures = std::string(OSSEL_FIXTURE_DIR) + "/story-tables";

struct ToolRun {
    std::vector<nlohmann::json> Lines;
    // Stays at -1 until a run has ended; no test expects that value.
    int ExitCode = -1;
};

// Makes one shell word of any argument by putting it in single quotes. A quote inside closes the
// word, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An empty argument
// becomes '' and so still reaches the tool, which the empty trigger cell relies on.
std::string Quote(const std::string& argument)
{
    std::string quoted = "'";
    for (const char ch : argument) {
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    }
    return quoted + "'";
}

// Runs ossel-story with the arguments; its stdout and exit status.
std::pair<std::string, int> RunRaw(const std::vector<std::string>& arguments)
{
    std::string command = Quote(OSSEL_STORY_TOOL);
    for (const auto& argument : arguments) {
        command += " " + Quote(argument);
    }
    // Drops stderr, so messages written there neither mix with the JSON nor count in any test.
    command += " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return {"", -1};
    }
    std::string output;
    std::array<char, 4096> buffer{};
    // fread returns 0 at the end of the output, which ends the loop. Appending by length keeps
    // zero bytes, and reading to the end before pclose lets the tool finish writing.
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), n);
    }
    // pclose gives a wait status, not the exit code, so the macros have to unpack it. A command
    // that did not exit normally is reported as -1.
    const int status = pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Runs ossel-story with the arguments and parses every stdout line as JSON.
ToolRun RunTool(const std::vector<std::string>& arguments)
{
    const auto [output, exitCode] = RunRaw(arguments);
    ToolRun run;
    run.ExitCode = exitCode;
    std::size_t start = 0;
    // Each line has to end in a newline. A last line without one fails the test but is still
    // parsed, since substr clips the oversized length, and start then moves to the end so that the
    // loop stops. Text that is not JSON, a blank line included, makes parse throw and ends the
    // test.
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        EXPECT_NE(end, std::string::npos) << "unterminated line";
        run.Lines.push_back(nlohmann::json::parse(output.substr(start, end - start)));
        start = end == std::string::npos ? output.size() : end + 1;
    }
    return run;
}

// The stdout of a run that must succeed.
std::string ToolOutput(const std::vector<std::string>& arguments)
{
    // A wrong exit code fails the test, but the text is still returned so that the caller's
    // comparison is reported too.
    const auto [output, exitCode] = RunRaw(arguments);
    EXPECT_EQ(exitCode, 0);
    return output;
}

std::vector<nlohmann::json> ReadJsonLines(const std::string& path)
{
    std::ifstream file(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    // A transcript that is missing or empty would otherwise equal a tool run that printed nothing.
    EXPECT_FALSE(lines.empty()) << path;
    return lines;
}

} // namespace

TEST(StoryTool, TriggerPrintsCanonicalForms)
{
    // A refused cell is still an answer, hence exit code 0 throughout. " 1001" merely fails to
    // parse, while "6x12" raises an error whose message is printed as well.
    const struct {
        std::string Cell;
        nlohmann::json Expected;
    } cases[] = {
        {"1007", {{"ok", true}, {"trigger", "D:7"}}},
        {"61500", {{"ok", true}, {"trigger", "C:1:500:5"}}},
        {"715", {{"ok", true}, {"trigger", "F:5:-"}}},
        {"", {{"ok", true}, {"trigger", nullptr}}},
        {" 1001", {{"ok", false}}},
        {"6x12", {{"ok", false}, {"error", "Input string was not in a correct format."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cell);
        const ToolRun run = RunTool({"trigger", c.Cell});
        EXPECT_EQ(run.ExitCode, 0);
        ASSERT_EQ(run.Lines.size(), 1u);
        // Compares the whole object, so an unexpected extra key fails as well.
        EXPECT_EQ(run.Lines[0], c.Expected);
    }
}

TEST(StoryTool, CsvPrintsRowsOrFailure)
{
    const ToolRun ok = RunTool({"csv", kFixtures + "/good/PlayerResponse/Response1.csv", "3"});
    EXPECT_EQ(ok.ExitCode, 0);
    ASSERT_EQ(ok.Lines.size(), 1u);
    EXPECT_EQ(ok.Lines[0],
              nlohmann::json::parse(R"({"ok":true,"rows":[["100","500","Ye"],["0","0","s!"],["0","300",""]]})"));

    // A file that is read but malformed is a result, with exit code 0; a file that cannot be read,
    // as below, exits with 2.
    const ToolRun malformed = RunTool({"csv", kFixtures + "/broken/PlayerResponse/Response8.csv", "6"});
    EXPECT_EQ(malformed.ExitCode, 0);
    ASSERT_EQ(malformed.Lines.size(), 1u);
    EXPECT_EQ(malformed.Lines[0], nlohmann::json::parse(R"({"ok":false})"));

    const ToolRun missing = RunTool({"csv", kFixtures + "/none.csv", "3"});
    EXPECT_EQ(missing.ExitCode, 2);
    ASSERT_EQ(missing.Lines.size(), 1u);
    EXPECT_EQ(missing.Lines[0]["ok"], false);
    EXPECT_TRUE(missing.Lines[0]["error"].is_string());

    // A file that never ends and a column count near 2^31 are refused, not read until memory runs out.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"csv", "/dev/zero", "3"}, "Unable to read CSV from stream: more than 33554432 bytes"},
        {{"csv", kFixtures + "/good/PlayerResponse/Response1.csv", "2147483647"},
         "COLUMNS 2147483647 is above the limit of 1024 columns"},
    };
    // The byte limit is 32 MiB. The column count is 2^31 - 1, the largest 32-bit int, so it is the
    // limit of 1024 that has to refuse it.
    for (const auto& [arguments, error] : refused) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.ExitCode, 2) << arguments[1];
        ASSERT_EQ(run.Lines.size(), 1u);
        EXPECT_EQ(run.Lines[0], nlohmann::json({{"ok", false}, {"error", error}}));
    }
}

TEST(StoryTool, CheckMatchesTheExpectedTranscripts)
{
    // The good folder shows none of the game's pictures: warnings, which fail only --strict.
    const struct {
        const char* Folder;
        bool Strict;
        int ExitCode;
    } cases[] = {{"good", false, 0}, {"good", true, 1}, {"broken", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Folder) + (c.Strict ? " --strict" : ""));
        std::vector<std::string> arguments{"check", kFixtures + "/" + c.Folder};
        if (c.Strict) {
            arguments.push_back("--strict");
        }
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode);
        // Both runs on "good" are held against the same transcript: --strict changes the exit
        // code, not the output.
        EXPECT_EQ(run.Lines, ReadJsonLines(kFixtures + "/" + c.Folder + ".check.jsonl"));
    }
}

TEST(StoryTool, UsageAndMissingFolderExitWithTwo)
{
    const ToolRun missing = RunTool({"check", kFixtures + "/no-such-folder"});
    EXPECT_EQ(missing.ExitCode, 2);
    ASSERT_EQ(missing.Lines.size(), 1u);
    EXPECT_TRUE(missing.Lines[0]["error"].is_string());
    // In turn: no command, an unknown command, a negative column count and a command without its
    // operand.
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{}, {"frobnicate"}, {"csv", "x.csv", "-1"}, {"trigger"}}) {
        EXPECT_EQ(RunTool(arguments).ExitCode, 2);
    }
}

TEST(StoryTool, ReachMatchesTheExpectedTranscripts)
{
    // reach: chapter 5, ending 3 and most pictures cannot be reached, and no achievement
    // can be earned; every run plays as searched. reach-hurried: the default comes one
    // second after the prompt, before the answer, so the run that answers left is caught.
    for (const char* folder : {"reach", "reach-hurried"}) {
        SCOPED_TRACE(folder);
        const ToolRun run = RunTool({"reach", kFixtures + "/" + folder, "--verify"});
        // Both folders exit with 1, since each has something to report.
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Lines, ReadJsonLines(kFixtures + "/" + folder + ".reach.jsonl"));
    }
}

TEST(StoryTool, ReachRefusesAFolderThatDoesNotLoad)
{
    const ToolRun missing = RunTool({"reach", kFixtures + "/no-such-folder"});
    EXPECT_EQ(missing.ExitCode, 2);
    ASSERT_EQ(missing.Lines.size(), 1u);
    EXPECT_TRUE(missing.Lines[0]["error"].is_string());
    // The check command exits with 1 on this same folder, because load errors are what it reports.
    // Here they keep the search from starting, hence 2.
    const ToolRun broken = RunTool({"reach", kFixtures + "/broken"});
    EXPECT_EQ(broken.ExitCode, 2);
    // Of the two lines only the first is pinned to its exact text.
    ASSERT_EQ(broken.Lines.size(), 2u);
    EXPECT_EQ(
        broken.Lines[0],
        nlohmann::json({{"error", "Unable to parse CSV PlayerResponse/Response8.csv: malformed quote on line 1."}}));
}

TEST(StoryTool, DiffMatchesTheExpectedTranscripts)
{
    // diff-translated differs from diff-master in texts only; diff-drifted moves a wait,
    // fills or empties texts, changes a trigger, drops reply rows and the cutscene table;
    // diff-update, a new release of diff-release, removes chapter 3 and gives chapter 2's
    // decision a second branch, which strands the saves in both.
    const struct {
        // The first two entries are folder names under kFixtures; whatever follows is passed on
        // unchanged as options.
        std::vector<std::string> Arguments;
        int ExitCode;
        // Null stands for a run without findings, which prints just the summary line with both
        // counts at zero.
        const char* Transcript;
    } cases[] = {
        {{"diff-master", "diff-translated"}, 0, nullptr},
        {{"diff-master", "diff-drifted"}, 1, "diff-drifted.diff.jsonl"},
        {{"diff-release", "diff-update", "--update"}, 1, "diff-update.diff.jsonl"},
        {{"diff-release", "diff-release", "--update"}, 0, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"diff", kFixtures + "/" + c.Arguments[0], kFixtures + "/" + c.Arguments[1]};
        // Skips the two folders, which are already in the list with their full paths.
        arguments.insert(arguments.end(), c.Arguments.begin() + 2, c.Arguments.end());
        SCOPED_TRACE(c.Arguments[1]);
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode);
        if (c.Transcript) {
            EXPECT_EQ(run.Lines, ReadJsonLines(kFixtures + "/" + c.Transcript));
        } else {
            EXPECT_EQ(run.Lines, std::vector<nlohmann::json>{nlohmann::json({{"differences", 0}, {"stranded", 0}})});
        }
    }
    const ToolRun missing = RunTool({"diff", kFixtures + "/diff-master", kFixtures + "/no-such-folder"});
    EXPECT_EQ(missing.ExitCode, 2);
    ASSERT_EQ(missing.Lines.size(), 1u);
    EXPECT_TRUE(missing.Lines[0]["error"].is_string());
}

TEST(StoryTool, GraphDrawsTheMapAsDotOrSvg)
{
    const std::string folder = kFixtures + "/graph";
    std::ifstream expected(kFixtures + "/graph.dot");
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration. A missing file leaves dot empty, and the comparison then fails against any real
    // output.
    const std::string dot((std::istreambuf_iterator<char>(expected)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ToolOutput({"graph", folder}), dot);

    // Graphviz lays out every chapter, the missing target too, and names each by its id.
    const std::string svg = ToolOutput({"graph", folder, "--svg"});
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // The SVG is searched rather than compared whole, because its coordinates depend on the
    // Graphviz installation. Matching the full title element keeps "9" from being found within
    // "99" or within the title of an edge.
    for (const char* id : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "99"}) {
        EXPECT_NE(svg.find("<title>" + std::string(id) + "</title>"), std::string::npos) << id;
    }

    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"graph", kFixtures + "/no-such-folder"}, "Plot-script folder not found: " + kFixtures + "/no-such-folder"},
        {{"graph", folder, "--from", "42", "--svg"}, "Chapter #42 is not in the folder."},
    };
    // BuildStoryGraph answers an unknown start with an empty graph; the tool turns that case into
    // an error instead of drawing nothing.
    for (const auto& [arguments, error] : refused) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Lines, std::vector<nlohmann::json>{nlohmann::json({{"error", error}})});
    }
}
