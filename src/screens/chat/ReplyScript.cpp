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

std::vector<double> TypingDelays(const Larkspur::Storyboard::Response& response)
{
    std::vector<double> delays;
    delays.reserve(response.Inputs.size());
    for (const auto& input : response.Inputs) {
        delays.push_back(input.WaitAfterTyping.TotalSeconds());
    }
    return delays;
}

Larkspur::TimeSpan ReplyDuration(const Larkspur::Storyboard::Response& response)
{
    const auto& delays = response.Delays;
    Larkspur::TimeSpan total = delays.WaitBeforeInput + delays.WaitAfterInput + delays.WaitBeforeResponse;
    for (const auto& input : response.Inputs) {
        total += input.WaitAfterTyping;
    }
    return total;
}

bool IsIgnoreReply(const Larkspur::Storyboard::Response& response)
{
    static constexpr std::array<std::string_view, 4> kSilent = {"無視", "不回話", "无视", "不回话"};
    const std::string text = response.Text();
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
    return Platform::Unicode::Encode(std::u32string_view(decoded).substr(0, count));
}

std::size_t CharacterCount(const std::string& text) { return Platform::Unicode::Decode(text).size(); }

} // namespace Ossel
