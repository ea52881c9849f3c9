/*
 * Checks how the window's place and size are chosen at start. The display's DPI, which ParseXftDpi
 * can take from a resource string, gives a scale; the scale and the usable area give a default
 * window; and a saved geometry replaces that default only if a display can still show it.
 * SavedWindowGeometry carries the geometry from one run to the next through a preferences file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/TempDir.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/window/DesktopDpi.h"
#include "platform/window/SavedWindowGeometry.h"
#include "platform/window/WindowFit.h"

using namespace Platform;

TEST(WindowFit, ScaleFollowsTheDisplayDpiInQuarterSteps)
{
    // The scale is dpi / 96 rounded to a quarter and held between 1 and 4: 110 / 96 is 1.146,
    // which becomes 1.25, and 500 / 96 is 5.2, which becomes 4. Zero, negative, NaN and absurdly
    // large values count as unknown and give 1.
    const std::pair<float, float> cases[] = {
        {0.0f, 1.0f},
        {96.0f, 1.0f},
        {72.0f, 1.0f},
        {110.0f, 1.25f},
        {144.0f, 1.5f},
        {192.0f, 2.0f},
        {288.0f, 3.0f},
        {500.0f, 4.0f},
        {-96.0f, 1.0f},
        {5000.0f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f},
    };
    for (const auto& [dpi, scale] : cases) {
        EXPECT_EQ(WindowFit::ScaleFor(dpi), scale) << "dpi " << dpi;
    }
}

TEST(WindowFit, DefaultWindowFitsTheUsableAreaWithItsTitleBarAndKeepsThePortraitShape)
{
    struct Case {
        std::string name;
        DisplayArea display;
        PixelRect expected;
    };
    // In the first case 32 pixels stay free above the window and 4 below: 768 - 36 = 732 high, 732
    // * 414 / 896 = 338 wide, and x = (1366 - 338) / 2 = 514. Both margins grow with the scale, so
    // 120 dpi (1.25) leaves 768 - 45 = 723. The last case falls back to a smallest size of 180 x
    // 390 at the area's corner, although that is taller than the area.
    const Case cases[] = {
        // 414 x 896 used to open at y = -44 here: now it shrinks to the height left under the title bar.
        {"1366x768 at 96 dpi", {{0, 0, 1366, 768}, 96.0f}, {514, 32, 338, 732}},
        {"1366x768, DPI unknown", {{0, 0, 1366, 768}, 0.0f}, {514, 32, 338, 732}},
        {"3840x2160 at 192 dpi: twice the points", {{0, 0, 3840, 2160}, 192.0f}, {1506, 212, 828, 1792}},
        {"1920x1080 under a 27-pixel top panel", {{0, 27, 1920, 1053}, 96.0f}, {753, 119, 414, 896}},
        {"1366x768 at 120 dpi", {{0, 0, 1366, 768}, 120.0f}, {516, 40, 334, 723}},
        {"a second monitor to the right", {{1920, 0, 1280, 1024}, 96.0f}, {2353, 78, 414, 896}},
        {"an area too small to read in", {{0, 0, 320, 240}, 96.0f}, {0, 0, 180, 390}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelRect window = WindowFit::Default(c.display);
        EXPECT_EQ(window, c.expected) << window.x << "," << window.y << " " << window.width << "x" << window.height;
        // Leaves out the 320-pixel area, where the smallest window cannot fit.
        if (c.display.usable.width >= 1280) {
            const int titleBar =
                static_cast<int>(std::lround(WindowFit::kTitleBarPoints * WindowFit::ScaleFor(c.display.dpi)));
            // The expected rectangles are client areas, so the title bar is added on top before
            // asking whether the whole window is inside.
            EXPECT_TRUE(
                c.display.usable.Contains({window.x, window.y - titleBar, window.width, window.height + titleBar}));
            const double shape = static_cast<double>(window.height) / window.width;
            EXPECT_NEAR(shape, 896.0 / 414.0, 0.01);
        }
    }
}

TEST(WindowFit, SavedGeometryIsKeptOnlyWhileSomeDisplayStillHoldsIt)
{
    const std::vector<DisplayArea> twoDisplays = {{{0, 0, 1366, 768}, 96.0f}, {{1366, 0, 1920, 1080}, 96.0f}};
    // The default for the first display, which replaces any saved rectangle that is not used.
    const WindowGeometry fitted{{514, 32, 338, 732}, false};
    struct Case {
        std::string name;
        std::vector<DisplayArea> displays;
        std::optional<WindowGeometry> saved;
        WindowGeometry expected;
    };
    // A saved rectangle must lie wholly on one display: 1200 + 414 = 1614 crosses the edge at
    // 1366, so it is dropped although both displays together would cover it. The fullscreen flag
    // is judged apart from the rectangle and survives when the rectangle does not.
    const Case cases[] = {
        {"nothing saved", twoDisplays, std::nullopt, fitted},
        {"saved on the first display", twoDisplays, WindowGeometry{{100, 40, 300, 650}, false},
         WindowGeometry{{100, 40, 300, 650}, false}},
        {"saved on the second display, fullscreen", twoDisplays, WindowGeometry{{2000, 50, 414, 896}, true},
         WindowGeometry{{2000, 50, 414, 896}, true}},
        {"the second display is gone", {twoDisplays.front()}, WindowGeometry{{2000, 50, 414, 896}, false}, fitted},
        {"gone, but fullscreen stays",
         {twoDisplays.front()},
         WindowGeometry{{2000, 50, 414, 896}, true},
         WindowGeometry{fitted.client, true}},
        {"partly above the screen", twoDisplays, WindowGeometry{{476, -44, 414, 896}, false}, fitted},
        {"across two displays", twoDisplays, WindowGeometry{{1200, 40, 414, 700}, false}, fitted},
        {"too small to read", twoDisplays, WindowGeometry{{10, 10, 40, 80}, false}, fitted},
        {"no displays reported", {}, WindowGeometry{{10, 10, 300, 650}, true}, WindowGeometry{{0, 0, 414, 896}, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowFit::Choose(c.displays, c.saved), c.expected);
    }
}

TEST(DesktopDpi, XftDpiIsReadFromTheResourceStringAndNothingElseIsTakenForIt)
{
    // The key must start its line and the number must fill the rest of it, so NotXft.dpi and 96x
    // do not count. Zero stands for no answer, which ScaleFor turns into scale 1.
    const std::pair<std::string, float> cases[] = {
        {"Xft.dpi:\t192\n", 192.0f},
        {"Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t144.5\nXft.hinting:\t1\n", 144.5f},
        {"Xft.dpi:\t120", 120.0f},
        {"Xcursor.size:\t24\n", 0.0f},
        {"NotXft.dpi:\t192\n", 0.0f},
        {"Xft.dpi:\tlarge\n", 0.0f},
        {"Xft.dpi:\t96x\n", 0.0f},
        {"Xft.dpi:\t-96\n", 0.0f},
        {"Xft.dpi:\t\n", 0.0f},
        {"", 0.0f},
    };
    for (const auto& [resources, dpi] : cases) {
        EXPECT_EQ(ParseXftDpi(resources), dpi) << resources;
    }
}

TEST(SavedWindowGeometry, GeometryComesBackFromTheFileAndAPartOrOddOneCountsAsNone)
{
    TempDir dir;
    PrivateStorage storage(dir.Path());
    {
        // Ends with the inner block, so the geometry read afterwards comes from the file and not
        // from this object's memory.
        Preferences prefs(storage, SavedWindowGeometry::kFileName);
        EXPECT_EQ(SavedWindowGeometry::Load(prefs), std::nullopt);
        SavedWindowGeometry::Save(prefs, {{1506, 212, 828, 1792}, true});
    }
    Preferences reread(storage, SavedWindowGeometry::kFileName);
    EXPECT_EQ(SavedWindowGeometry::Load(reread), (WindowGeometry{{1506, 212, 828, 1792}, true}));

    // Spoils only the width, in turn by wrong type, by zero and by absence; one bad value must
    // void the whole geometry, not just that side.
    reread.SetString("width", "828");
    EXPECT_EQ(SavedWindowGeometry::Load(reread), std::nullopt);
    reread.SetInt("width", 0);
    EXPECT_EQ(SavedWindowGeometry::Load(reread), std::nullopt);
    reread.DeleteKey("width");
    EXPECT_EQ(SavedWindowGeometry::Load(reread), std::nullopt);
}
