#pragma once

// Where the reply options of a decision stand: n rows of 96 units share a
// column of 792 units below `top`, with equal gaps above, between and below
// them, the first at the top.

namespace Ossel {

inline constexpr float OptionRowHeight = 96.0f;
inline constexpr float OptionColumnHeight = 792.0f;

// The centre height of option `k` (from 0) of `n`.
constexpr float OptionCentreY(int k, int n, float top)
{
    const float gap = (OptionColumnHeight - OptionRowHeight * static_cast<float>(n)) / static_cast<float>(n + 1);
    return top - ((static_cast<float>(k) + 0.5f) * OptionRowHeight + gap * static_cast<float>(k + 1));
}

} // namespace Ossel
