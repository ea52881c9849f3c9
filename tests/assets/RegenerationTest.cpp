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

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The generated folders under content/, relative to it, and the extension of their files.
const std::pair<const char*, const char*> kGenerated[] = {{"bundles/audio", ".ogg"},  {"bundles/cg", ".png"},
                                                          {"bundles/sprite", ".png"}, {"bundles/font", ".otf"},
                                                          {"icons", ".png"},          {"Effects", ".wav"}};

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

TEST(AssetRegeneration, TheGeneratorRewritesTheCommittedAssetsByteForByte)
{
    fs::path generator = fs::path(OSSEL_BINARY_DIR) / "tools" / "asset-gen" / "ossel-asset-gen";
    ASSERT_TRUE(fs::exists(generator)) << generator;
    fs::path out = fs::temp_directory_path() / ("ossel-asset-regen-" + std::to_string(getpid()));
    fs::remove_all(out);
    std::string command = "'" + generator.string() + "' '" + out.string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const auto& [dir, extension] : kGenerated) {
        SCOPED_TRACE(dir);
        std::set<std::string> made = FilesIn(out, dir, extension);
        EXPECT_EQ(made, FilesIn(ContentDir(), dir, extension)) << "committed and generated files differ in name";
        for (const std::string& name : made) {
            EXPECT_TRUE(ReadBytes(out / dir / name) == ReadBytes(ContentDir() / dir / name))
                << name << " is stale: run the assets target and commit the result";
        }
    }
    fs::remove_all(out);
}

} // namespace
