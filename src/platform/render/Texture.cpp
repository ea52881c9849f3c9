/*
 * Creates textures from a size, encoded bytes or a single colour, and resizes them on the CPU
 * side. A decode passes a size check, a header check and then the full decode, so oversized input
 * is refused before its pixels are allocated. Versions come from one shared counter, and
 * destruction hands any GL objects to a hook shared by all textures.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <string>

// The library is C written for brevity; its warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace Platform {
namespace {
Texture::ReleaseHook g_releaseHook = nullptr;
}

// Sizes below 1 become 1, so Width and Height may differ from what was asked for.
Texture::Texture(int width, int height, Format format, bool cpuPixels)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format)
{
    if (!cpuPixels) return;
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * BytesPerPixel(), 0);
}

Texture::~Texture()
{
    // A texture that never got a GL object skips the hook. Otherwise the hook runs on whichever
    // thread destroys the texture.
    if (g_releaseHook && (gpu_.texture || gpu_.framebuffer)) g_releaseHook(gpu_);
}

std::uint64_t Texture::NextVersion()
{
    // Bundles make textures on their loading threads.
    static std::atomic<std::uint64_t> next{1};
    // Counting starts at 1, so the uploadedVersion of 0 in a fresh GpuState matches no texture.
    // Relaxed order is enough because only uniqueness matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}

void Texture::SetReleaseHook(ReleaseHook hook) { g_releaseHook = hook; }

std::shared_ptr<Texture> Texture::FromEncoded(std::span<const std::uint8_t> bytes, std::string* error)
{
    // stb takes the length as an int, so a larger size must be refused before the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        if (error) *error = "the file is over 2 GiB";
        return nullptr;
    }
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // The header says how large the picture is before a byte of it is decoded: a
    // forged or careless one would otherwise take gigabytes and seconds in the frame.
    if (stbi_info_from_memory(bytes.data(), size, &w, &h, &channels) == 1 &&
        (w > kMaxSide || h > kMaxSide || static_cast<std::int64_t>(w) * h > kMaxPixels)) {
        if (error) {
            *error = std::to_string(w) + " x " + std::to_string(h) + " pixels is over the limit of " +
                     std::to_string(kMaxSide) + " pixels a side and " + std::to_string(kMaxPixels) + " in all";
        }
        return nullptr;
    }
    // The final 4 forces RGBA output whatever the file holds, which the copy of w * h * 4 bytes
    // relies on; channels still receives the file's own count.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "decode failed";
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(w, h, Format::Rgba8);
    std::memcpy(texture->pixels_.data(), data, static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(std::uint32_t rgba)
{
    auto texture = std::make_shared<Texture>(1, 1, Format::Rgba8);
    // The lowest byte is red and the highest alpha: 0x80FF0000 gives bytes 00 00 FF 80, a
    // half-transparent blue.
    for (int i = 0; i < 4; ++i) texture->pixels_[i] = static_cast<std::uint8_t>(rgba >> (8 * i));
    return texture;
}

// A smaller size crops at the right and bottom. The pixel buffer is replaced, so pointers into the
// old one become invalid.
void Texture::Resize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int bpp = BytesPerPixel();
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(width) * height * bpp, 0);
    const int copyW = std::min(width, width_);
    const int copyH = std::min(height, height_);
    if (!pixels_.empty()) {
        // Rows are copied singly because the row length changes: going from 4 x 4 to 6 x 2 in RGBA
        // copies two rows of 16 bytes, to offsets 0 and 24.
        for (int y = 0; y < copyH; ++y) {
            std::memcpy(&grown[static_cast<std::size_t>(y) * width * bpp],
                        &pixels_[static_cast<std::size_t>(y) * width_ * bpp], static_cast<std::size_t>(copyW) * bpp);
        }
    }
    pixels_ = std::move(grown);
    width_ = width;
    height_ = height;
    version_ = NextVersion();
}

} // namespace Platform
