/*
 * Checks the chat history search from the bottom up: the fallback table of the Knuth-Morris-Pratt
 * matcher, the positions it finds, and the tagged results built from them. Positions are compared
 * with fixed cases and with a plain scan over random texts. The last tests run whole message lists
 * through ExactSearch and look at ids, colour tags, letter case and multi-byte text.
 */
#include "screens/chat/classic/RecordSearch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace Ossel;
using Larkspur::MessageType;

Larkspur::Message Msg(MessageType type, std::string text)
{
    Larkspur::Message message;
    message.Type = type;
    message.Text = std::move(text);
    return message;
}

// The pattern must not be empty: the search would then find the same position again and never end.
// Stepping by the pattern's length skips overlapping matches, as the matcher does.
std::vector<std::size_t> NaiveIndexes(const std::string& text, const std::string& pattern)
{
    std::vector<std::size_t> found;
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + pattern.size())) {
        found.push_back(at);
    }
    return found;
}

TEST(RecordSearch, NextValuesFollowTheFailureTable)
{
    EXPECT_EQ(RecordSearch::GetNextVal("abab"), (std::vector<int>{-1, 0, -1, 0}));
    // An entry is the pattern index to try after a mismatch there, and -1 moves on to the next
    // text character. In "aaab" a mismatch on the second or third "a" would fail again on any
    // earlier "a", so both hold -1. The "b" falls back to index 2.
    EXPECT_EQ(RecordSearch::GetNextVal("aaab"), (std::vector<int>{-1, -1, -1, 2}));
    EXPECT_EQ(RecordSearch::GetNextVal("abcabd"), (std::vector<int>{-1, 0, 0, -1, 0, 2}));
}

TEST(RecordSearch, OccurrencesAreNonOverlappingLeftToRight)
{
    struct Case {
        std::string text, pattern;
        std::vector<std::size_t> expected;
    };
    // "aaaa" with "aa" gives 0 and 2 but not 1, since a match uses up its characters. An empty
    // pattern finds nothing.
    const std::vector<Case> cases{
        {"banana", "a", {1, 3, 5}},    {"aaaa", "aa", {0, 2}},          {"abababab", "abab", {0, 4}},
        {"Hello hello", "hello", {6}}, {"short", "longer pattern", {}}, {"anything", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordSearch::KmpIndexesOf(c.text, c.pattern), c.expected) << c.text << " / " << c.pattern;
        const long long first = c.expected.empty() ? -1 : static_cast<long long>(c.expected.front());
        EXPECT_EQ(RecordSearch::KmpIndexOf(c.text, c.pattern), first) << c.text << " / " << c.pattern;
    }
}

TEST(RecordSearch, AgreesWithAPlainScanOnRandomTexts)
{
    std::mt19937 random(7);
    // Three letters make repeats and partial matches frequent, which is where the fallback table
    // matters. The fixed seed makes a failure repeatable with the same standard library.
    std::uniform_int_distribution<int> letter(0, 2);
    auto word = [&](int length) {
        std::string s;
        for (int i = 0; i < length; ++i) {
            s += static_cast<char>('a' + letter(random));
        }
        return s;
    };
    for (int round = 0; round < 300; ++round) {
        const std::string text = word(40);
        // Lengths run from 1 to 5, so the plain scan never gets an empty pattern.
        const std::string pattern = word(1 + round % 5);
        ASSERT_EQ(RecordSearch::KmpIndexesOf(text, pattern), NaiveIndexes(text, pattern)) << text << " / " << pattern;
    }
}

TEST(RecordSearch, TagsEveryOccurrenceInTheColourOfItsSide)
{
    const std::vector<Larkspur::Message> history{
        Msg(MessageType::Received, "banana"),
        Msg(MessageType::Sent, "nothing to see"),
        Msg(MessageType::Sent, "a cat"),
        Msg(MessageType::AutoSent, "an answer"),
        Msg(MessageType::Notification, "a notice"),
    };
    const auto results = RecordSearch::ExactSearch("a", history);
    ASSERT_EQ(results.size(), 4u);
    // The ID is the message's index in the history, not its place among the results. The message
    // at index 1 has no "a", so the second result carries ID 2.
    EXPECT_EQ(results[0].ID, 0);
    EXPECT_EQ(results[0].Message.Text, "b<color=#5EA7EAFF>a</color>n<color=#5EA7EAFF>a</color>n"
                                       "<color=#5EA7EAFF>a</color>");
    EXPECT_EQ(results[1].ID, 2);
    EXPECT_EQ(results[1].Message.Text, "<color=#4D4D4DFF>a</color> c<color=#4D4D4DFF>a</color>t");
    // Automatic and notification messages are found too, but their text stays without tags.
    EXPECT_EQ(results[2].ID, 3);
    EXPECT_EQ(results[2].Message.Text, "an answer");
    EXPECT_EQ(results[3].ID, 4);
    EXPECT_EQ(results[3].Message.Text, "a notice");
    for (const auto& result : results) {
        // Removing the tags must give back the original text, also where none were added.
        EXPECT_EQ(RecordSearch::RemoveTags(result.Message.Text), history[static_cast<std::size_t>(result.ID)].Text);
    }
}

TEST(RecordSearch, IsExactAboutLetterCase)
{
    const std::vector<Larkspur::Message> history{Msg(MessageType::Received, "Hello"),
                                                 Msg(MessageType::Received, "hello again")};
    const auto results = RecordSearch::ExactSearch("hello", history);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].ID, 1);
}

TEST(RecordSearch, FindsCjkTextOnCharacterBoundaries)
{
    const std::vector<Larkspur::Message> history{Msg(MessageType::Received, "こんにちは、にちようび"),
                                                 Msg(MessageType::Sent, "输入文字")};
    const auto results = RecordSearch::ExactSearch("にち", history);
    ASSERT_EQ(results.size(), 1u);
    // Both occurrences are tagged around whole characters; a tag inside a multi-byte character
    // would break the text.
    EXPECT_EQ(results[0].Message.Text, "こん<color=#5EA7EAFF>にち</color>は、<color=#5EA7EAFF>にち</color>ようび");
    EXPECT_TRUE(RecordSearch::ExactSearch("文", history).size() == 1);
}

} // namespace
