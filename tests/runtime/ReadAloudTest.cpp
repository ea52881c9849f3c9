/*
 * Checks what is spoken for chat messages and offered choices. A reader is built on the launched
 * game's story and a recording speech service, then switched on; after that, messages raised on
 * the story's state and events sent on the bus must show up in the speech queue as a text with a
 * language tag. The reader has to exist and be enabled before something is sent, since it reacts
 * at the moment of sending.
 */
#include "runtime/speech/ReadAloud.h"
#include "platform/speech/RecordingSpeechService.h"
#include "runtime/ManagerHarness.h"
#include "runtime/events/BusEvents.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using Larkspur::MessageType;
using Platform::Utterance;

// GoogleTest builds a new fixture for each test, so each starts with a newly launched game and an
// empty speech queue.
class ReadAloudTest : public ::testing::Test {
protected:
    void SetUp() override { Harness.Launch(); }

    // Raises the received event on the story state directly, so a test picks the exact message and
    // need not wait for the story to reach it.
    void Deliver(const Larkspur::Message& message)
    {
        Larkspur::MessageReceivedEventArgs args;
        args.Message = message;
        auto& state = *Harness.Driver().State();
        state.MessageReceived.Raise(state, args);
    }

    // An empty picture means the message has none; a picture id with empty text makes a message
    // that is a picture alone.
    static Larkspur::Message Line(MessageType type, std::string speaker, std::string text,
                                  std::optional<std::string> picture)
    {
        Larkspur::Message message;
        message.Type = type;
        message.Speaker = std::move(speaker);
        message.Text = std::move(text);
        message.CGId = std::move(picture);
        return message;
    }

    OsselTest::ManagerHarness Harness;
    Platform::RecordingSpeechService Speech;
};

// An empty heard list means the message must stay silent.
struct MessageCase {
    const char* name;
    bool enabled;
    SystemLanguage language;
    Larkspur::Message message;
    std::vector<Utterance> heard;
};

TEST_F(ReadAloudTest, ReadsEachMessageUnderItsSendersName)
{
    // Line is static, so a plain function pointer is enough to shorten the table.
    const auto line = &ReadAloudTest::Line;
    // A blank speaker and a notice are both read under "Ossel", while sent and auto-sent messages
    // take the word for "you" in the chosen language. A picture's phrase comes before its caption,
    // as in "Une photo. Regarde !". Blank text without a picture is not read even when reading is
    // on.
    const std::vector<MessageCase> cases = {
        {"off", false, SystemLanguage::English, line(MessageType::Received, "Sillo", "Hello?", {}), {}},
        {"companion",
         true,
         SystemLanguage::English,
         line(MessageType::Received, "Sillo", "Hello?", {}),
         {{"Sillo: Hello?", "en"}}},
        {"no speaker",
         true,
         SystemLanguage::English,
         line(MessageType::Received, " ", "The wind rises.", {}),
         {{"Ossel: The wind rises.", "en"}}},
        {"notice",
         true,
         SystemLanguage::English,
         line(MessageType::Notification, "", "Brannoc is away.", {}),
         {{"Ossel: Brannoc is away.", "en"}}},
        {"player", true, SystemLanguage::German, line(MessageType::Sent, "", "Ja.", {}), {{"Du: Ja.", "de"}}},
        {"picture",
         true,
         SystemLanguage::English,
         line(MessageType::Received, "Brannoc", "", "cg_3"),
         {{"Brannoc: A photo.", "en"}}},
        {"caption",
         true,
         SystemLanguage::French,
         line(MessageType::Received, "Brannoc", "Regarde !", "cg_3"),
         {{"Brannoc: Une photo. Regarde !", "fr"}}},
        {"japanese",
         true,
         SystemLanguage::Japanese,
         line(MessageType::AutoSent, "", "はい", {}),
         {{"あなた: はい", "ja"}}},
        {"traditional chinese",
         true,
         SystemLanguage::ChineseTraditional,
         line(MessageType::Received, "Sillo", "", "cg_1"),
         {{"Sillo: 一張照片。", "zh-TW"}}},
        {"nothing to read", true, SystemLanguage::English, line(MessageType::Received, "Sillo", "  ", {}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::RecordingSpeechService speech;
        // Declared after its speech service, so it is destroyed first, and no reader from an
        // earlier case is left to hear this message.
        ReadAloud reader(Harness.Driver().Story(), speech, c.language);
        reader.SetEnabled(c.enabled);
        Deliver(c.message);
        EXPECT_EQ(speech.Queue(), c.heard);
    }
}

TEST_F(ReadAloudTest, ReadsTheOfferedChoicesNumbered)
{
    ReadAloud reader(Harness.Driver().Story(), Speech, SystemLanguage::English);
    reader.SetEnabled(true);
    Larkspur::DecisionEventArgs decision;
    for (const char* text : {"Follow him", "Stay"}) {
        // Each choice is read as an utterance of its own, numbered from 1 and without a sender's
        // name.
        decision.Decision.Branches.push_back({text, Larkspur::Storyboard::Response({}, {}), "c2"});
    }
    // The event is given the address of the local decision, which therefore has to outlive the
    // sending.
    CreateChoiceEvent(&decision).Send();
    EXPECT_EQ(Speech.Queue(), (std::vector<Utterance>{{"1. Follow him", "en"}, {"2. Stay", "en"}}));
}

// Later messages must line up behind earlier ones without cutting them off, hence no stop during
// the burst. Switching off stops once and empties the queue, and the fourth message must not fill
// it again.
TEST_F(ReadAloudTest, QueuesABurstInOrderAndStopsWhenTurnedOff)
{
    ReadAloud reader(Harness.Driver().Story(), Speech, SystemLanguage::English);
    reader.SetEnabled(true);
    Deliver(Line(MessageType::Received, "Sillo", "One.", {}));
    Deliver(Line(MessageType::Received, "Brannoc", "Two.", {}));
    Deliver(Line(MessageType::Sent, "", "Three.", {}));
    EXPECT_EQ(Speech.Queue(),
              (std::vector<Utterance>{{"Sillo: One.", "en"}, {"Brannoc: Two.", "en"}, {"You: Three.", "en"}}));
    EXPECT_EQ(Speech.StopCount(), 0);

    reader.SetEnabled(false);
    EXPECT_EQ(Speech.StopCount(), 1);
    Deliver(Line(MessageType::Received, "Sillo", "Four.", {}));
    EXPECT_TRUE(Speech.Queue().empty());
}

TEST_F(ReadAloudTest, FollowsTheDisplayLanguage)
{
    ReadAloud reader(Harness.Driver().Story(), Speech, SystemLanguage::English);
    reader.SetEnabled(true);
    // The reader was built for English, so both the photo phrase and the tag "zh-CN" can come only
    // from this switch.
    SwitchLanguageEvent(SystemLanguage::ChineseSimplified).Send();
    Deliver(Line(MessageType::Received, "Sillo", "", "cg_2"));
    EXPECT_EQ(Speech.Queue(), (std::vector<Utterance>{{"Sillo: 一张照片。", "zh-CN"}}));
}

} // namespace
} // namespace Ossel
