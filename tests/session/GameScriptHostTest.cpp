/*
 * Plays the game without a window through GameScriptHost, which wraps a plain world host and adds
 * game state to its JSON dumps. WorldHost supplies the frames and both clocks; the script host
 * owns the game session and can end it and start another on the same storage. The tests read the
 * state through dumps and the managers, before and after a relaunch. Managers have to be fetched
 * again after a relaunch, because each run has a context of its own.
 */
#include "app/session/GameScriptHost.h"
#include "platform/core/MonotonicClock.h"
#include "platform/frame/FrameDriver.h"
#include "platform/notify/RecordingNotificationService.h"
#include "runtime/core/GameContext.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/core/SceneTracker.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "ui/UIMaster.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Ossel {
namespace {

// The platform side of headless play: a world and its frame driver.
class WorldHost : public Platform::ScriptHost {
public:
    // The driver is built from world and monotonic, so both must stay declared above it: members
    // are constructed in the order of declaration.
    WorldHost() : driver(world, monotonic) {}
    Platform::World& GetWorld() override { return world; }
    void RunFrame(double seconds) override
    {
        // Both clocks move before the driver runs, so the frame already sees the time it stands
        // for.
        monotonic.Advance(seconds);
        wall.Advance(std::chrono::duration<double>(seconds));
        driver.RunFrame(seconds);
        ++frames;
    }
    void Deliver(const Platform::InputEvent&) override {}
    bool Screenshot(const std::string&, std::string&) override { return false; }
    void SetFocus(bool focused) override { driver.SetFocused(focused); }
    void SetVisible(bool visible) override { driver.SetVisible(visible); }
    // Moves the wall clock alone: no frame runs and the monotonic clock stands still, as when time
    // passes while the game is not running.
    void MoveWallClock(double seconds) override { wall.Advance(std::chrono::duration<double>(seconds)); }
    long long FrameCount() const override { return frames; }

    Platform::World world;
    Platform::ManualClock monotonic;
    Platform::FrameDriver driver;
    Platform::ManualWallClock wall{std::chrono::system_clock::now()};
    long long frames = 0;
};

TEST(GameScriptHostTest, DumpsShowTheGameAndRelaunchKeepsTheStorage)
{
    const auto storage = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "script-host";
    std::filesystem::remove_all(storage);
    GameSession::Options options;
    options.Content = std::string(OSSEL_FIXTURE_DIR) + "/runtime/package";
    options.Storage = storage;
    options.StreamingAssets = storage / "no-bundles";
    options.Language = SystemLanguage::English;

    WorldHost inner;
    Platform::RecordingNotificationService notifications;
    GameScriptHost host(inner, inner.wall, notifications, options);
    GameMaster::InitScrollScene();
    TimeMaster::Instance()->Timing = true;
    // The fixture's first message, "Hello", is due after 60 seconds of story time, so 61 seconds
    // give exactly one unread message.
    host.RunSeconds(61.0);

    nlohmann::ordered_json dump;
    host.AddDumpFields(dump);
    EXPECT_EQ(dump["timing"], true);
    EXPECT_EQ(dump["unread"], 1);
    EXPECT_EQ(dump["prefs"]["Language"], 1);
    ASSERT_TRUE(dump["panels_open"].is_array());
    EXPECT_EQ(dump["panels_open"][0], "NotificationConfirmation");
    EXPECT_NE(host.FindPanel("NotificationConfirmation"), nullptr);
    EXPECT_EQ(host.FindPanel("SettingsPanel"), nullptr);

    StateMaster::Instance()->AddUnreadMessage();
    // Losing focus alone must leave the notification list empty; it is the quit below that fills
    // it.
    host.SetFocus(false);
    nlohmann::ordered_json unfocused;
    host.AddDumpFields(unfocused);
    EXPECT_TRUE(unfocused["notifications"].empty());
    host.GetWorld().NotifyQuit();
    nlohmann::ordered_json away;
    host.AddDumpFields(away);
    ASSERT_FALSE(away["notifications"].empty());
    EXPECT_EQ(away["notifications"][0]["channel"], "ossel_low");
    EXPECT_EQ(away["messages"][0]["text"], "Hello");
    host.SetFocus(true);

    std::string error;
    // The reason for a failure comes back in error, and the test stops here because the old
    // session may be gone.
    ASSERT_TRUE(host.Relaunch(error)) << error;
    host.RunFrame(0.02);
    nlohmann::ordered_json again;
    host.AddDumpFields(again);
    // The second run no longer counts as the first, which can only be known from what the first
    // run stored.
    EXPECT_FALSE(TimeMaster::Instance()->IsFirstTime);
    EXPECT_EQ(again["panels_open"], (nlohmann::ordered_json{"CorvelSplash", "SplashScreenPanel"}));
    EXPECT_TRUE(again["prefs"].contains("FirstTime"));
}

// A relaunch ends the run's context with its session and starts the next run
// on a fresh one; nothing of either run reaches the context around them.
TEST(GameScriptHostTest, RelaunchDestroysTheRunsContextAndBuildsAFreshOne)
{
    const auto storage = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "script-host-context";
    std::filesystem::remove_all(storage);
    GameSession::Options options;
    options.Content = std::string(OSSEL_FIXTURE_DIR) + "/runtime/package";
    options.Storage = storage;
    options.StreamingAssets = storage / "no-bundles";
    options.Language = SystemLanguage::English;

    GameContext around;
    // Marks the outer context with a scene name of its own, so a leak in either direction shows:
    // the game must not see it, and it must still be there at the end.
    SceneTracker::SceneLoaded("AroundTheGame");
    {
        // The block ends the host and its session before the last checks, which look at what is
        // current once the game is gone.
        WorldHost inner;
        Platform::RecordingNotificationService notifications;
        GameScriptHost host(inner, inner.wall, notifications, options);
        EXPECT_NE(&GameContext::Current(), &around);
        EXPECT_EQ(SceneTracker::ActiveScene(), "");
        host.RunSeconds(1.0);
        GameMaster::InitScrollScene();
        EXPECT_TRUE(GameMaster::Loaded());
        // Gives the first run's context a scene, so the empty name after the relaunch proves that
        // the context was replaced.
        SceneTracker::SceneLoaded(SceneTracker::FancyScene);
        ASSERT_NE(IPanelHost::Current(), nullptr);

        std::string error;
        ASSERT_TRUE(host.Relaunch(error)) << error;
        EXPECT_EQ(SceneTracker::ActiveScene(), "") << "the first run's context went with its session";
        EXPECT_FALSE(GameMaster::Loaded());
        EXPECT_NE(IPanelHost::Current(), nullptr) << "the new session installed its panels in the new context";
        host.RunFrame(0.02);
        nlohmann::ordered_json again;
        host.AddDumpFields(again);
        EXPECT_EQ(again["panels_open"], (nlohmann::ordered_json{"CorvelSplash", "SplashScreenPanel"}));
    }
    // The outer context is current again with its scene unchanged, and it has no panel host, as
    // the sessions installed theirs in their own contexts.
    EXPECT_EQ(&GameContext::Current(), &around);
    EXPECT_EQ(SceneTracker::ActiveScene(), "AroundTheGame");
    EXPECT_EQ(IPanelHost::Current(), nullptr);
}

} // namespace
} // namespace Ossel
