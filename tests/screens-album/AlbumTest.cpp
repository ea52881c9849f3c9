/*
 * Plays the album as a user would, on the real panels built by the harness: pictures are unlocked
 * through preferences or the picture manager, the panel is shown, and taps go straight to the
 * widgets' click handlers. World frames must run between an action and its check, because pictures
 * arrive and panels open and close over several frames. Thumbnails are numbered from 1 but stored
 * from 0.
 */
#include "screens-album/AlbumHarness.h"

#include "platform/widgets/AlphaGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "screens/menus/AlbumUI.h"
#include "screens/menus/CGUI.h"
#include "screens/menus/EnlargeCGUI.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using OsselTest::AlbumHarness;

// A failed assertion here ends only this helper, not the test that called it, so the caller's
// later checks still run.
void Tap(Platform::GameObject* object)
{
    ASSERT_NE(object, nullptr);
    auto* button = object->GetComponent<Platform::Button>();
    ASSERT_NE(button, nullptr) << object->Name();
    button->OnPointerClick({});
}

class AlbumTest : public ::testing::Test {
protected:
    void SetUp() override { h.Open(); }

    // Gives null when the panel is not there or has another type, so a test has to check the
    // result before using it.
    AlbumUI* ShowAlbum()
    {
        h.Panels().ShowUI(UINameConfig::AlbumPanel);
        // The pictures come from their bundles a frame later.
        h.WorldFrames(3);
        return h.Panel<AlbumUI>(UINameConfig::AlbumPanel);
    }
    // Under its lock, with nothing of its picture to see: the thumbnail has
    // no picture and the mask hides all of it.
    bool Locked(const AlbumUI& album, int id)
    {
        auto& cell = album.Thumbnails().at(static_cast<std::size_t>(id - 1))->Object();
        auto* mask = cell.Find("Mask");
        // Either part being inactive counts as unlocked. Once both are active, the two
        // expectations below also fail the test if a covered cell still holds its texture or has a
        // see-through mask, though the answer stays true.
        if (mask == nullptr || !mask->ActiveSelf() || !mask->Find("Lock")->ActiveSelf()) {
            return false;
        }
        EXPECT_EQ(cell.GetComponentInChildren<Platform::RawImage>(true)->GetTexture(), nullptr) << "picture " << id;
        EXPECT_FLOAT_EQ(mask->GetComponent<Platform::Image>()->GetColor().a, 1.0f) << "picture " << id;
        return true;
    }

    AlbumHarness h;
};

TEST_F(AlbumTest, OnlyUnlockedPicturesAreUncoveredAndOpenTheViewer)
{
    h.Platform.Prefs.SetInt("CG_2", 1);
    h.Platform.Prefs.SetInt("CG_5", 1);
    auto* album = ShowAlbum();
    ASSERT_NE(album, nullptr);
    ASSERT_EQ(album->Thumbnails().size(), 12u);
    for (int id = 1; id <= 12; ++id) {
        EXPECT_EQ(album->Thumbnails()[static_cast<std::size_t>(id - 1)]->CGID(), std::to_string(id));
        EXPECT_EQ(Locked(*album, id), id != 2 && id != 5) << "picture " << id;
    }

    // Index 2 is picture 3, still locked, so half a second later no viewer may be open. Index 4 is
    // picture 5, unlocked above, and the same tap opens it.
    album->Thumbnails()[2]->OnPointerClick({});
    h.Seconds(0.5f);
    EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::EnlargeCGUI));

    album->Thumbnails()[4]->OnPointerClick({});
    h.Seconds(0.5f);
    auto* viewer = h.Panel<EnlargeCGUI>(UINameConfig::EnlargeCGUI);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->IsShow());
    EXPECT_TRUE(viewer->IsOpen());
    EXPECT_NE(viewer->PictureTexture(), nullptr);
    EXPECT_EQ(h.Panels().UIRoot()->Children().back(), &viewer->Object());
    EXPECT_FLOAT_EQ(viewer->Object().Transform().LocalPosition().x, 0.0f);
}

TEST_F(AlbumTest, AReloadOfTheListsUncoversAPictureUnlockedMeanwhile)
{
    auto* album = ShowAlbum();
    ASSERT_NE(album, nullptr);
    ASSERT_TRUE(Locked(*album, 3));
    CGMaster::Instance()->UnlockCG("3");
    // Unlocking happens while the album is already on screen, and the event makes the open list
    // look at the locks again. Picture 4 is checked too, so that a reload uncovering everything
    // would fail.
    ReloadUIEvent(false).Send();
    h.WorldFrames(1);
    EXPECT_FALSE(Locked(*album, 3));
    EXPECT_TRUE(Locked(*album, 4));
}

TEST_F(AlbumTest, TheTeaserNeedsThreeTapsOnTheTitleAfterEachOpening)
{
    auto* album = ShowAlbum();
    ASSERT_NE(album, nullptr);
    auto* teaser = h.Child(UINameConfig::AlbumPanel, "TeaserPanel");
    auto* title = h.Child(UINameConfig::AlbumPanel, "Header/Text");
    ASSERT_NE(teaser, nullptr);
    EXPECT_EQ(h.TextOf(UINameConfig::AlbumPanel, "Header/Text"), "A L B U M");
    EXPECT_EQ(h.TextOf(UINameConfig::AlbumPanel, "TeaserPanel/TeaserCloseButton/Button/Text"),
              AlbumUI::TeaserFor(SystemLanguage::English));
    Tap(title);
    Tap(title);
    EXPECT_FALSE(teaser->ActiveSelf());
    Tap(title);
    EXPECT_TRUE(teaser->ActiveSelf());
    Tap(h.Child(UINameConfig::AlbumPanel, "TeaserPanel/TeaserCloseButton/Button"));
    EXPECT_FALSE(teaser->ActiveSelf());

    h.Panels().HideUI(UINameConfig::AlbumPanel);
    // One tap on the hidden album and two after it reopens make three in all, yet the teaser must
    // stay closed: taps from before an opening do not count towards it.
    Tap(title);
    ShowAlbum();
    Tap(title);
    Tap(title);
    EXPECT_FALSE(teaser->ActiveSelf());
}

TEST_F(AlbumTest, TheReturnButtonHidesTheAlbumAfterItsClosingClip)
{
    ShowAlbum();
    Tap(h.Child(UINameConfig::AlbumPanel, "Header/Button"));
    // The closing clip is still running after 0.6 s, so the panel must count as open. By 1.1 s it
    // has ended and the panel is hidden.
    h.Seconds(0.6f);
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::AlbumPanel));
    h.Seconds(0.5f);
    EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::AlbumPanel));

    auto* album = ShowAlbum();
    ASSERT_NE(album, nullptr);
    auto* alpha = album->GetComponent<Platform::AlphaGroup>();
    ASSERT_NE(alpha, nullptr);
    // Whatever alpha the closing clip left behind, a reopened album has to be fully visible.
    EXPECT_FLOAT_EQ(alpha->Alpha(), 1.0f);
}

} // namespace
} // namespace Ossel
