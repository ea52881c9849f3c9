#pragma once

// A linear RGBA colour with 32-bit float channels in [0, 1].

namespace Platform {

struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    constexpr bool operator==(const Color&) const = default;
};

} // namespace Platform
