#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// Writes RGBA rows (top row first) as a PNG file. Returns false and fills
// `error` when the file cannot be written; an existing file is replaced only
// once the new one is complete.
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string* error = nullptr);

} // namespace Platform
