/*
 * Encodes RGBA pixels as a PNG under a temporary name beside the target, then renames it into
 * place, removing the temporary file if either step fails.
 */
#include "platform/render/Screenshot.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

// The library is C written for brevity; its warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Platform {

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height, std::string* error)
{
    // Widening width first keeps the product out of int arithmetic. A 1280 x 720 picture needs
    // 3,686,400 bytes; surplus bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        if (error) *error = "no pixels to write";
        return false;
    }
    const std::string partial = path + ".part";
    if (!stbi_write_png(partial.c_str(), width, height, 4, rgba.data(), width * 4)) {
        if (error) *error = "cannot write " + partial;
        std::remove(partial.c_str());
        return false;
    }
    std::error_code ec;
    // This overload reports failure through ec instead of throwing, so the clean-up below still
    // runs.
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        if (error) *error = "cannot rename " + partial + ": " + ec.message();
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

} // namespace Platform
