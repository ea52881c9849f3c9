/*
 * Checks bytes against the rules of UTF-8 and repairs what breaks them. Both public methods walk
 * the input with SequenceLength, which judges one sequence at a time. FromBytes asks IsValid
 * first, so well-formed text is copied whole and only damaged text takes the slower rebuilding
 * loop.
 */
#include "story/utility/Utf8Text.h"

#include <cstdint>

namespace Corvel::Utility {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the well-formed sequence at `pos`, or 0 when ill-formed; `maximalPrefix`
// receives how many bytes form the maximal subpart to replace by one U+FFFD.
std::size_t SequenceLength(std::string_view bytes, std::size_t pos, std::size_t& maximalPrefix)
{
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // checks below.
    const auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = byteAt(pos);
    maximalPrefix = 1;
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    // C0 and C1 could only begin overlong forms, so they fall through to the last branch with
    // stray continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte has a narrowed range. After E0 it starts at A0 to refuse overlong
        // forms, and after ED it ends at 9F to keep out the surrogates U+D800 to U+DFFF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs 90 or more for the same overlong reason, and F4 stops at 8F because U+10FFFF is
        // the last code point.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= bytes.size()) {
            return 0;
        }
        const std::uint8_t next = byteAt(pos + i);
        const std::uint8_t min = i == 1 ? low : 0x80;
        const std::uint8_t max = i == 1 ? high : 0xBF;
        if (next < min || next > max) {
            return 0;
        }
        // For E2 82 41, 82 is accepted and the prefix becomes 2, then 41 fails. FromBytes writes
        // one U+FFFD for the first two bytes and resumes at 41, which survives.
        maximalPrefix = i + 1;
    }
    return length;
}

} // namespace

std::string Utf8Text::FromBytes(std::string_view bytes)
{
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    if (IsValid(bytes)) {
        return std::string(bytes);
    }
    std::string text;
    text.reserve(bytes.size() + 16);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t maximalPrefix = 0;
        const std::size_t length = SequenceLength(bytes, pos, maximalPrefix);
        if (length == 0) {
            text.append(kReplacement);
            // The prefix is at least 1, so the loop advances even on a bad lead byte.
            pos += maximalPrefix;
        } else {
            text.append(bytes.substr(pos, length));
            pos += length;
        }
    }
    return text;
}

bool Utf8Text::IsValid(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // ASCII runs dominate plot scripts; skip them eight bytes at a time.
        while (pos + 8 <= bytes.size()) {
            std::uint64_t chunk = 0;
            for (std::size_t i = 0; i < 8; ++i) {
                chunk |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[pos + i])) << (8 * i);
            }
            // A set top bit means some byte is not ASCII. Position has not moved, so
            // SequenceLength still starts on a sequence boundary.
            if ((chunk & 0x8080808080808080ULL) != 0) {
                break;
            }
            pos += 8;
        }
        if (pos >= bytes.size()) {
            break;
        }
        std::size_t maximalPrefix = 0;
        const std::size_t length = SequenceLength(bytes, pos, maximalPrefix);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

} // namespace Corvel::Utility
