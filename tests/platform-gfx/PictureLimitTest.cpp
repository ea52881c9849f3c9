// A picture's header says how large it is; one over the limit is refused
// before its pixels are decoded, with an error that names the file and the
// limit, instead of gigabytes and seconds spent in the frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "platform/render/Texture.h"
#include "platform/templates/FolderAssets.h"

namespace {

using Platform::Texture;

void PutBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The PNG signature and an IHDR chunk claiming `width` x `height` RGBA
// pixels, and no pixel data: only a decoder that trusts the header first
// would start on it.
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height)
{
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutBigEndian(bytes, 13);
    bytes.insert(bytes.end(), {'I', 'H', 'D', 'R'});
    PutBigEndian(bytes, width);
    PutBigEndian(bytes, height);
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0});
    PutBigEndian(bytes, 0);
    return bytes;
}

TEST(PictureLimit, PicturesOverTheLimitAreRefusedFromTheirHeader)
{
    struct Case {
        std::uint32_t Width;
        std::uint32_t Height;
        std::string Error;
    };
    const std::vector<Case> cases = {
        {16000, 16000, "16000 x 16000 pixels is over the limit of 8192 pixels a side and 16777216 in all"},
        {8193, 1, "8193 x 1 pixels is over the limit of 8192 pixels a side and 16777216 in all"},
        {1, 8193, "1 x 8193 pixels is over the limit of 8192 pixels a side and 16777216 in all"},
        {5000, 5000, "5000 x 5000 pixels is over the limit of 8192 pixels a side and 16777216 in all"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto bytes = PngHeader(c.Width, c.Height);
        EXPECT_EQ(Texture::FromEncoded(bytes, &error), nullptr) << c.Width << " x " << c.Height;
        EXPECT_EQ(error, c.Error);
    }
    // Within the limit the decoder goes on, and fails only for the missing pixels.
    std::string error;
    EXPECT_EQ(Texture::FromEncoded(PngHeader(4096, 4096), &error), nullptr);
    EXPECT_EQ(error.find("over the limit"), std::string::npos) << error;
}

TEST(PictureLimit, AHugePictureFileIsAnErrorNamingIt)
{
    const auto folder = std::filesystem::path(testing::TempDir()) / "ossel-picture-limit";
    std::filesystem::create_directories(folder);
    const auto bytes = PngHeader(16000, 16000);
    std::ofstream(folder / "huge.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    LogCapture log;
    Platform::FolderAssets assets{folder};
    EXPECT_EQ(assets.FindTexture("huge"), nullptr);
    const auto lines = log.Sink().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, spdlog::level::err);
    EXPECT_EQ(lines[0].text, "assets: picture \"huge\" does not decode: 16000 x 16000 pixels is over the limit of "
                             "8192 pixels a side and 16777216 in all");
    std::filesystem::remove_all(folder);
}

} // namespace
