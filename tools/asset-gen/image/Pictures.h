#pragma once

#include "image/Canvas.h"

namespace AssetGen {

// The story's pictures "1".."12", painted procedurally at 1280 x 720 (16:9).
// Their subjects are listed in content/bundles/cg/README.md.
constexpr int kPictureCount = 12;
constexpr int kPictureWidth = 1280;
constexpr int kPictureHeight = 720;

// Paints picture `id` (1..12). Throws std::out_of_range for another id.
Canvas PaintPicture(int id);

} // namespace AssetGen
