// The game itself on a script, on the shipped content with a short English
// story of one timed choice: while the choice waits, the settings sheet and
// help show that someone waits for an answer, with the time left, and a tap
// on that bar brings the choice back; a default the story took behind the
// settings leaves a notice in the chat, one the player saw leaves none.
// Screenshots land in the build folder (test-storage/pending-*).

#include "screens-chat-reply/ChoiceStory.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* Notice = "You did not answer in time: the story went on without your reply.";

std::vector<json> Play(const PreparedScript& prepared)
{
    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    EXPECT_EQ(play.ExitCode, 0);
    EXPECT_EQ(play.Lines.size(), prepared.Script["steps"].size() + 1);
    for (std::size_t i = 0; i + 1 < play.Lines.size(); ++i) {
        EXPECT_FALSE(play.Lines[i].contains("error")) << play.Lines[i].dump();
    }
    return play.Lines;
}

const json& Step(const std::vector<json>& lines, int step)
{
    static const json none = json::object();
    const json* line = StepLine(lines, step);
    if (line == nullptr) {
        ADD_FAILURE() << "no output for step " << step;
        return none;
    }
    return *line;
}

bool Shown(const json& dump, const char* path) { return dump["objects"][path]["active"] == true; }

int Notices(const json& dump)
{
    int count = 0;
    for (const auto& message : dump["messages"]) {
        count += message["type"] == 2 && message["text"] == Notice ? 1 : 0;
    }
    return count;
}

TEST(PendingChoicePlay, SettingsAndHelpShowTheWaitingChoiceAndItsBarBringsItBack)
{
    const auto prepared = OnTheChoiceStory("pending-choice.json", "pending-choice");
    const auto lines = Play(prepared);

    // The choice in view: nothing to remind of.
    const json& inView = Step(lines, 5);
    ASSERT_EQ(inView["choices"].size(), 2u);
    EXPECT_FALSE(Shown(inView, "AnswerWaitingPanel/Bar"));

    // Behind the settings sheet, and behind help over it.
    const json& settings = Step(lines, 8);
    EXPECT_TRUE(Shown(settings, "AnswerWaitingPanel/Bar"));
    EXPECT_EQ(settings["objects"]["AnswerWaitingPanel/Bar/Text"]["text"], "Someone is waiting for your answer");
    EXPECT_EQ(settings["objects"]["AnswerWaitingPanel/Bar/Text"]["clipped"], false) << "the sentence stops short";
    const std::string left = settings["objects"]["AnswerWaitingPanel/Bar/Countdown"]["text"];
    // The story's 30 s countdown, a moment after the choice came.
    EXPECT_TRUE(left.size() == 4 && left >= "0:25" && left <= "0:29") << left;
    const json& help = Step(lines, 12);
    EXPECT_TRUE(PanelOpen(help, "HelpPanel"));
    EXPECT_TRUE(Shown(help, "AnswerWaitingPanel/Bar"));
    EXPECT_FALSE(help["objects"]["AnswerWaitingPanel/Bar/Countdown"]["text"].get<std::string>().empty());

    // One tap on the bar: help and the sheet close, the choice is there.
    const json& back = Step(lines, 16);
    EXPECT_FALSE(PanelOpen(back, "HelpPanel"));
    EXPECT_FALSE(Shown(back, "AnswerWaitingPanel/Bar"));
    EXPECT_EQ(back["choices"].size(), 2u);
    // And the choice takes the next tap: the reply is sent, no notice.
    const json& answered = Step(lines, 19);
    bool sent = false;
    for (const auto& message : answered["messages"]) {
        sent = sent || (message["type"] == 3 && message["text"] == "Go left");
    }
    EXPECT_TRUE(sent) << answered["messages"].dump();
    EXPECT_EQ(Notices(answered), 0);
    for (const auto& shot : prepared.Shots) {
        EXPECT_GT(fs::file_size(shot), 1000u) << shot;
    }
}

TEST(PendingChoicePlay, ADefaultTakenBehindTheSettingsLeavesANoticeInTheChat)
{
    const auto prepared = OnTheChoiceStory("unseen-default.json", "pending-unseen");
    const auto lines = Play(prepared);

    // The choice came while the sheet was open.
    const json& waiting = Step(lines, 7);
    ASSERT_EQ(waiting["choices"].size(), 2u);
    EXPECT_TRUE(Shown(waiting, "AnswerWaitingPanel/Bar"));

    // Its countdown ran out there: the story took the default branch and
    // the chat says so, once, before the default branch's first line.
    const json& after = Step(lines, 9);
    EXPECT_TRUE(after["choices"].empty());
    EXPECT_FALSE(Shown(after, "AnswerWaitingPanel/Bar"));
    ASSERT_EQ(Notices(after), 1);
    std::vector<std::string> texts;
    for (const auto& message : after["messages"]) {
        texts.push_back(message["text"]);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"left or right?", "quick", Notice, "you went right"}));
    // The chat shows it as a line of its own.
    EXPECT_EQ(Step(lines, 13)["objects"]["ScrollerPanel/List/Viewport/Content/ChatNoticeUI/Text"]["text"], Notice);
}

TEST(PendingChoicePlay, ADefaultThePlayerSawLeavesNoNotice)
{
    const auto prepared = OnTheChoiceStory("seen-default.json", "pending-seen");
    const auto lines = Play(prepared);
    ASSERT_EQ(Step(lines, 5)["choices"].size(), 2u);
    const json& after = Step(lines, 7);
    EXPECT_TRUE(after["choices"].empty());
    EXPECT_EQ(Notices(after), 0);
    EXPECT_EQ(after["messages"].back()["text"], "you went right");
}

} // namespace
