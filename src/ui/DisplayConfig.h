#pragma once

// DisplayConfig: layout constants the screens share.

namespace Ossel::DisplayConfig {

// Fraction of the canvas width a chat bubble may take.
inline constexpr float MaxBubbleWidthRange = 0.66f;
// Reference aspect (9:16) of pictures and the picture viewer.
inline constexpr float AspectRatio = 0.5625f;

} // namespace Ossel::DisplayConfig
