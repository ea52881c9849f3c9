/*
 * Exercises asset bundles from their raw bytes up to loading them across frames. EncodeBundle and
 * DecodeBundle are tried on strings in memory, with damage and refused names included. PackBundles
 * then turns a source directory into files that BundleLoader reads back. In the async tests a
 * loader and a HeadlessDriver share one World, and a request completes when the driver runs a
 * frame, not when it is made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleLoader.h"
#include "platform/bundles/BundlePacker.h"
#include "platform/bundles/StreamingAssets.h"
#include "platform/frame/HeadlessDriver.h"
#include "platform/scene/World.h"

using namespace Platform;

namespace {

// The PNG signature followed by filler. It is not a decodable image: the tests only compare bytes,
// and the fill letter tells one payload from another.
std::string PngLike(char fill) { return std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, fill); }

} // namespace

TEST(BundleTest, EncodeDecodeRoundTrip)
{
    // The audio payload begins with a zero byte, so its length is given explicitly; a plain
    // literal would end before its first byte. The last asset shows that an empty payload is
    // allowed.
    const std::vector<BundleAsset> assets = {{"3.png", AssetKind::Texture, PngLike('a')},
                                             {"voice.ogg", AssetKind::AudioClip, std::string("\0\x01\x02", 3)},
                                             {"empty", AssetKind::Bytes, ""}};
    const auto encoded = EncodeBundle(assets);
    ASSERT_TRUE(encoded.ok()) << encoded.error();
    const auto decoded = DecodeBundle(encoded.value(), "cg/3");
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value().Name(), "cg/3");
    // Names come back in the order the assets were given, not sorted, and First() relies on that
    // order.
    EXPECT_EQ(decoded.value().AssetNames(), (std::vector<std::string>{"3.png", "voice.ogg", "empty"}));
    ASSERT_NE(decoded.value().Find("voice.ogg"), nullptr);
    EXPECT_EQ(decoded.value().Find("voice.ogg")->bytes, std::string("\0\x01\x02", 3));
    EXPECT_EQ(decoded.value().First()->kind, AssetKind::Texture);
    EXPECT_EQ(decoded.value().First()->bytes, PngLike('a'));
}

// The stored checksum is the standard CRC-32 of everything before it, for
// bodies of every length around the eight-byte steps of the fast path.
TEST(BundleTest, ChecksumIsTheStandardCrc32)
{
    // Computes the checksum bit by bit, without tables or wider steps, so it can serve as an
    // independent reference.
    auto reference = [](std::string_view bytes) {
        std::uint32_t crc = 0xFFFFFFFFU;
        for (const char ch : bytes) {
            crc ^= static_cast<std::uint8_t>(ch);
            for (int k = 0; k < 8; ++k) crc = (crc & 1U) != 0 ? 0xEDB88320U ^ (crc >> 1U) : crc >> 1U;
        }
        return crc ^ 0xFFFFFFFFU;
    };
    // 0xCBF43926 is the published check value of CRC-32 for these nine digits, so the reference is
    // proved before anything is measured against it.
    ASSERT_EQ(reference("123456789"), 0xCBF43926U);
    for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 1000u}) {
        std::string payload;
        // The values start at 11, 48, 85 and go through all 256 byte values before repeating,
        // since 37 is odd. A skipped or swapped byte would therefore change the checksum.
        for (std::size_t i = 0; i < length; ++i) payload.push_back(static_cast<char>((i * 37 + 11) & 0xFF));
        const auto encoded = EncodeBundle({{"data", AssetKind::Bytes, payload}});
        ASSERT_TRUE(encoded.ok()) << encoded.error();
        const std::string& file = encoded.value();
        std::uint32_t stored = 0;
        // The last four bytes hold the checksum with the lowest byte first. Each goes through
        // uint8_t because a negative char would otherwise spread its sign over the higher bits.
        for (int i = 0; i < 4; ++i)
            stored |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(file[file.size() - 4 + i])) << (8 * i);
        EXPECT_EQ(stored, reference(std::string_view(file).substr(0, file.size() - 4))) << "length " << length;
    }
}

TEST(BundleTest, RefusedAndRepeatedAssetNames)
{
    // An asset name must be a plain relative path: climbing, absolute, empty, and doubled or dot
    // segments are refused while the bundle is being made.
    for (const char* name : {"../x.png", "/abs.png", "a//b", "", "a/./b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(EncodeBundle({{name, AssetKind::Texture, "x"}}).ok());
    }
    // Find looks an asset up by name alone, so two assets of one name in a bundle are refused even
    // when their bytes differ.
    EXPECT_FALSE(EncodeBundle({{"a", AssetKind::Bytes, "1"}, {"a", AssetKind::Bytes, "2"}}).ok());
    // Both parts must be non-empty. The path a/../b is refused although it would stay inside its
    // directory, so the rule goes by the segments and not by where the path ends up.
    for (const auto& [kind, name] : std::vector<std::pair<std::string, std::string>>{
             {"cg", "../../etc/passwd"}, {"cg", "/tmp/x"}, {"", "3"}, {"font", "a/../b"}, {"cg", ""}}) {
        SCOPED_TRACE(kind + " " + name);
        EXPECT_FALSE(BundleRelativePath(kind, name).ok());
    }
    // Slashes inside a name are kept and become directories below the kind.
    EXPECT_EQ(BundleRelativePath("font", "gochi_hand/gochihand-regular").value(),
              "Android/font/gochi_hand/gochihand-regular.data");
}

TEST(BundleTest, DamagedBundlesAreRejected)
{
    const std::string good = EncodeBundle({{"3.png", AssetKind::Texture, PngLike('b')}}).value();
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x20;
    std::string badVersion = good;
    // Byte 4 is the first one after the four-byte magic. The checksum is not recomputed, so this
    // case asks only that the bundle is refused, not which check does it.
    badVersion[4] = 9;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"wrong magic", "XXXX" + good.substr(4)},
        {"truncated", good.substr(0, good.size() - 10)},
        {"flipped byte", flipped},
        {"version", badVersion},
    };
    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        const auto decoded = DecodeBundle(bytes, "cg/3");
        EXPECT_FALSE(decoded.ok());
        EXPECT_FALSE(decoded.error().empty());
    }
}

TEST(BundleTest, PackerBuildsBundlesAndManifestAndSkipsMissingFonts)
{
    TempDir source;
    TempDir fonts;
    TempDir out;
    source.Write("cg/3.png", PngLike('c'));
    source.Write("sprite/ui/rune.png", PngLike('d'));
    source.Write("audio/theme.ogg", "OggS-data");
    const auto fontFile = fonts.Write("truetype/gochi/GochiHand-Regular.ttf", "ttf-bytes");
    // A fontref is a text file holding the path of the real font; the line break at its end must
    // not become part of that path.
    source.Write("font/gochi_hand/gochihand-regular.fontref", fontFile.string() + "\n");
    source.Write("font/missing.fontref", (fonts.Path() / "nope.ttf").string());
    // This font exists, but it lies in the source tree and not under the fonts directory handed to
    // the packer, so it gets no bundle.
    source.Write("font/outside.fontref", source.Write("elsewhere.ttf", "x").string());
    source.Write("cg/readme.txt", "not an asset");
    // Left over from an earlier pack and without a source file now, so packing has to delete it.
    out.Write("Android/cg/old.data", "stale");

    const auto report = PackBundles(source.Path(), out.Path() / "Android", fonts.Path());
    ASSERT_TRUE(report.ok()) << report.error();
    // The order is part of the check: cg comes before audio, so the list is not simply
    // alphabetical.
    EXPECT_EQ(report.value().bundles,
              (std::vector<std::string>{"cg/3", "audio/theme", "font/gochi_hand/gochihand-regular", "sprite/ui/rune"}));
    // Input that cannot be packed becomes a warning while the pack as a whole still succeeds.
    EXPECT_EQ(report.value().warnings.size(), 3U);
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "Android/cg/old.data"));
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "Android/font/missing.data"));

    World world;
    // The packer wrote into the Android directory below this root, which is why the paths given to
    // the loader begin with Android.
    BundleLoader loader(world, out.Path());
    const auto manifest = loader.Load(kManifestBundlePath);
    ASSERT_TRUE(manifest.ok()) << manifest.error();
    EXPECT_EQ(ReadManifest(*manifest.value()).value(), report.value().bundles);
    const auto font = loader.Load("Android/font/gochi_hand/gochihand-regular.data");
    ASSERT_TRUE(font.ok());
    // The bundle takes its name from the place of the fontref, while the asset inside it keeps the
    // file name of the font.
    EXPECT_EQ(font.value()->Name(), "font/gochi_hand/gochihand-regular");
    EXPECT_EQ(font.value()->First()->name, "GochiHand-Regular.ttf");
    EXPECT_EQ(font.value()->First()->kind, AssetKind::Font);
    EXPECT_EQ(font.value()->First()->bytes, "ttf-bytes");
    EXPECT_EQ(loader.Load("Android/sprite/ui/rune.data").value()->First()->kind, AssetKind::Sprite);
}

TEST(BundleTest, AsyncLoadCompletesInALaterFrameWithBundleOrError)
{
    TempDir out;
    out.Write("Android/cg/3.data", EncodeBundle({{"3.png", AssetKind::Texture, PngLike('e')}}).value());
    out.Write("Android/cg/4.data", "damaged");
    World world;
    HeadlessDriver driver(world);
    BundleLoader loader(world, out.Path());

    std::vector<std::string> completed;
    auto good = loader.LoadAsync("Android/cg/3.data", [&](BundleRequest& r) { completed.push_back(r.Path()); });
    auto damaged = loader.LoadAsync("Android/cg/4.data");
    auto missing = loader.LoadAsync("Android/cg/99.data");
    // A path that climbs out of the root is not refused at the call. It gives a request that fails
    // later, like the damaged and the missing file.
    auto escaping = loader.LoadAsync("Android/../../x.data");
    // No frame has run yet, so the request must still be open however small the file is.
    EXPECT_FALSE(good->IsDone());
    driver.Step();
    // One step finishes all four requests, but only the first was given a callback.
    EXPECT_EQ(completed, (std::vector<std::string>{"Android/cg/3.data"}));
    ASSERT_TRUE(good->IsDone());
    ASSERT_NE(good->Bundle(), nullptr);
    EXPECT_EQ(good->Bundle()->AssetNames(), (std::vector<std::string>{"3.png"}));
    for (const auto& failed : {damaged, missing, escaping}) {
        SCOPED_TRACE(failed->Path());
        EXPECT_TRUE(failed->IsDone());
        EXPECT_EQ(failed->Bundle(), nullptr);
        EXPECT_FALSE(failed->Error().empty());
    }
    // Taking the bundle hands it to the caller and leaves the request empty, so a second look at
    // the request finds null.
    const auto taken = good->TakeBundle();
    EXPECT_NE(taken, nullptr);
    EXPECT_EQ(good->Bundle(), nullptr);
    EXPECT_EQ(loader.PendingCount(), 0U);
}

TEST(BundleTest, RequestMadeInsideAFrameCompletesInTheNextOne)
{
    TempDir out;
    out.Write("Android/cg/3.data", EncodeBundle({{"3.png", AssetKind::Texture, PngLike('f')}}).value());
    World world;
    HeadlessDriver driver(world);
    BundleLoader loader(world, out.Path());
    std::shared_ptr<BundleRequest> request;
    // Makes the request from inside a frame, and only once: the second step finds it set and
    // leaves it alone.
    Connection onFrame = driver.Driver().OnFrame([&](double) {
        if (!request) {
            request = loader.LoadAsync("Android/cg/3.data");
        }
    });
    driver.Step();
    ASSERT_NE(request, nullptr);
    // The frame in which the request was made must not complete it, so a caller can rely on at
    // least one frame passing.
    EXPECT_FALSE(request->IsDone());
    driver.Step();
    EXPECT_TRUE(request->IsDone());
}
