/*
 * Builds a repeatable plot-script text row by row until the asked size is reached. Each row draws
 * one number from a generator with a fixed seed, and remainders and shifted bits of that number
 * choose its cells, so equal sizes give equal texts.
 */
#include "PlotScriptText.h"

#include <cstdint>
#include <string_view>

namespace {

class Lcg {
public:
    std::uint32_t Next()
    {
        m_State = m_State * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of such a generator repeat after short periods, so only the top 31 of the
        // 64 bits are handed out.
        return static_cast<std::uint32_t>(m_State >> 33);
    }

private:
    std::uint64_t m_State = 0x5eed;
};

constexpr std::string_view kTexts[] = {
    "Are you still there?",
    "We landed somewhere strange. The sky has two suns.",
    "\xe3\x81\x93\xe3\x82\x93\xe3\x81\xab\xe3\x81\xa1\xe3\x81\xaf\xe3\x80\x81\xe8\x81\x9e\xe3\x81\x93\xe3\x81\x88\xe3"
    "\x82\x8b\xef\xbc\x9f",
    "Sillo says the runes glow when you read them.",
    "ok",
    "I think we should follow the river north, before it gets dark.",
};
// These are already in CSV form, with outer quotes and doubled inner ones. A new entry needs the
// same, or its commas and line breaks would split the row.
constexpr std::string_view kQuoted[] = {
    "\"Wait, what did you say?\"",
    "\"She said \"\"run\"\", so we ran.\"",
    "\"Line one\r\nline two\"",
};
constexpr std::string_view kTriggers[] = {"", "", "", "", "705", "8012", "4003", "1007", "9120", "61500"};

} // namespace

std::string GeneratePlotScriptText(std::size_t bytes)
{
    Lcg random;
    std::string text;
    // The last row starts below the limit and may run past it; the spare 256 bytes hold that
    // overrun without another allocation.
    text.reserve(bytes + 256);
    int chapter = 1;
    while (text.size() < bytes) {
        const std::uint32_t roll = random.Next();
        if (roll % 40 == 0) {
            text += std::to_string(chapter++);
        }
        text += ",note,";
        // A roll of 47 gives the cells 17.7 and 2; a roll of 80 also starts a chapter and gives
        // 20.0 and 0.
        text += std::to_string(roll % 30);
        text += '.';
        text += std::to_string(roll % 10);
        text += ',';
        text += std::to_string(roll % 5);
        text += ',';
        text += kTriggers[(roll >> 8) % std::size(kTriggers)];
        text += ',';
        if ((roll >> 12) % 8 == 0) {
            text += kQuoted[(roll >> 16) % std::size(kQuoted)];
        } else {
            text += kTexts[(roll >> 16) % std::size(kTexts)];
        }
        text += ',';
        text += std::to_string((roll >> 20) % 4);
        text += "\r\n";
    }
    return text;
}
