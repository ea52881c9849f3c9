/*
 * Drives the fantasy background panel through EffectsHarness in fixed 0.02 s frames and checks the
 * magic circle's opacity and the angles of its rings. Special events sent to the panel manager, or
 * direct calls to OnShowEndPerformance, start the performance; the panel then asks the fixture for
 * the music left and fades over that time. The accelerometer tests at the end need no panel: they
 * put the drift component on a bare object in a world of their own.
 */
#include "EffectsHarness.h"

#include "effects/AccelerometerBackground.h"
#include "effects/FancyBackgroundUI.h"
#include "platform/scene/RectTransform.h"
#include "platform/widgets/AlphaGroup.h"
#include "platform/widgets/Image.h"
#include "runtime/core/UINameConfig.h"

#include <gtest/gtest.h>

namespace OsselTest {
namespace {

using Ossel::FancyBackgroundUI;

// The panel pointer is borrowed from the harness's panel manager, so it is good for as long as h
// lives.
class FancyBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel = dynamic_cast<FancyBackgroundUI*>(h.Panels().ShowUI(Ossel::UINameConfig::FancyBackgroundPanel));
        ASSERT_NE(panel, nullptr);
        // The getter reads the member when it is called, so a test can still change musicLeft
        // after SetUp, as long as it does so before the performance starts.
        panel->SetMusicLeft([this] { return musicLeft; });
    }
    float Alpha() const { return panel->MagicCircle()->Alpha(); }
    float Angle(const char* ring) const
    {
        return panel->Object().Find(std::string("MagicCircle/") + ring)->Transform().LocalEulerAngles().z;
    }
    void Seconds(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame count, so a quotient such as 149.999 for 3.0 /
        // 0.02 still gives 150 frames and not 149.
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            h.WorldFrame(0.02);
        }
    }

    EffectsHarness h;
    FancyBackgroundUI* panel = nullptr;
    float musicLeft = 4.0f;
};

TEST_F(FancyBackgroundTest, TheTemplateGivesTheImageTheCircleAndItsFourRings)
{
    ASSERT_NE(panel->Background(), nullptr);
    EXPECT_NE(panel->Background()->Object().GetComponent<Ossel::AccelerometerBackground>(), nullptr);
    ASSERT_NE(panel->MagicCircle(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "hidden before the first end performance";
    for (const char* ring : {"Core", "Inner", "Center", "Outer"}) {
        auto* image = panel->Object().Find(std::string("MagicCircle/") + ring)->GetComponent<Platform::Image>();
        ASSERT_NE(image, nullptr) << ring;
        EXPECT_NE(image->GetSprite(), nullptr) << ring << " has its art";
    }
    EXPECT_FALSE(panel->IsRotating());
}

TEST_F(FancyBackgroundTest, TheEndPerformanceFadesTheCircleInOverTheMusicLeftAndTurnsTheRings)
{
    h.Panels().OnSpecialEvent("2003");
    EXPECT_TRUE(panel->IsRotating());
    Seconds(1.0);
    // One second of the 4 s of music left gives an opacity of 1 / 4. The rings turn at 18 degrees
    // a second, neighbours in opposite directions.
    EXPECT_NEAR(Alpha(), 0.25f, 0.01f);
    EXPECT_NEAR(Angle("Core"), 18.0f, 0.01f);
    EXPECT_NEAR(Angle("Inner"), -18.0f, 0.01f);
    EXPECT_NEAR(Angle("Center"), 18.0f, 0.01f);
    EXPECT_NEAR(Angle("Outer"), -18.0f, 0.01f);
    Seconds(3.0);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-4f) << "whole when the music segment ends";
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Five seconds have run in total, so 5 * 18 = 90 degrees.
    EXPECT_NEAR(Angle("Core"), 90.0f, 0.05f) << "still turning after the fade";
}

TEST_F(FancyBackgroundTest, HideDuringTheFadeTakesTheCircleAwayAtOnce)
{
    h.Panels().OnSpecialEvent("1003");
    Seconds(1.0);
    ASSERT_GT(Alpha(), 0.0f);
    h.Panels().OnSpecialEvent("0003");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // The angle is sampled after the hide, so any turn in the next second would show as a
    // difference.
    const float core = Angle("Core");
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Angle("Core"), core) << "the rings stop with the routines";
}

TEST_F(FancyBackgroundTest, WithNoMusicLeftTheOpacityStaysAsItWas)
{
    // Zero music left gives the fade no length to spread over; the 0.4 set here must survive while
    // the rings still turn, 0.5 s * 18 = 9 degrees.
    musicLeft = 0.0f;
    panel->MagicCircle()->SetAlpha(0.4f);
    panel->OnShowEndPerformance(true);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0.4f);
    EXPECT_NEAR(Angle("Core"), 9.0f, 0.01f);
}

TEST_F(FancyBackgroundTest, ASecondShowWhileTurningTurnsTwiceAsFast)
{
    panel->OnShowEndPerformance(true);
    panel->OnShowEndPerformance(true);
    Seconds(1.0);
    // Two turning routines add up: 2 * -18 = -36 degrees after one second.
    EXPECT_NEAR(Angle("Outer"), -36.0f, 0.02f);
}

TEST_F(FancyBackgroundTest, AHiddenPanelNoLongerHearsTheEndPerformance)
{
    panel->Hide();
    h.Panels().OnSpecialEvent("2003");
    EXPECT_FALSE(panel->IsRotating());
}

TEST(AccelerometerBackgroundTest, TheImageDriftsAgainstTheTiltWithinItsLimit)
{
    struct Case {
        float tilt;
        float expectedOffset;
    };
    // The offset is -35 units per unit of tilt, so 0.5 moves x from 30 to 12.5. A tilt of 0.6
    // gives no offset at all, not the largest one.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.5f, -17.5f}, Case{-0.5f, 17.5f}, Case{0.6f, 0.0f}}) {
        Platform::World world;
        auto& image = world.CreateObject("Background");
        image.Transform().SetAnchoredPosition({30.0f, 12.0f});
        Platform::SettableTiltSensor sensor;
        sensor.Set({c.tilt, -1.0f, 0.0f});
        auto& drift = image.AddComponent<Ossel::AccelerometerBackground>();
        drift.SetTiltSensor(&sensor);
        world.BeginFrame(0.02, 0.02);
        world.RunUpdate();
        const Platform::Vector3 at = image.Transform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, 30.0f + c.expectedOffset) << "tilt " << c.tilt;
        EXPECT_FLOAT_EQ(at.y, 12.0f) << "tilt " << c.tilt;
    }
}

TEST(AccelerometerBackgroundTest, OnTheDesktopTheImageRests)
{
    Platform::World world;
    auto& image = world.CreateObject("Background");
    image.Transform().SetAnchoredPosition({-8.0f, 0.0f});
    image.AddComponent<Ossel::AccelerometerBackground>();
    // Several updates run so that a drift adding up from frame to frame would show too.
    for (int i = 0; i < 3; ++i) {
        world.BeginFrame(0.02, 0.02);
        world.RunUpdate();
    }
    EXPECT_FLOAT_EQ(image.Transform().LocalPosition().x, -8.0f);
}

} // namespace
} // namespace OsselTest
