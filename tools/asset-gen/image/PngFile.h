#pragma once

#include "image/Canvas.h"

#include <string>

namespace AssetGen {

// Writes the canvas as an 8-bit PNG, RGBA when `alpha` is set, RGB otherwise.
// Throws std::runtime_error when the file cannot be written.
void WritePng(const std::string& path, const Canvas& canvas, bool alpha);

} // namespace AssetGen
