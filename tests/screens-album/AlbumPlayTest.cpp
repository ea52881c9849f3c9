// The game itself on a script, into the classic chat with pictures 1, 2 and
// 5 unlocked and the bonus menus open: the album, a locked picture that does
// not open, the viewer zoomed by a double tap and dragged, closed by a tap;
// then the bookmarks: a locked day cannot be tapped, the first day
// previews and its second tap jumps. Screenshots land in the build folder
// (test-storage/album-play).

#include "common/GamePlay.h"
#include "common/Screenshot.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(AlbumPlay, PicturesZoomInTheViewerAndABookmarkJumpsInTheRealGame)
{
    const fs::path folder = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "album-play";
    const auto prepared = PrepareScript(fs::path(OSSEL_ALBUM_TEST_DIR) / "album-play.json", folder);
    fs::create_directories(folder / "storage");
    std::ofstream(folder / "storage" / "prefs.json") << json{
        {"version", 1},
        {"values",
         {{"FirstTime", "2026-01-01T09:00:00"},
          {"Language", 1},
          {"CG_1", 1},
          {"CG_2", 1},
          {"CG_5", 1},
          {"bonusMenus", 1}}}}.dump();

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    ASSERT_EQ(play.ExitCode, 0);
    const auto& steps = prepared.Script["steps"];
    ASSERT_EQ(play.Lines.size(), steps.size() + 1);
    // Day 2 is not reached: the player finds its node not interactable.
    constexpr std::size_t lockedDay = 28;
    EXPECT_NE(play.Lines[lockedDay].value("error", "").find("not interactable"), std::string::npos);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_TRUE(i == lockedDay || !play.Lines[i].contains("error")) << i << ": " << play.Lines[i].dump();
    }
    for (const auto& shot : prepared.Shots) {
        EXPECT_GT(fs::file_size(shot), 0u) << shot;
    }

    const json& locked = play.Lines[9];
    EXPECT_EQ(locked["objects"]["AlbumPanel/Header/Text"]["text"], "A L B U M");
    EXPECT_FALSE(PanelOpen(locked, "EnlargeCGUI"));
    const json& viewing = play.Lines[13];
    EXPECT_TRUE(PanelOpen(viewing, "EnlargeCGUI"));
    EXPECT_EQ(viewing["objects"]["EnlargeCGUI/Hint"]["text"], "Double Tap to Zoom");
    const json& closed = play.Lines[23];
    EXPECT_FALSE(PanelOpen(closed, "EnlargeCGUI"));
    EXPECT_TRUE(PanelOpen(closed, "AlbumPanel"));

    // Locked picture 3 (second row, first column) is a flat cover with its
    // lock, nothing of the picture under it; the viewer shows picture 2
    // upright across the window, black above and below it.
    const Screenshot album(folder / "1-album.png");
    ASSERT_TRUE(album.Loaded());
    EXPECT_LE(album.Spread(25, 368, 255, 398), 1);
    EXPECT_LE(album.Spread(25, 470, 255, 495), 1);
    const Screenshot viewer(folder / "2-viewer.png");
    ASSERT_TRUE(viewer.Loaded());
    EXPECT_EQ(viewer.Spread(0, 20, 540, 60), 0);
    EXPECT_EQ(viewer.At(270, 40), (std::array<int, 3>{0, 0, 0}));
    EXPECT_GT(viewer.Spread(0, 560, 540, 600), 10);

    const json& preview = play.Lines[33];
    EXPECT_FALSE(PanelOpen(preview, "AlbumPanel"));
    EXPECT_TRUE(PanelOpen(preview, "BookmarkPanel"));
    EXPECT_EQ(preview["objects"]["BookmarkPanel/TextBackGround"]["active"], true);
    EXPECT_NE(preview["objects"]["BookmarkPanel/TextBackGround/Text"]["text"], "");
    ASSERT_FALSE(preview["messages"].empty());
    const json& jumped = play.Lines[36];
    EXPECT_FALSE(PanelOpen(jumped, "BookmarkPanel"));
    EXPECT_TRUE(jumped["messages"].empty());
    EXPECT_EQ(jumped["prefs"]["showRestart"], 0);
}

} // namespace
