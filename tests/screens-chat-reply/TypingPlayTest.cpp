// The game itself on a script, on the one-choice story: a picked reply
// grows in the input box a character at a time before it is sent, and
// while a companion types, a bubble of dots stands at the foot of the chat
// beside the header's "Is Typing", gone when the message arrives and never
// one of the chat's messages. Screenshots land in the build folder
// (test-storage/typing-*).

#include "screens-chat-reply/ChoiceStory.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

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

// The dumps of a run, in step order.
std::vector<json> Dumps(const std::vector<json>& lines)
{
    std::vector<json> dumps;
    for (const auto& line : lines) {
        if (line.is_object() && line.contains("objects")) {
            dumps.push_back(line);
        }
    }
    return dumps;
}

TEST(TypingPlay, APickedReplyGrowsACharacterAtATimeThenIsSent)
{
    auto prepared = OnTheChoiceStory("pending-choice.json", "typing-reply");
    // From the title to the choice, a tap on "Left", then the box watched
    // every four frames (a character takes five).
    json steps = json::array();
    for (int i = 0; i < 4; ++i) {
        steps.push_back(prepared.Script["steps"][i]);
    }
    steps.push_back({{"run_s", 19}});
    steps.push_back({{"tap", "ChoicePanel/OptionUI#0/Button"}});
    for (int i = 0; i < 45; ++i) {
        steps.push_back({{"frames", 4}});
        steps.push_back({{"dump", {"InputPanel/InputField/Text"}}});
    }
    prepared.Script["steps"] = steps;
    std::ofstream(prepared.Path) << prepared.Script.dump(2);

    const auto dumps = Dumps(Play(prepared));
    ASSERT_FALSE(dumps.empty());
    const std::string reply = "Go left";
    std::vector<std::string> seen;
    for (const auto& dump : dumps) {
        const std::string typed = dump["objects"]["InputPanel/InputField/Text"]["text"];
        EXPECT_EQ(reply.rfind(typed, 0), 0u) << typed;
        if (!typed.empty() && (seen.empty() || seen.back() != typed)) {
            seen.push_back(typed);
        }
    }
    // Every prefix of the reply showed, one character more each time.
    std::vector<std::string> prefixes;
    for (std::size_t n = 1; n <= reply.size(); ++n) {
        prefixes.push_back(reply.substr(0, n));
    }
    EXPECT_EQ(seen, prefixes);
    const auto& last = dumps.back();
    EXPECT_EQ(last["objects"]["InputPanel/InputField/Text"]["text"], "");
    bool sent = false;
    for (const auto& message : last["messages"]) {
        sent = sent || (message["type"] == 3 && message["text"] == reply);
    }
    EXPECT_TRUE(sent);
}

TEST(TypingPlay, ATypingBubbleShowsWhileACompanionTypesAndGoesWithTheMessage)
{
    const auto prepared = OnTheChoiceStory("typing-bubble.json", "typing-bubble");
    const auto lines = Play(prepared);
    const auto dumps = Dumps(lines);
    ASSERT_FALSE(dumps.empty());

    // While she types the bubble stands beside the header's words; a
    // message takes it away (her next line's typing begins later than the
    // next look); nothing of it enters the chat.
    bool typedBeforeTheFirst = false;
    std::size_t arrived = 0;
    for (std::size_t i = 0; i + 1 < dumps.size(); ++i) {
        const auto& dump = dumps[i];
        const bool bubble = dump["objects"]["ScrollerPanel/TypingBubble"]["active"] == true;
        if (bubble) {
            EXPECT_EQ(dump["objects"]["HeaderPanel/State"]["text"], "Is Typing...") << i;
            typedBeforeTheFirst = typedBeforeTheFirst || dump["messages"].empty();
        }
        if (dump["messages"].size() > arrived) {
            arrived = dump["messages"].size();
            EXPECT_FALSE(bubble) << "the bubble stayed after message " << arrived;
        }
        for (const auto& message : dump["messages"]) {
            EXPECT_TRUE(message["text"] == "left or right?" || message["text"] == "quick") << message.dump();
        }
    }
    EXPECT_TRUE(typedBeforeTheFirst);
    EXPECT_EQ(arrived, 2u);
    // A relaunch brings back the story's lines only, and no bubble.
    const auto& relaunched = dumps.back();
    EXPECT_EQ(relaunched["messages"], dumps[dumps.size() - 2]["messages"]);
    EXPECT_FALSE(relaunched["objects"]["ScrollerPanel/TypingBubble"]["active"] == true);
    for (const auto& shot : prepared.Shots) {
        EXPECT_GT(fs::file_size(shot), 1000u) << shot;
    }
}

} // namespace
