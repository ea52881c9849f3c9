/*
 * Plays on sound content and saves, then starts again on a copy of the package with one edit in
 * its English chapter file. The start must throw StoryLoadError, and the stored files must come
 * out byte for byte the same. Each ContentFault pairs an edit with a piece of the message it must
 * cause, and the parameterised test runs the same steps for each pair.
 */
#include "runtime/ManagerHarness.h"
#include "runtime/save/SaveLoadGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace Ossel {
namespace {

using Larkspur::TimeSpan;
namespace fs = std::filesystem;

// A copy of the fixture package whose English chapter file is edited.
fs::path BrokenPackage(const std::string& name, const std::function<std::string(std::string)>& edit)
{
    const fs::path root = fs::path(OSSEL_BINARY_DIR) / "test-storage" / ("content-fault-" + name);
    // The copy below does not overwrite, so files left by an earlier run would make it throw.
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(OSSEL_FIXTURE_DIR) / "runtime" / "package", root / "package", fs::copy_options::recursive);
    const fs::path chapters = root / "package" / "EnglishPlotScripts" / "01.csv";
    std::stringstream text;
    text << std::ifstream(chapters).rdbuf();
    const std::string edited = edit(text.str());
    // An edit whose search text is missing from the fixture returns the text unchanged, and the
    // test would then run on sound content. EXPECT is used because ASSERT cannot return from a
    // function that has a result.
    EXPECT_NE(edited, text.str()) << name << " changed nothing";
    std::ofstream(chapters, std::ios::trunc) << edited;
    return root / "package";
}

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct ContentFault {
    const char* Name;
    std::function<std::string(std::string)> Edit;
    const char* Message;
};

class ContentFaultTest : public ::testing::TestWithParam<ContentFault> {};

// A good save, then an update whose story cannot start: the game stops with
// a message naming the folder and the fault, and the save is neither moved
// nor rewritten, so the fixed content continues it.
TEST_P(ContentFaultTest, StopsWithTheFaultAndLeavesTheSaveAlone)
{
    const auto& fault = GetParam();
    OsselTest::ManagerHarness h;
    h.Launch();
    h.Skip(TimeSpan::FromMinutes(40));
    ASSERT_TRUE(SaveLoadGame::SaveState());
    ASSERT_TRUE(SaveLoadGame::SaveUnlockedChapter());
    const auto saved = h.Platform.Storage.Files;

    Larkspur::Storyboard::DirectoryPlotScriptSource broken(BrokenPackage(fault.Name, fault.Edit).string());
    h.Platform.Package = &broken;
    // Get's result is held as a copy here, so the new package counts only once Set has stored it.
    auto services = PlatformServices::Get();
    services.Package = &broken;
    PlatformServices::Set(services);
    // Stays empty if the relaunch throws nothing, which fails both searches below.
    std::string message;
    try {
        h.Relaunch();
    } catch (const StoryLoadError& e) {
        message = e.what();
    }
    EXPECT_NE(message.find("EnglishPlotScripts"), std::string::npos) << message;
    EXPECT_NE(message.find(fault.Message), std::string::npos) << message;
    EXPECT_EQ(h.Platform.Storage.Files, saved);
}

// "1,opening" becomes "9,opening", so the start finds no chapter "1".
std::string EditChapterOneAway(std::string text) { return Replace(text, "1,opening", "9,opening"); }
std::string EditRingAtChapterOne(std::string text) { return Replace(text, ",,3600,2,1001,", ",,3600,2,91,"); }
std::string FaultName(const ::testing::TestParamInfo<ContentFault>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(Faults, ContentFaultTest,
                         ::testing::Values(ContentFault{"ChapterOneMissing", EditChapterOneAway, "no chapter \"1\""},
                                           ContentFault{"RingAtChapterOne", EditRingAtChapterOne,
                                                        "Ring reference between chapters."}),
                         FaultName);

} // namespace
} // namespace Ossel
