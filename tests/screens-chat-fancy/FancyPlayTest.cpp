// The game itself on a script, on the shipped content with a short English
// story: the cutscene leads into the fantasy scene, where the companions'
// lines arrive as parchment bubbles, the decision's reply bubbles appear,
// and a tapped reply is in the list at once while the story goes on in its
// branch; the other branch dies (the ending screen says a tap goes on),
// and the fantasy bar then offers the bookmarks and the restart the
// game-over card speaks of; a bubble of dots shows while a companion
// writes. The screens land in the build folder
// (test-storage/chat-fancy*).

#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The shipped content with the test story in place of the English one.
fs::path ContentWithTheTestStory(const fs::path& folder)
{
    const fs::path content = folder / "content";
    fs::create_directories(content);
    for (const auto& entry : fs::directory_iterator(fs::path(OSSEL_SOURCE_DIR) / "content")) {
        const auto name = entry.path().filename();
        const fs::path target = name == "EnglishPlotScripts" ? fs::path(OSSEL_FANCY_PACKAGE) / name : entry.path();
        fs::create_directory_symlink(target, content / name);
    }
    return content;
}

TEST(FancyPlay, BubblesArriveAndATappedReplyIsInTheListAtOnce)
{
    const auto folder = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "chat-fancy";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ifstream in(std::string(OSSEL_SOURCE_DIR) + "/tests/screens-chat-fancy/fancy-play.json");
    auto script = nlohmann::json::parse(in);
    script["storage"] = (folder / "storage").string();
    script["content"] = ContentWithTheTestStory(folder).string();
    for (auto& step : script["steps"]) {
        if (step.contains("screenshot")) {
            step["screenshot"] = (folder / step["screenshot"].get<std::string>()).string();
        }
    }
    const auto path = folder / "script.json";
    std::ofstream(path) << script.dump(2);

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, path);
    ASSERT_EQ(play.ExitCode, 0);
    ASSERT_EQ(play.Lines.size(), script["steps"].size() + 1);
    for (std::size_t i = 0; i + 1 < play.Lines.size(); ++i) {
        EXPECT_FALSE(play.Lines[i].contains("error")) << play.Lines[i].dump();
    }

    const auto& end = play.Lines[play.Lines.size() - 2];
    EXPECT_EQ(end["scene"], "FancyScene");
    const auto& open = end["panels_open"];
    EXPECT_NE(std::find(open.begin(), open.end(), "FancyScrollerPanel"), open.end());
    const auto& messages = end["messages"];
    std::vector<std::string> texts;
    for (const auto& message : messages) {
        texts.push_back(message["text"]);
    }
    const std::vector<std::string> expected{"The stars here are wrong. Three moons and none of them ours.",
                                            "Sillo says the runes on the wall answer when we speak.",
                                            "It is glowing now.",
                                            "It's getting brighter. Do we touch it?",
                                            "Which way does the light go?",
                                            "Go right"};
    ASSERT_GE(texts.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + static_cast<long>(expected.size())), expected);
    // The pick is a picked-reply message of the player's side.
    EXPECT_EQ(messages[5]["type"], 2);
    for (const char* shot : {"choice.png", "picked.png"}) {
        EXPECT_GT(fs::file_size(folder / shot), 1000u) << shot;
    }
}

TEST(FancyPlay, AnEndingInTheFantasyLookOffersBookmarksAndRestartInItsBar)
{
    const auto folder = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "chat-fancy-ending";
    auto prepared = PrepareScript(fs::path(OSSEL_SOURCE_DIR) / "tests/screens-chat-fancy/fancy-ending.json", folder);
    prepared.Script["content"] = ContentWithTheTestStory(folder).string();
    std::ofstream(prepared.Path) << prepared.Script.dump(2);
    const auto& steps = prepared.Script["steps"];
    const auto stepOf = [&steps](const nlohmann::json& wanted) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == wanted) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    ASSERT_EQ(play.ExitCode, 0);
    ASSERT_EQ(play.Lines.size(), steps.size() + 1);
    for (std::size_t i = 0; i + 1 < play.Lines.size(); ++i) {
        EXPECT_FALSE(play.Lines[i].contains("error")) << play.Lines[i].dump();
    }

    // The ending screen says that a tap goes on.
    const auto* ending = StepLine(play.Lines, stepOf({{"dump", {"EndingPanel/Hint"}}}));
    ASSERT_NE(ending, nullptr);
    EXPECT_TRUE(PanelOpen(*ending, "EndingPanel"));
    EXPECT_EQ((*ending)["objects"]["EndingPanel/Hint"]["text"], "Tap to continue");
    EXPECT_EQ((*ending)["objects"]["EndingPanel/Hint"]["active"], true);

    // After the card, the bar of the fantasy look carries the restart button.
    const auto* ended = StepLine(play.Lines, stepOf({{"dump", {"FancyInputPanel/RestartButton/Text"}}}));
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ((*ended)["scene"], "FancyScene");
    EXPECT_EQ((*ended)["messages"].back()["text"], "Farewell");
    EXPECT_EQ((*ended)["objects"]["FancyInputPanel/RestartButton/Text"]["text"], "Restart");
    EXPECT_TRUE((*ended)["objects"]["FancyInputPanel/RestartButton/Text"]["active"]);

    // Its bookmarks button opens the bookmarks.
    const int bookmarks = stepOf({{"tap", "FancyInputPanel/Bookmarks"}});
    const auto* opened = StepLine(play.Lines, bookmarks + 2);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(PanelOpen(*opened, "BookmarkPanel"));

    // Its restart button starts the story anew from the title.
    const auto& last = play.Lines[play.Lines.size() - 2];
    EXPECT_TRUE(PanelOpen(last, "MainPanel"));
    EXPECT_TRUE(last["messages"].empty());
    EXPECT_EQ(last["prefs"]["showRestart"], 0);
    EXPECT_GT(fs::file_size(folder / "ended.png"), 1000u);
}

