// The real game on a script: from the first start through the title to the
// first decision of the shipped story, a tap on a reply, the reply typed and
// sent, and the story going on in the chosen branch.

#include "common/GamePlay.h"
#include "story/utility/Csv.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The chapter the second option of the story's first decision leads to.
std::string SecondBranchOfFirstDecision()
{
    // Only the first row is read, and it is split at every comma, with no regard for quotes. A row
    // "1,2,3" gives "3"; a missing file or fewer than three columns gives an empty string, which
    // the test rejects.
    std::ifstream tree(std::string(OSSEL_SOURCE_DIR) + "/content/EnglishPlotScripts/DecisionTree/TestTree.csv");
    std::string row;
    std::getline(tree, row);
    std::stringstream cells(row);
    std::string cell;
    std::vector<std::string> columns;
    while (std::getline(cells, cell, ',')) {
        columns.push_back(cell);
    }
    return columns.size() > 2 ? columns[2] : "";
}

// The text of the first line of a chapter of the shipped English story.
std::string FirstLineOfChapter(const std::string& chapter)
{
    Corvel::Utility::CsvPtr table;
    const auto file = fs::path(OSSEL_SOURCE_DIR) / "content" / "EnglishPlotScripts" / "Day1.csv";
    // A table that cannot be read gives the same empty string as a chapter that is not found.
    if (!Corvel::Utility::Csv::TryReadFromFile(file, 7, table)) {
        return "";
    }
    for (int row = 0; row < table->NRow(); ++row) {
        // Rows are searched from the top, so the first one with the chapter in column 0 wins, and
        // column 5 holds its text.
        if ((*table)(row, 0) == chapter) {
            return (*table)(row, 5);
        }
    }
    return "";
}

TEST(ReplyPlayTest, TappedReplyIsTypedSentAndTheStoryGoesOnInItsBranch)
{
    const fs::path dir = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "reply-play";
    // Storage left by an earlier run would keep this from being a first start, with its notice and
    // title.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Steps are numbered from 0 and the checks below find their output by that number: the taps
    // are 1, 3 and 7, the dumps 5, 9, 12 and 14. A step put in between shifts all that follow.
    const json script = {
        {"storage", (dir / "storage").string()},
        {"system_language", "English"},
        {"wall_start", "2026-01-01T09:00:00"},
        {"window", {270, 584}},
        {"render", "screenshots"},
        {"steps",
         {
             {{"frames", 5}},
             {{"tap", "NotificationConfirmation/YesButton"}},
             {{"run_s", 14}},
             {{"tap", "MainPanel"}},
             {{"run_s", 95}},
             {{"dump", {"ChoicePanel/OptionUI/Button/Text", "ChoicePanel/OptionUI#1/Button/Text"}}},
             {{"screenshot", (dir / "choice.png").string()}},
             {{"tap", "ChoicePanel/OptionUI#1/Button"}},
             {{"frames", 40}},
             {{"dump", {"InputPanel/InputField/Text"}}},
             {{"screenshot", (dir / "typing.png").string()}},
             {{"run_s", 6}},
             {{"dump", {"InputPanel/InputField/Text"}}},
             {{"run_s", 60}},
             {{"dump", json::array()}},
         }},
    };
    std::ofstream(dir / "script.json") << script.dump();

    const auto lines = PlayGame(OSSEL_GAME_BINARY, dir / "script.json").Lines;
    // Stops here on no output, since back() needs at least one line.
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().contains("end")) << lines.back().dump();
    for (int tap : {1, 3, 7}) {
        const json* result = StepLine(lines, tap);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ((*result)["ok"], true) << result->dump();
    }

    const json* offered = StepLine(lines, 5);
    ASSERT_NE(offered, nullptr);
    ASSERT_EQ((*offered)["choices"].size(), 2u);
    // The buttons must show the choices in the order of the list, since the tap on "#1" stands for
    // the second branch.
    EXPECT_EQ((*offered)["objects"]["ChoicePanel/OptionUI/Button/Text"]["text"], (*offered)["choices"][0]);
    EXPECT_EQ((*offered)["objects"]["ChoicePanel/OptionUI#1/Button/Text"]["text"], (*offered)["choices"][1]);

    const json* typing = StepLine(lines, 9);
    const json* sent = StepLine(lines, 12);
    const json* later = StepLine(lines, 14);
    ASSERT_TRUE(typing != nullptr && sent != nullptr && later != nullptr);
    // Forty frames after the tap the options are gone while the reply is still in the input box;
    // by the dump six seconds later the box is empty again.
    EXPECT_TRUE((*typing)["choices"].empty());
    const std::string typed = (*typing)["objects"]["InputPanel/InputField/Text"]["text"];
    EXPECT_FALSE(typed.empty());
    EXPECT_EQ((*sent)["objects"]["InputPanel/InputField/Text"]["text"], "");

    std::vector<json> replies;
    for (const auto& message : (*sent)["messages"]) {
        if (message["type"] == 3) {
            replies.push_back(message);
        }
    }
    // Exactly one reply may have gone out, and the assert also protects the index below.
    ASSERT_EQ(replies.size(), 1u);
    const std::string reply = replies[0]["text"];
    // The text caught while typing must be the start of the sent reply: rfind from position 0 can
    // match only there, as "Go r" does in "Go right".
    EXPECT_EQ(reply.rfind(typed, 0), 0u) << typed << " / " << reply;
    // The times are compared as strings, which gives their true order only while both share one
    // fixed-width format.
    EXPECT_GE(replies[0]["t"].get<std::string>(), (*offered)["game_time"].get<std::string>());

    // The chosen branch's chapter was entered: its first line reached the chat.
    const std::string chapter = SecondBranchOfFirstDecision();
    // Empty results stop the test here, because an empty first line would match a message without
    // text.
    ASSERT_FALSE(chapter.empty());
    const std::string firstLine = FirstLineOfChapter(chapter);
    ASSERT_FALSE(firstLine.empty()) << chapter;
    bool entered = false;
    for (const auto& message : (*later)["messages"]) {
        entered = entered || message["text"] == firstLine;
    }
    EXPECT_TRUE(entered) << firstLine;
    // Unread lines are added to the messages, so the story's progress counts even when new lines
    // are still waiting below the view.
    const auto arrived = [](const json& dump) { return dump["messages"].size() + dump["unread"].get<std::size_t>(); };
    EXPECT_GT(arrived(*later), arrived(*sent));
    EXPECT_GT(fs::file_size(dir / "typing.png"), 0u);
}

} // namespace
