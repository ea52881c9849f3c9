/*
 * Chooses the words of a reply and works out when each character appears and when the reply is
 * sent. Pieces is the step shared by the character times and the totals, so both use the same
 * pauses. Lengths are counted in code points, so a Chinese character takes one typing step,
 * however many bytes it has.
 */
#include "screens/chat/ReplyScript.h"

#include "platform/text/Unicode.h"

#include <array>
#include <string_view>

namespace Ossel {

std::string ReplyText(const Larkspur::Storyboard::Branch& branch, SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::English:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
        return branch.Response.Text();
    default:
        return branch.Text;
    }
}

namespace {
// The reply cut into pieces of text, each with the pause after it.
std::vector<Larkspur::Storyboard::Input> Pieces(const Larkspur::Storyboard::Response& response,
                                                const std::string& shown)
{
    if (shown == response.Text()) {
        return response.Inputs;
    }
    // Pauses of 200 ms and 300 ms after two pieces become one of 500 ms after the label, so the
    // total waiting time is unchanged.
    Larkspur::TimeSpan pauses = Larkspur::TimeSpan::Zero();
    for (const auto& input : response.Inputs) {
        pauses += input.WaitAfterTyping;
    }
    return {{shown, pauses}};
}

// Start of typing to the send, in the story clock's units.
Larkspur::TimeSpan UntilSent(const Larkspur::Storyboard::Response& response, const std::string& shown)
{
    // With waits of 1 s before and 0.5 s after, five characters and no pauses, the total is 1 +
    // 0.5 + 5 * 0.08 = 1.9 s.
    Larkspur::TimeSpan total = response.Delays.WaitBeforeInput + response.Delays.WaitAfterInput;
    for (const auto& piece : Pieces(response, shown)) {
        total += piece.WaitAfterTyping;
    }
    for (std::size_t i = 0; i < CharacterCount(shown); ++i) {
        total += TypingPerCharacter;
    }
    return total;
}
} // namespace

ReplyTiming TypingTimes(const Larkspur::Storyboard::Response& response, const std::string& shown)
{
    ReplyTiming timing;
    Larkspur::TimeSpan at = response.Delays.WaitBeforeInput;
    for (const auto& piece : Pieces(response, shown)) {
        for (std::size_t i = 0; i < CharacterCount(piece.Segment); ++i) {
            // Recorded before the step is added, so the first character appears right when the
            // wait ends: after 1 s, the times are 1.00, 1.08, 1.16.
            timing.CharacterSeconds.push_back(at.TotalSeconds());
            at += TypingPerCharacter;
        }
        at += piece.WaitAfterTyping;
    }
    // `at` lacks the wait after input, so the send time comes from the sum that ReplyDuration also
    // builds on.
    timing.Send = UntilSent(response, shown);
    return timing;
}

Larkspur::TimeSpan ReplyDuration(const Larkspur::Storyboard::Response& response, const std::string& shown)
{
    return UntilSent(response, shown) + response.Delays.WaitBeforeResponse;
}

bool IsIgnoreReply(const Larkspur::Storyboard::Response& response)
{
    static constexpr std::array<std::string_view, 4> kSilent = {"無視", "不回話", "无视", "不回话"};
    const std::string text = response.Text();
    // Matches anywhere in the text and is case-sensitive, whereas the Chinese forms below must be
    // the whole reply.
    if (text.find("Ignore") != std::string::npos) {
        return true;
    }
    for (auto silent : kSilent) {
        if (text == silent) {
            return true;
        }
    }
    return false;
}

std::string LeadingCharacters(const std::string& text, std::size_t count)
{
    const std::u32string decoded = Platform::Unicode::Decode(text);
    // A count past the end yields the whole text, and cutting decoded code points cannot split a
    // UTF-8 sequence.
    return Platform::Unicode::Encode(std::u32string_view(decoded).substr(0, count));
}

std::size_t CharacterCount(const std::string& text) { return Platform::Unicode::Decode(text).size(); }

} // namespace Ossel
