/*
 * Takes the game through a start, one frame, a loss of focus and a quit on DesktopServices, then
 * looks for the results on disk and in the recorded notifications. The platform objects are passed
 * in through Parts, and Install has to run before GameMaster is created, as the managers find
 * their services through it. Losing focus writes the files; the notifications are checked after
 * the quit.
 */
#include "app/session/DesktopServices.h"
#include "platform/notify/RecordingNotificationService.h"
#include "platform/scene/World.h"
#include "platform/storage/PrivateStorage.h"
#include "runtime/ManagerHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Ossel {
namespace {

using Larkspur::DateTime;
using Larkspur::TimeSpan;

// The whole start on the desktop services: the platform's package reader,
// preferences file, storage folder and notification service.
TEST(DesktopServicesTest, ManagersStartAndSaveThroughThePlatformServices)
{
    const auto folder = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "desktop";
    // Emptied first, so the files found later can only come from this run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    GameMaster::RelaunchManagers();
    {
        Platform::World world;
        Platform::PrivateStorage storage(folder);
        Platform::Preferences prefs(storage);
        Platform::PackageReader package(std::string(OSSEL_FIXTURE_DIR) + "/runtime/package");
        Platform::RecordingNotificationService notifications;
        Platform::BundleLoader bundles(world, folder / "no-bundles");
        Platform::ManualWallClock clock(std::chrono::system_clock::now());
        DesktopServices::Parts parts;
        parts.Preferences = &prefs;
        parts.Package = &package;
        parts.Notifications = &notifications;
        parts.Bundles = &bundles;
        parts.Clock = &clock;
        parts.StorageFolder = folder;
        // The language picks the story folder, hence FrenchPlotScripts and the notification text
        // "Bonjour" below.
        parts.Language = SystemLanguage::French;
        DesktopServices services(parts);
        services.Install();

        GameMaster game;
        game.Create();
        GameMaster::InitScrollScene();
        EXPECT_EQ(StateMaster::Instance()->LoadedFolder(), "FrenchPlotScripts");
        ASSERT_EQ(StateMaster::Instance()->State()->Progression().size(), 1u);
        TimeMaster::Instance()->Timing = true;
        SceneTracker::SceneLoaded(SceneTracker::ScrollScene);
        game.Update(0.02f);
        game.OnApplicationFocus(false);
        EXPECT_TRUE(std::filesystem::exists(folder / "data.bin"));
        EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));
        game.OnApplicationQuit();
        ASSERT_FALSE(notifications.Scheduled().empty());
        EXPECT_EQ(notifications.Scheduled().front().text, "Bonjour");
        // Run inside the block, while the storage, preferences and clock that the managers were
        // given still exist.
        GameMaster::RelaunchManagers();
    }
}

} // namespace
} // namespace Ossel
