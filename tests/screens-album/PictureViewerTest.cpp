#include "screens-album/AlbumHarness.h"

#include "platform/scene/RectTransform.h"
#include "runtime/core/UINameConfig.h"
#include "screens/menus/EnlargeCGUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Ossel {
namespace {

using OsselTest::AlbumHarness;

class PictureViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.Open();
        h.Platform.Prefs.SetInt("CG_1", 1);
        // As a picture bubble of the chat opens it: by name, with the id as a text.
        h.Panels().ShowUI(UINameConfig::EnlargeCGUI, std::any(std::string("1")));
        h.Panels().HideUI(UINameConfig::EnlargeCGUI);
        h.Panels().FadeInUI<BaseUI>(UINameConfig::EnlargeCGUI, UIAnimation::SlideRight, 0.25f,
                                    std::any(std::string("1")));
        h.Seconds(0.5f);
        viewer = h.Panel<EnlargeCGUI>(UINameConfig::EnlargeCGUI);
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(viewer->IsOpen());
        image = &h.Child(UINameConfig::EnlargeCGUI, "RawImage")->Transform();
    }

    void Click() { viewer->OnPointerClick({}); }
    void DoubleTap()
    {
        Click();
        h.WorldFrames(2);
        Click();
        h.Seconds(0.3f);
    }
    void Wheel(float delta)
    {
        Platform::PointerEventData data;
        data.scrollDelta = delta;
        viewer->OnScroll(data);
        h.Seconds(0.3f);
    }
    // A drag from the picture's centre by `by` canvas units.
    void Drag(Platform::Vector2 by)
    {
        const auto rect = image->WorldRect();
        Platform::PointerEventData data;
        data.position = {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
        viewer->OnBeginDrag(data);
        data.position = data.position + by;
        viewer->OnDrag(data);
        viewer->OnEndDrag(data);
    }

    AlbumHarness h;
    EnlargeCGUI* viewer = nullptr;
    Platform::RectTransform* image = nullptr;
};

TEST_F(PictureViewerTest, OpensUprightAcrossTheScreenWithThePictureAndTheHint)
{
    EXPECT_NE(viewer->PictureTexture(), nullptr);
    EXPECT_EQ(h.TextOf(UINameConfig::EnlargeCGUI, "Hint"), "Double Tap to Zoom");
    // The harness's canvas is 1080 x 1920: the landscape picture stands
    // upright, as wide as the canvas.
    EXPECT_FLOAT_EQ(image->LocalEulerAngles().z, 0.0f);
    EXPECT_FLOAT_EQ(image->SizeDelta().x, 1080.0f);
    EXPECT_FLOAT_EQ(image->SizeDelta().y, 607.5f);
}

TEST_F(PictureViewerTest, DoubleTapsStepTheZoomAndComeRoundToOne)
{
    std::vector<float> scales;
    for (int i = 0; i < 4; ++i) {
        DoubleTap();
        scales.push_back(viewer->Scale());
        EXPECT_FLOAT_EQ(image->LocalScale().x, viewer->Scale());
    }
    EXPECT_EQ(scales, (std::vector<float>{2.0f, 4.0f, 1.0f, 2.0f}));
    EXPECT_TRUE(viewer->IsOpen());
}

TEST_F(PictureViewerTest, TheWheelZoomsWithinOneAndFour)
{
    struct Case {
        float delta;
        float scale;
    };
    // The wheel turned up gives a negative amount, as it scrolls a list up.
    for (const Case c : {Case{-120, 2}, Case{-120, 4}, Case{-120, 4}, Case{120, 2}, Case{120, 1}, Case{120, 1}}) {
        Wheel(c.delta);
        EXPECT_FLOAT_EQ(viewer->Scale(), c.scale) << "after " << c.delta;
    }
}

TEST_F(PictureViewerTest, ASingleTapWhileZoomedZoomsOutFirstAndThenCloses)
{
    DoubleTap();
    ASSERT_FLOAT_EQ(viewer->Scale(), 2.0f);
    Click();
    h.Seconds(0.38f);
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::EnlargeCGUI));
    EXPECT_GT(image->LocalScale().x, 1.0f);
    EXPECT_LT(image->LocalScale().x, 2.0f);
    h.Seconds(0.8f);
    EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::EnlargeCGUI));
    EXPECT_FALSE(viewer->IsOpen());
    EXPECT_FLOAT_EQ(viewer->Scale(), 1.0f);
}

TEST_F(PictureViewerTest, ADragPansTheZoomedPictureOnlyWithinItsBounds)
{
    Drag({300.0f, 200.0f});
    EXPECT_FLOAT_EQ(image->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(image->LocalPosition().y, 0.0f);

    // At x2 the picture is 2160 wide and 1215 high on a 1080 x 1920 screen:
    // it pans sideways by what reaches past the edges, and not up or down.
    DoubleTap();
    Drag({5000.0f, 0.0f});
    EXPECT_FLOAT_EQ(std::abs(image->LocalPosition().x), 540.0f);
    Drag({0.0f, -8000.0f});
    EXPECT_FLOAT_EQ(image->LocalPosition().y, 0.0f);
    Drag({-40.0f, 0.0f});
    EXPECT_LT(std::abs(image->LocalPosition().x), 540.0f);

    // A zoom brings the picture back to the centre; at x4 (4320 x 2430) it
    // reaches past the top and the bottom too.
    DoubleTap();
    EXPECT_FLOAT_EQ(image->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(image->LocalPosition().y, 0.0f);
    Drag({0.0f, -8000.0f});
    EXPECT_FLOAT_EQ(std::abs(image->LocalPosition().y), 255.0f);
    Drag({8000.0f, 0.0f});
    EXPECT_FLOAT_EQ(std::abs(image->LocalPosition().x), 1620.0f);
}

} // namespace
} // namespace Ossel
