// The game itself, played from a script from its first launch into the
// classic chat: the first messages and the system notice's banner, two
// replies (the second asks for the photo that arrives as a picture bubble),
// scrolling back while messages arrive, and the unread button's tap. And on
// a short story of a captioned picture: a tap on the picture opens the
// viewer. Screenshots land in the build folder (test-storage/chat-list-*).

#include "common/GamePlay.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<json> RunGame(const fs::path& script)
{
    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, script);
    EXPECT_EQ(play.ExitCode, 0);
    return play.Lines;
}

const json& Step(const std::vector<json>& lines, int step)
{
    static const json none;
    const json* line = StepLine(lines, step);
    if (line == nullptr) {
        ADD_FAILURE() << "no output for step " << step;
        return none;
    }
    return *line;
}

// The texts of the list's cells (the recycled views, whichever are in
// use) and one more path, for a dump.
json VisibleCellsAnd(const char* path)
{
    json paths = json::array({path});
    for (int i = 0; i < 24; ++i) {
        paths.push_back("ScrollerPanel/List/Viewport/Content/*#" + std::to_string(i) + "/Bubble/Text");
    }
    return paths;
}

bool InView(const json& dump, const std::string& text)
{
    for (const auto& [path, object] : dump["objects"].items()) {
        if (path.find("/Bubble/Text") != std::string::npos && object.is_object() && object["active"] == true &&
            object["text"] == text) {
            return true;
        }
    }
    return false;
}

TEST(ChatListPlay, MessagesBannerPictureAndUnreadButtonInTheRealGame)
{
    const fs::path dir = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "chat-list-play";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto shot = [&dir](const char* name) { return json{{"screenshot", (dir / name).string()}}; };
    const json steps = json::array({
        {{"frames", 5}},
        {{"tap", "NotificationConfirmation/YesButton"}},
        {{"run_s", 14}},
        {{"tap", "MainPanel"}},
        {{"run_s", 10.6}},
        shot("1-banner.png"),
        {{"dump",
          {"NotificationPanel/PushMessageUI/Text", "NotificationPanel/PushMessageUI/Time", "HeaderPanel/Name"}}},
        {{"run_s", 70}},
        {{"tap", "ChoicePanel/OptionUI#0/Button"}},
        {{"run_s", 90}},
        {{"tap", "ChoicePanel/OptionUI#0/Button"}},
        {{"run_s", 6}},
        {{"dump", json::array()}},
        {{"scroll", "ScrollerPanel/List"}, {"by", -600}},
        {{"run_s", 25}},
        shot("2-scrolled-back.png"),
        {{"dump", {"ScrollerPanel/UnreadMessage/Text"}}},
        {{"tap", "ScrollerPanel/UnreadMessage"}},
        {{"frames", 30}},
        {{"dump", VisibleCellsAnd("ScrollerPanel/UnreadMessage")}},
        {{"scroll", "ScrollerPanel/List"}, {"by", 3000}},
        {{"frames", 60}},
        shot("3-picture.png"),
        {{"dump", {"HeaderPanel/State"}}},
    });
    json script = {{"storage", (dir / "storage").string()},
                   {"system_language", "English"},
                   {"wall_start", "2026-01-01T09:00:00"},
                   {"window", {540, 1168}},
                   {"render", "screenshots"},
                   {"steps", steps}};
    std::ofstream(dir / "script.json") << script.dump(1);

    const auto lines = RunGame(dir / "script.json");
    ASSERT_EQ(lines.size(), steps.size() + 1);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].contains("error")) << lines[i].dump();
    }
    for (const char* name : {"1-banner.png", "2-scrolled-back.png", "3-picture.png"}) {
        EXPECT_GT(fs::file_size(dir / name), 0u) << name;
    }

    const json& banner = Step(lines, 6);
    EXPECT_EQ(banner["objects"]["NotificationPanel/PushMessageUI/Text"]["text"], "A new contact has found you.");
    EXPECT_EQ(banner["objects"]["NotificationPanel/PushMessageUI/Time"]["text"], "now");
    EXPECT_EQ(banner["objects"]["HeaderPanel/Name"]["text"], "U N K N O W N");
    for (const auto& message : banner["messages"]) {
        EXPECT_NE(message["type"], 2) << "a notice entered the chat";
    }

    const json& before = Step(lines, 12);
    const json& waiting = Step(lines, 16);
    const json& tapped = Step(lines, 19);
    ASSERT_EQ(before["unread"], 0);
    const int unread = waiting["unread"];
    ASSERT_GT(unread, 0);
    EXPECT_EQ(waiting["messages"].size(), before["messages"].size());
    EXPECT_EQ(waiting["objects"]["ScrollerPanel/UnreadMessage/Text"]["text"], std::to_string(unread));
    EXPECT_EQ(waiting["objects"]["ScrollerPanel/UnreadMessage/Text"]["active"], true);
    EXPECT_EQ(tapped["unread"], 0);
    // The waiting messages came in (a line due in the frames after the tap
    // comes in too: the list is at its end then).
    EXPECT_GE(tapped["messages"].size(), before["messages"].size() + static_cast<std::size_t>(unread));
    EXPECT_EQ(tapped["objects"]["ScrollerPanel/UnreadMessage"]["active"], false);
    // The tap brought the list all the way to the new messages: the first
    // and the newest of them are in view.
    const auto& messages = tapped["messages"];
    EXPECT_TRUE(InView(tapped, messages[before["messages"].size()]["text"])) << messages.dump();
    EXPECT_TRUE(InView(tapped, messages[before["messages"].size() + static_cast<std::size_t>(unread) - 1]["text"]))
        << messages.dump();
    EXPECT_TRUE(InView(tapped, messages.back()["text"])) << messages.dump();

    bool picture = false;
    for (const auto& message : Step(lines, 23)["messages"]) {
        picture = picture || !message["cg"].is_null();
    }
    EXPECT_TRUE(picture);
    const std::string state = Step(lines, 23)["objects"]["HeaderPanel/State"]["text"];
    EXPECT_TRUE(state == "Online" || state == "Offline" || state == "Is Typing...") << state;
}

