/*
 * Decodes the PNG art under the content folder with stb_image and checks its size, channel count
 * and a few telling pixels. Load gives each test an Image that owns its pixels, At reads single
 * channels from it, and LumaSpread boils it down to one contrast figure. Neither At nor LumaSpread
 * looks for a failed decode, so a test has to assert that Pixels is not null before it uses them.
 */
#include "AssetFiles.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using namespace AssetTests;

// Pixels frees its buffer through stbi_image_free, which matches the allocator of stbi_load; the
// unique_ptr makes an Image movable but not copyable.
struct Image {
    int Width = 0;
    int Height = 0;
    int Channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> Pixels{nullptr, stbi_image_free};

    // Rows follow each other from the top, channels interleaved: with Width 640 and 4 channels,
    // At(2, 1, 3) reads byte (640 + 2) * 4 + 3 = 2571. Nothing checks the range.
    int At(int x, int y, int c) const { return Pixels.get()[(static_cast<size_t>(y) * Width + x) * Channels + c]; }
};

Image Load(const std::filesystem::path& path)
{
    Image image;
    // The closing 0 asks for the channels the file itself has, so Channels describes both the file
    // and the buffer. A failed decode returns null.
    image.Pixels.reset(stbi_load(path.string().c_str(), &image.Width, &image.Height, &image.Channels, 0));
    return image;
}

// Standard deviation of the brightness over every fourth pixel each way, as the root of the mean
// square minus the squared mean. Half the samples at 0 and half at 200 give sqrt(20000 - 100 *
// 100) = 100. Needs channels 0 to 2 and at least one pixel.
double LumaSpread(const Image& image)
{
    double sum = 0.0;
    double sum2 = 0.0;
    size_t n = 0;
    for (int y = 0; y < image.Height; y += 4) {
        for (int x = 0; x < image.Width; x += 4) {
            double l = 0.3 * image.At(x, y, 0) + 0.59 * image.At(x, y, 1) + 0.11 * image.At(x, y, 2);
            sum += l;
            sum2 += l * l;
            ++n;
        }
    }
    double mean = sum / n;
    return std::sqrt(sum2 / n - mean * mean);
}

TEST(StoryPictures, TwelvePicturesDecodeAt16By9AndShowSomething)
{
    for (int id = 1; id <= 12; ++id) {
        SCOPED_TRACE("picture " + std::to_string(id));
        std::filesystem::path file = ContentDir() / "bundles" / "cg" / (std::to_string(id) + ".png");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        Image image = Load(file);
        ASSERT_NE(image.Pixels, nullptr) << stbi_failure_reason();
        // Multiplying crosswise avoids the rounding of a division: 1280 x 720 gives 11520 on both
        // sides.
        EXPECT_EQ(image.Width * 9, image.Height * 16);
        EXPECT_GE(image.Width, 1280) << "the viewer zooms up to four times";
        EXPECT_GE(image.Channels, 3);
        EXPECT_GT(LumaSpread(image), 10.0) << "a flat picture is a failed painting";
    }
}

struct SpriteCase {
    const char* Name;
    bool Alpha;
    // Whether the middle pixel has any alpha. Only read for sprites with Alpha set.
    bool SolidCentre;
};

// The sprite bundles the screens ask for (lower-cased names), and the fantasy
// background's art for its template.
const SpriteCase kSprites[] = {
    {"end_chapter_message_recieved_3", true, true},
    {"end_chapter_message_sent", true, true},
    {"end_chapter_selection", true, true},
    {"inputbutton_active", true, true},
    {"inputbutton_inactive", true, true},
    {"settingsbutton_active", true, false},
    {"settingsbutton_inactive", true, false},
    {"fancysettings", true, true},
    {"uidissolvenoise", false, true},
    {"magiccircle_core", true, true},
    {"magiccircle_inner", true, false},
    {"magiccircle_center", true, false},
    {"magiccircle_outer", true, false},
    {"fancy_background", false, true},
};

TEST(Sprites, EverySpriteTheScreensLoadDecodesWithTransparentSurroundings)
{
    for (const SpriteCase& sprite : kSprites) {
        SCOPED_TRACE(sprite.Name);
        std::filesystem::path file = ContentDir() / "bundles" / "sprite" / (std::string(sprite.Name) + ".png");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        Image image = Load(file);
        ASSERT_NE(image.Pixels, nullptr) << stbi_failure_reason();
        EXPECT_GE(image.Width, 64);
        EXPECT_GE(image.Height, 64);
        // Has to stop the test here, because the alpha reads below use channel 3, which in a
        // three-channel image is the next pixel's red.
        ASSERT_EQ(image.Channels, sprite.Alpha ? 4 : 3);
        if (sprite.Alpha) {
            EXPECT_EQ(image.At(0, 0, 3), 0) << "corners stay transparent";
            EXPECT_EQ(image.At(image.Width - 1, 0, 3), 0);
            // Compares two booleans, so a filled middle fails a ring just as a hole fails a
            // bubble.
            EXPECT_EQ(image.At(image.Width / 2, image.Height / 2, 3) > 0, sprite.SolidCentre)
                << "bubbles, the send button, the rune wheel and the circle's core fill their middle; gears and rings "
                   "have a hole";
        }
    }
}

TEST(Sprites, DissolveNoiseTilesAcrossItsEdges)
{
    Image image = Load(ContentDir() / "bundles" / "sprite" / "uidissolvenoise.png");
    ASSERT_NE(image.Pixels, nullptr);
    // Mean absolute difference of the first channel between two columns.
    auto columnStep = [&](int a, int b) {
        double sum = 0.0;
        for (int y = 0; y < image.Height; ++y) {
            sum += std::abs(image.At(a, y, 0) - image.At(b, y, 0));
        }
        return sum / image.Height;
    };
    auto rowStep = [&](int a, int b) {
        double sum = 0.0;
        for (int x = 0; x < image.Width; ++x) {
            sum += std::abs(image.At(x, a, 0) - image.At(x, b, 0));
        }
        return sum / image.Width;
    };
    double inner = columnStep(image.Width / 2, image.Width / 2 + 1);
    // When the texture repeats, its last column meets its first. An inner step of 4 allows 14 at
    // the wrap; the added 2 leaves room when neighbours inside are nearly equal.
    EXPECT_LT(columnStep(image.Width - 1, 0), 3.0 * inner + 2.0) << "the wrap is no harder than a step inside";
    EXPECT_LT(rowStep(image.Height - 1, 0), 3.0 * rowStep(image.Height / 2, image.Height / 2 + 1) + 2.0);
}

} // namespace
