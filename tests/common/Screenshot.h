#pragma once

// A screenshot of a scripted play read back for a look at its pixels.
//
//   const Screenshot shot(path);
//   ASSERT_TRUE(shot.Loaded());
//   const auto [r, g, b] = shot.At(x, y);

#include "platform/render/Texture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

class Screenshot {
public:
    explicit Screenshot(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        texture_ = Platform::Texture::FromEncoded(bytes);
    }

    bool Loaded() const { return texture_ != nullptr; }
    int Width() const { return texture_->Width(); }
    int Height() const { return texture_->Height(); }

    // Red, green and blue of a pixel, row 0 at the top.
    std::array<int, 3> At(int x, int y) const
    {
        const auto& pixels = texture_->Pixels();
        const std::size_t at = (static_cast<std::size_t>(y) * Width() + x) * texture_->BytesPerPixel();
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }

    // The largest difference of a channel between any pixel of the box and
    // its first pixel: 0 for a box of one flat colour.
    int Spread(int x0, int y0, int x1, int y1) const
    {
        const auto first = At(x0, y0);
        int spread = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const auto pixel = At(x, y);
                for (int c = 0; c < 3; ++c) {
                    spread = std::max(spread, std::abs(pixel[c] - first[c]));
                }
            }
        }
        return spread;
    }

private:
    std::shared_ptr<Platform::Texture> texture_;
};
