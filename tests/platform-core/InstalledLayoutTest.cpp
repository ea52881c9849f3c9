#include <gtest/gtest.h>

#include <string>

#include "common/TempDir.h"
#include "platform/package/InstalledLayout.h"

using namespace Platform;

namespace {

// A prefix as `make install` leaves it: the game in bin/, its content under share/ossel.
void FakeInstall(const TempDir& dir, const std::string& prefix)
{
    dir.Write(prefix + "/bin/ossel", "");
    dir.Write(prefix + "/share/ossel/content/UI/SettingsPanel.json", "{}");
}

} // namespace

TEST(InstalledLayout, FoundOnlyBesideAnInstalledContentFolder)
{
    TempDir dir;
    FakeInstall(dir, "usr");
    const auto installed = InstalledLayout::Around(dir.Path() / "usr" / "bin" / "ossel");
    ASSERT_TRUE(installed.has_value());
    EXPECT_EQ(installed->ContentDir(), dir.Path() / "usr/share/ossel/content");
    EXPECT_EQ(installed->StreamingAssetsDir(), dir.Path() / "usr/share/ossel/StreamingAssets");
    EXPECT_EQ(installed->NotifierPath(), dir.Path() / "usr/libexec/ossel/ossel-notifier");
    EXPECT_EQ(installed->IconPath("org.example.Game", 48),
              dir.Path() / "usr/share/icons/hicolor/48x48/apps/org.example.Game.png");

    // The build tree (no bin/ folder) and a bin/ without installed content are not installs.
    dir.Write("build/src/app/game/ossel", "");
    dir.Write("bare/bin/ossel", "");
    EXPECT_FALSE(InstalledLayout::Around(dir.Path() / "build/src/app/game/ossel").has_value());
    EXPECT_FALSE(InstalledLayout::Around(dir.Path() / "bare/bin/ossel").has_value());
    // This test itself runs from the build tree.
    EXPECT_FALSE(InstalledLayout::OfThisProcess().has_value());
}

TEST(InstalledLayout, NotificationIconIsTheThemeNameOnlyWhereTheDesktopSearches)
{
    TempDir dir;
    FakeInstall(dir, "usr");
    const auto installed = InstalledLayout::Around(dir.Path() / "usr" / "bin" / "ossel");
    ASSERT_TRUE(installed.has_value());
    const std::string share = (dir.Path() / "usr" / "share").string();
    const std::string absoluteIcon =
        (dir.Path() / "usr/share/icons/hicolor/256x256/apps/org.example.Game.png").string();
    struct Case {
        std::string dataDirs;
        std::string icon;
    };
    const Case cases[] = {
        {"/usr/local/share:" + share, "org.example.Game"},
        {share + "/:/usr/share/", "org.example.Game"},
        {"::" + share + "//", "org.example.Game"},
        {"/usr/local/share:/usr/share", absoluteIcon},
        {share + "-old:/usr/share", absoluteIcon},
        // Unset: the desktop's default folders, which this prefix is not.
        {"", absoluteIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataDirs);
        EXPECT_EQ(NotificationIcon(installed, c.dataDirs, dir.Path() / "content", "org.example.Game"), c.icon);
    }
    // Run from the build tree: the content folder's own icon.
    EXPECT_EQ(NotificationIcon(std::nullopt, "/usr/share", "/src/ossel/content", "org.example.Game"),
              "/src/ossel/content/icons/ossel-256.png");
}
