/*
 * Runs the asset generator for one group at a time into a temporary folder, then compares the
 * result with the committed content, first by file names and then by bytes. The generator has to
 * be built beforehand, and its output must be the same on each run for the comparison to hold.
 */
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>

namespace {

using namespace AssetTests;
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each group of the generator, the folder under content/ it writes and the
// extension of its files.
struct Group {
    const char* Name;
    const char* Dir;
    const char* Extension;
};

// Looks at the folder itself, not at subfolders. The set removes the unspecified order of
// directory listing; a missing folder throws.
std::set<std::string> FilesIn(const fs::path& root, const char* dir, const char* extension)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root / dir)) {
        if (entry.path().extension() == extension) {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

class AssetRegeneration : public ::testing::TestWithParam<Group> {};

// One group per test, so the suite regenerates them side by side.
TEST_P(AssetRegeneration, TheGeneratorRewritesTheCommittedAssetsByteForByte)
{
    const Group& group = GetParam();
    fs::path generator = fs::path(OSSEL_BINARY_DIR) / "tools" / "asset-gen" / "ossel-asset-gen";
    ASSERT_TRUE(fs::exists(generator)) << generator;
    // Process id and group name keep tests that run at the same time out of each other's folders.
    fs::path out = fs::temp_directory_path() / ("ossel-asset-regen-" + std::to_string(getpid()) + "-" + group.Name);
    // Leftovers would otherwise be counted as freshly made files.
    fs::remove_all(out);
    std::string command = "'" + generator.string() + "' '" + out.string() + "' " + group.Name + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::set<std::string> made = FilesIn(out, group.Dir, group.Extension);
    // The loop below walks only the generated names, so a committed file that the generator no
    // longer makes shows up here alone.
    EXPECT_EQ(made, FilesIn(ContentDir(), group.Dir, group.Extension))
        << "committed and generated files differ in name";
    for (const std::string& name : made) {
        // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
        EXPECT_TRUE(ReadBytes(out / group.Dir / name) == ReadBytes(ContentDir() / group.Dir / name))
            << name << " is stale: run the assets target and commit the result";
    }
    fs::remove_all(out);
}

INSTANTIATE_TEST_SUITE_P(Groups, AssetRegeneration,
                         ::testing::Values(Group{"music", "bundles/audio", ".ogg"}, Group{"effects", "Effects", ".wav"},
                                           Group{"pictures", "bundles/cg", ".png"},
                                           Group{"sprites", "bundles/sprite", ".png"}, Group{"icons", "icons", ".png"},
                                           Group{"fonts", "bundles/font", ".otf"}),
                         [](const auto& param) { return std::string(param.param.Name); });

} // namespace