TEST(FancyPlay, TheSettingsSheetShowsTheWaitingBubblesAndItsBarBringsThemBack)
{
    const auto folder = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "chat-fancy-waiting";
    auto prepared = PrepareScript(fs::path(OSSEL_SOURCE_DIR) / "tests/screens-chat-fancy/fancy-waiting.json", folder);
    prepared.Script["content"] = ContentWithTheTestStory(folder).string();
    std::ofstream(prepared.Path) << prepared.Script.dump(2);

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    ASSERT_EQ(play.ExitCode, 0);
    ASSERT_EQ(play.Lines.size(), prepared.Script["steps"].size() + 1);
    for (std::size_t i = 0; i + 1 < play.Lines.size(); ++i) {
        EXPECT_FALSE(play.Lines[i].contains("error")) << play.Lines[i].dump();
    }
    const auto shown = [](const nlohmann::json* dump, const char* path) {
        return dump != nullptr && (*dump)["objects"][path]["active"] == true;
    };
    const auto* inView = StepLine(play.Lines, 21);
    ASSERT_NE(inView, nullptr);
    EXPECT_EQ((*inView)["scene"], "FancyScene");
    ASSERT_EQ((*inView)["choices"].size(), 2u);
    EXPECT_FALSE(shown(inView, "AnswerWaitingPanel/Bar"));

    // The sheet hides the bubbles and shows the bar with the story's time
    // left before its default (30 s from the choice).
    const auto* sheet = StepLine(play.Lines, 24);
    EXPECT_TRUE(shown(sheet, "AnswerWaitingPanel/Bar"));
    EXPECT_FALSE(shown(sheet, "FancyChoicePanel/FancyOptionUI"));
    const std::string left = (*sheet)["objects"]["AnswerWaitingPanel/Bar/Countdown"]["text"];
    EXPECT_TRUE(left.size() == 4 && left >= "0:20" && left <= "0:29") << left;

    // A tap on the bar closes the sheet; the bubbles are back and take a tap.
    const auto* back = StepLine(play.Lines, 28);
    EXPECT_FALSE(shown(back, "AnswerWaitingPanel/Bar"));
    EXPECT_TRUE(shown(back, "FancyChoicePanel/FancyOptionUI"));
    const auto* picked = StepLine(play.Lines, 32);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ((*picked)["messages"].back()["text"], "Go right");
    EXPECT_GT(fs::file_size(folder / "waiting.png"), 1000u);
}

TEST(FancyPlay, ATypingBubbleShowsWhileACompanionWritesAndGoesWithTheLine)
{
    const auto folder = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "chat-fancy-typing";
    auto prepared = PrepareScript(fs::path(OSSEL_SOURCE_DIR) / "tests/screens-chat-fancy/fancy-play.json", folder);
    prepared.Script["content"] = ContentWithTheTestStory(folder).string();
    prepared.Script["window"] = {540, 1168};
    // Through the cutscene into the fantasy scene, then a look every second
    // while the companions write their first lines.
    auto steps = nlohmann::json::array();
    for (int i = 0; i < 16; ++i) {
        steps.push_back(prepared.Script["steps"][i]);
    }
    for (int i = 0; i < 42; ++i) {
        steps.push_back({{"run_s", 1}});
        steps.push_back({{"dump", {"FancyScrollerPanel/TypingBubble"}}});
        if (i == 37) {
            steps.push_back({{"screenshot", (folder / "typing.png").string()}});
        }
    }
    prepared.Script["steps"] = steps;
    std::ofstream(prepared.Path) << prepared.Script.dump(2);

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    ASSERT_EQ(play.ExitCode, 0);
    ASSERT_EQ(play.Lines.size(), steps.size() + 1);
    bool beforeTheFirst = false;
    std::size_t arrived = 0;
    for (const auto& line : play.Lines) {
        if (!line.contains("objects") || line["scene"] != "FancyScene") {
            continue;
        }
        const bool bubble = line["objects"]["FancyScrollerPanel/TypingBubble"]["active"] == true;
        beforeTheFirst = beforeTheFirst || (bubble && line["messages"].empty());
        if (line["messages"].size() > arrived) {
            arrived = line["messages"].size();
            EXPECT_FALSE(bubble) << "the bubble stayed after message " << arrived;
        }
    }
    EXPECT_TRUE(beforeTheFirst);
    EXPECT_GE(arrived, 2u);
    EXPECT_GT(fs::file_size(folder / "typing.png"), 1000u);
}

} // namespace
