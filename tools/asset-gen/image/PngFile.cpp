#include "image/PngFile.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// stb's own deflate is simple and leaves the pictures a third larger than zlib
// at its best level; the committed assets are smaller this way.
unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int /*quality*/)
{
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (out == nullptr || compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_COMPRESSION) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(size);
    return out;
}

} // namespace

#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace AssetGen {

void WritePng(const std::string& path, const Canvas& canvas, bool alpha)
{
    std::vector<unsigned char> rgba = canvas.ToRgba8();
    int channels = alpha ? 4 : 3;
    if (!alpha) {
        size_t pixels = rgba.size() / 4;
        for (size_t i = 0; i < pixels; ++i) {
            std::memmove(&rgba[3 * i], &rgba[4 * i], 3);
        }
        rgba.resize(pixels * 3);
    }
    if (stbi_write_png(path.c_str(), canvas.Width(), canvas.Height(), channels, rgba.data(),
                       canvas.Width() * channels) == 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace AssetGen
