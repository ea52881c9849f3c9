#pragma once

#include <algorithm>

namespace AssetGen {

// A colour with straight (not premultiplied) alpha, channels in 0..1.
struct Color {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 1.0f;

    // Builds a colour from 0xRRGGBB and an alpha.
    static Color Hex(unsigned rgb, float alpha = 1.0f)
    {
        return Color{((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
};

// Linear blend of two colours (alpha too); t is clamped to 0..1.
inline Color Mix(const Color& a, const Color& b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return Color{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

// The colour with its alpha multiplied by k.
inline Color Fade(Color c, float k)
{
    c.A *= k;
    return c;
}

} // namespace AssetGen
