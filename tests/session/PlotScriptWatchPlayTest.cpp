/*
 * Plays a whole game session in-process on hand-moved clocks while a story file on disk is
 * rewritten, then checks the unread messages StateMaster reports. Both tests work on a copy of the
 * fixture package, open ScrollScene and turn Timing on before any frame runs. Losing focus while
 * the wall clock moves two minutes brings "Hello" into the unread list; then comes the edit, and
 * frames run until it should show. One test edits a chapter CSV directly, the other a story source
 * that must first be built into the package.
 */
#include "app/session/GameSession.h"
#include "common/LogCapture.h"
#include "platform/core/MonotonicClock.h"
#include "platform/frame/FrameDriver.h"
#include "platform/notify/RecordingNotificationService.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace Ossel {
namespace {

// Reads through the StateMaster singleton, so it needs a running session; the texts are copied out
// in list order and stay valid while later frames change the list.
std::vector<std::string> UnreadTexts()
{
    std::vector<std::string> texts;
    for (const auto& message : StateMaster::Instance()->UnreadMessages()) {
        texts.push_back(message.Text);
    }
    return texts;
}

// An author edits the first line of the running story: within a second of frames the
// chat holds the edited line instead of the old one. A broken edit keeps the story as it
// was and says why in the log.
TEST(PlotScriptWatchPlayTest, AnEditedLineReachesTheRunningGameWithinASecond)
{
    const auto root = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "session-watch";
    // Clears what an earlier run left, so neither its saves nor its edited chapter reach this one.
    std::filesystem::remove_all(root);
    const auto package = root / "package";
    std::filesystem::create_directories(root);
    std::filesystem::copy(std::string(OSSEL_FIXTURE_DIR) + "/runtime/package", package,
                          std::filesystem::copy_options::recursive);
    const auto chapter = package / "EnglishPlotScripts" / "01.csv";
    std::stringstream original;
    original << std::ifstream(chapter, std::ios::binary).rdbuf();
    const std::string text = original.str();
    // The edit below depends on this match: replace() throws when given npos. The commas on both
    // sides tie it to a whole CSV field.
    ASSERT_NE(text.find(",Hello,"), std::string::npos);

    GameSession::Options options;
    options.Content = package;
    options.Storage = root / "storage";
    options.StreamingAssets = root / "no-bundles";
    options.Language = SystemLanguage::English;
    // The second member stays empty, so the CSV edit is the only source of change; the other test
    // puts its story-build folder there.
    options.Watch = PlotScriptWatch::Setup{package, {}};
    Platform::ManualWallClock wall(std::chrono::system_clock::now());
    Platform::RecordingNotificationService notifications;
    Platform::World world;
    Platform::ManualClock monotonic;
    Platform::FrameDriver driver(world, monotonic);
    // Declared after the world, clocks and notifications it is given, so it is destroyed before
    // them.
    GameSession session(world, wall, notifications, options);
    GameMaster::InitScrollScene();
    world.Scenes().Register("ScrollScene", [](Platform::World&) {});
    ASSERT_TRUE(world.Scenes().LoadScene("ScrollScene").ok());
    TimeMaster::Instance()->Timing = true;
    // 50 frames of 20 ms make one second. The wall clock and the frame time are separate, so each
    // step moves both by the same amount.
    const auto runSecond = [&] {
        for (int i = 0; i < 50; ++i) {
            wall.Advance(std::chrono::milliseconds(20));
            driver.RunFrame(0.02);
        }
    };
    runSecond();
    // No frame runs during the absence: the wall clock jumps two minutes, and the single frame
    // after focus returns is enough for the message to be there.
    driver.SetFocused(false);
    wall.Advance(std::chrono::minutes(2));
    driver.SetFocused(true);
    driver.RunFrame(0.02);
    ASSERT_EQ(UnreadTexts(), std::vector<std::string>{"Hello"});

    std::string edited = text;
    // 7 is the length of ",Hello," with both commas; the replacement puts them back, so the row
    // keeps its columns.
    edited.replace(edited.find(",Hello,"), 7, ",Hello from the edit,");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next frame.
    std::ofstream(chapter, std::ios::binary | std::ios::trunc) << edited;
    runSecond();
    // Comparing the whole list shows that the edited line replaced "Hello" and was not added
    // beside it.
    EXPECT_EQ(UnreadTexts(), std::vector<std::string>{"Hello from the edit"});

    LogCapture log;
    // The quote before Hello is never closed, which makes the row malformed CSV.
    std::ofstream(chapter, std::ios::binary | std::ios::trunc) << "1,opening,60,2,,\"Hello,0\n";
    runSecond();
    EXPECT_TRUE(log.ContainsFragment("EnglishPlotScripts not reloaded: 01.csv"));
    ASSERT_NE(StateMaster::Instance()->State(), nullptr);
    // The text of the last good edit stays, not the fixture's "Hello".
    EXPECT_EQ(UnreadTexts(), std::vector<std::string>{"Hello from the edit"});
    driver.Shutdown();
}

// An author edits the first line in the story source: the watch runs the story build,
// which writes the English folder (the translations are now behind it, which it reports
// and the banner shows), and the running game replays its history with the edited line.
TEST(PlotScriptWatchPlayTest, AnEditedStorySourceIsBuiltIntoTheRunningGame)
{
    namespace fs = std::filesystem;
    const auto root = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "session-watch-build";
    fs::remove_all(root);
    const auto package = root / "package";
    const auto storyBuild = root / "story-build";
    fs::create_directories(storyBuild);
    fs::copy(std::string(OSSEL_FIXTURE_DIR) + "/runtime/package", package, fs::copy_options::recursive);
    const auto sources = fs::path(OSSEL_FIXTURE_DIR).parent_path().parent_path() / "tools" / "story-build";
    // Only these parts are copied, and the edit below lands in the copy, leaving the real story
    // source untouched.
    for (const char* part : {"build.py", "reports.py", "source", "text"}) {
        fs::copy(sources / part, storyBuild / part, fs::copy_options::recursive);
    }

    GameSession::Options options;
    options.Content = package;
    options.Storage = root / "storage";
    options.StreamingAssets = root / "no-bundles";
    options.Language = SystemLanguage::English;
    options.Watch = PlotScriptWatch::Setup{package, storyBuild};
    Platform::ManualWallClock wall(std::chrono::system_clock::now());
    Platform::RecordingNotificationService notifications;
    Platform::World world;
    Platform::ManualClock monotonic;
    Platform::FrameDriver driver(world, monotonic);
    // Set up before the session, so it is in place for everything the session logs.
    LogCapture log;
    GameSession session(world, wall, notifications, options);
    GameMaster::InitScrollScene();
    world.Scenes().Register("ScrollScene", [](Platform::World&) {});
    ASSERT_TRUE(world.Scenes().LoadScene("ScrollScene").ok());
    TimeMaster::Instance()->Timing = true;
    driver.SetFocused(false);
    wall.Advance(std::chrono::minutes(2));
    driver.SetFocused(true);
    driver.RunFrame(0.02);
    ASSERT_EQ(UnreadTexts(), std::vector<std::string>{"Hello"});

    const auto day1 = storyBuild / "source" / "Day1.story";
    std::stringstream source;
    source << std::ifstream(day1, std::ios::binary).rdbuf();
    std::string edited = source.str();
    const std::string line = "S 4 | hello?\n";
    ASSERT_NE(edited.find(line), std::string::npos);
    edited.replace(edited.find(line), line.size(), "S 4 | hello from the source?\n");
    std::ofstream(day1, std::ios::binary | std::ios::trunc) << edited;

    // The build runs beside the frames, in real time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Looks for the line anywhere in the list, since the built chapters may bring other messages
    // with it.
    const auto shows = [] {
        const auto texts = UnreadTexts();
        return std::find(texts.begin(), texts.end(), "hello from the source?") != texts.end();
    };
    // The sleep gives the build real time while each pass moves the game by 20 ms; after 60 real
    // seconds the loop gives up and the check below fails.
    while (!shows() && std::chrono::steady_clock::now() < giveUp) {
        wall.Advance(std::chrono::milliseconds(20));
        driver.RunFrame(0.02);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(shows());
    // Expected together with the new text: translations left behind count as a failed build, yet
    // the English it wrote is still loaded.
    EXPECT_TRUE(log.ContainsFragment("the story build failed"));
    EXPECT_TRUE(log.ContainsFragment("fr: 1 chapters changed in English since they were translated"));
    driver.Shutdown();
}

} // namespace
} // namespace Ossel
