// A story whose checks lead back into each other at one moment, with no wait
// between them: the game must stop it with an error instead of hanging in one
// frame, and the save on disk stays the last sound one.

#include "runtime/ManagerHarness.h"
#include "runtime/state/StateMaster.h"

#include "common/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace Ossel {
namespace {

namespace fs = std::filesystem;
using Larkspur::TimeSpan;
using OsselTest::ManagerHarness;

// The fixture package with chapter 1 ending, two minutes in, in a check that
// enters chapter 4, whose only line checks straight back into chapter 4.
fs::path LoopingPackage()
{
    const fs::path dir = fs::temp_directory_path() / ("ossel-loop-package-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::copy(fs::path(OSSEL_FIXTURE_DIR) / "runtime" / "package", dir, fs::copy_options::recursive);
    const fs::path scripts = dir / "EnglishPlotScripts";
    std::ofstream(scripts / "01.csv") << "1,opening,60,2,,Hello,0\n"
                                         ",,60,0,60800,,0\n"
                                         "4,loop,0,0,60801,,0\n";
    std::ofstream(scripts / "FlagTree" / "FlagTree.csv") << "800,4,4\n801,4,4\n";
    return dir;
}

TEST(StoryLoopTest, AChapterLoopWithoutWaitsIsStoppedWithAnErrorAndTheSaveIsKept)
{
    const fs::path package = LoopingPackage();
    LogCapture log;
    ManagerHarness h;
    Larkspur::Storyboard::DirectoryPlotScriptSource looping(package.string());
    h.Platform.Package = &looping;
    h.Platform.Install();
    h.Launch();

    h.Skip(TimeSpan::FromSeconds(61));
    h.Driver().AddUnreadMessage();
    ASSERT_FALSE(h.Driver().Messages.empty());
    EXPECT_EQ(h.Driver().Messages.back().Text, "Hello");
    h.Game->OnApplicationFocus(false);
    h.Game->OnApplicationFocus(true);
    ASSERT_TRUE(h.Platform.Storage.Exists("/data.bin"));
    const auto saved = h.Platform.Storage.Files.at("/data.bin");

    h.Skip(TimeSpan::FromSeconds(120));
    EXPECT_TRUE(log.ContainsFragment("the story loops without waiting")) << "the loop is logged as an error";
    EXPECT_TRUE(h.Driver().StoppedInALoop());
    h.Frames(3);

    h.Game->OnApplicationFocus(false);
    EXPECT_EQ(h.Platform.Storage.Files.at("/data.bin"), saved) << "the looping state must not replace the save";
    fs::remove_all(package);
}

} // namespace
} // namespace Ossel
