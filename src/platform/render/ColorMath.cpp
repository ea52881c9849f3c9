/*
 * Converts colours between hex text, float components and packed 8-bit RGBA.
 */
#include "platform/render/ColorMath.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// Gives -1 for a character that is no hex digit, which ParseHexColor turns into nullopt.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint32_t ToByte(float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

std::optional<Color> ParseHexColor(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 1; i + 1 < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // i takes the values 1, 3, 5 and 7, so i / 2 is the channel 0 to 3; alpha keeps its
        // initial 1 when the text has only six digits.
        parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

std::uint32_t PackRgba8(const Color& c)
{
    // Red is the lowest byte: opaque red packs to 0xFF0000FF.
    return ToByte(c.r) | (ToByte(c.g) << 8) | (ToByte(c.b) << 16) | (ToByte(c.a) << 24);
}

} // namespace Platform