// A script of this folder ready to play on the shipped content with the
// short story of a captioned picture in place of the English one.
PreparedScript OnThePictureStory(const char* script, const fs::path& dir)
{
    auto prepared = PrepareScript(fs::path(OSSEL_SOURCE_DIR) / "tests/screens-chat-list" / script, dir);
    const fs::path content = dir / "content";
    fs::create_directories(content);
    for (const auto& entry : fs::directory_iterator(fs::path(OSSEL_SOURCE_DIR) / "content")) {
        const auto name = entry.path().filename();
        fs::create_directory_symlink(name == "EnglishPlotScripts" ? fs::path(OSSEL_LIST_PACKAGE) / name : entry.path(),
                                     content / name);
    }
    prepared.Script["content"] = content.string();
    std::ofstream(prepared.Path) << prepared.Script.dump(2);
    return prepared;
}

TEST(ChatListPlay, TappingAPictureInTheChatOpensTheViewer)
{
    const fs::path dir = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "chat-list-picture";
    const auto prepared = OnThePictureStory("picture-tap.json", dir);

    const auto lines = RunGame(prepared.Path);
    ASSERT_EQ(lines.size(), prepared.Script["steps"].size() + 1);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].contains("error")) << lines[i].dump();
    }
    const json& before = Step(lines, 6);
    EXPECT_EQ(before["objects"]["ScrollerPanel/List/Viewport/Content/*#1/Bubble/Text"]["text"],
              "he let me take a photo. he's proud of his hat");
    EXPECT_FALSE(PanelOpen(before, "EnlargeCGUI"));
    EXPECT_TRUE(PanelOpen(Step(lines, 10), "EnlargeCGUI"));
    // Without --debug the header shows no debug controls, in any build type.
    for (const char* debug : {"HeaderPanel/Button", "HeaderPanel/Reanchor", "HeaderPanel/InputField"}) {
        EXPECT_EQ(before["objects"][debug]["active"], false) << debug;
    }
}

TEST(ChatListPlay, BackClosesTheTopPanelAndIsHarmlessOnTheChat)
{
    const fs::path dir = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "chat-list-back";
    const auto prepared = OnThePictureStory("back-key.json", dir);
    const auto lines = RunGame(prepared.Path);
    ASSERT_EQ(lines.size(), prepared.Script["steps"].size() + 1);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].contains("error")) << lines[i].dump();
    }
    // The viewer, then help over the settings, then the album.
    EXPECT_TRUE(PanelOpen(Step(lines, 7), "EnlargeCGUI"));
    EXPECT_FALSE(PanelOpen(Step(lines, 10), "EnlargeCGUI"));
    EXPECT_TRUE(PanelOpen(Step(lines, 15), "HelpPanel"));
    EXPECT_FALSE(PanelOpen(Step(lines, 18), "HelpPanel"));
    EXPECT_TRUE(PanelOpen(Step(lines, 23), "AlbumPanel"));
    EXPECT_FALSE(PanelOpen(Step(lines, 26), "AlbumPanel"));
    // On the chat itself Back closes nothing and loses nothing.
    const json& chat = Step(lines, 29);
    EXPECT_EQ(chat["panels_open"], Step(lines, 26)["panels_open"]);
    EXPECT_EQ(chat["messages"], Step(lines, 26)["messages"]);
    EXPECT_EQ(chat["scene"], "ScrollScene");
}

} // namespace
