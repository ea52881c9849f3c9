#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Color.h"

namespace Platform {

// Parses "#RRGGBB" or "#RRGGBBAA" (case-insensitive); nullopt for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

// Packs into 8-bit RGBA (rounded, clamped), the vertex format of the renderer.
std::uint32_t PackRgba8(const Color& c);

// Component-wise product, used to combine vertex, graphic and group colours.
constexpr Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Linear blend from a to b at t (not clamped).
constexpr Color LerpColor(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace Platform
