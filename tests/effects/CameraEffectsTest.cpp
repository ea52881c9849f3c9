/*
 * Drives the camera effects through the panels' special events or directly, renders into a blitter
 * that records each blit, and checks the shader, images and parameters it was given. The first
 * fixture covers the main camera, where advancing the world and then rendering yields one blit to
 * inspect. The second builds on it for the light shafts, whose single render produces a whole
 * chain of blits that must come in a set order.
 */
#include "EffectsHarness.h"

#include "effects/MainCamera.h"
#include "effects/PostEffectShaders.h"
#include "effects/VolumetricLightEffect.h"
#include "platform/render/Camera.h"
#include "runtime/core/UINameConfig.h"

#include <gtest/gtest.h>

namespace OsselTest {
namespace {

using Ossel::MainCamera;
using Ossel::ScreenEffect;
using Ossel::VolumetricLightEffect;

class CameraEffectsTest : public ::testing::Test {
protected:
    // Looked up anew on each call, and null while the world has no such object, so a test has to
    // start an effect before it renders.
    MainCamera* Camera() const
    {
        auto* object = h.World.Find("MainCamera");
        return object != nullptr ? object->GetComponent<MainCamera>() : nullptr;
    }
    // One rendered frame of `seconds` through the main camera's effect.
    const RecordedBlit& Render(double seconds = 0.02)
    {
        // The world moves first, so the image already shows the effect's clock after this frame.
        // The returned blit belongs to the blitter; the tests read it before they render again.
        h.WorldFrame(seconds);
        Camera()->OnRenderImage(source, destination, blitter);
        return blitter.Blits.back();
    }

    EffectsHarness h;
    RecordingBlitter blitter;
    Platform::RenderImage source{640, 1380};
    Platform::RenderImage destination{640, 1380};
};

TEST_F(CameraEffectsTest, SpecialEventsStartTheirEffectScaledByTheIntensity)
{
    // The first digit of the event acts as the intensity and the last picks the effect: 9000
    // shakes at 9, while 9001 interferes at 9.
    h.Panels().OnSpecialEvent("9000");
    ASSERT_NE(Camera(), nullptr);
    EXPECT_NE(h.World.Find("MainCamera")->GetComponent<Platform::Camera>(), nullptr);
    EXPECT_EQ(Camera()->PostEffect(), ScreenEffect::Shaking);
    const RecordedBlit& shaking = Render();
    EXPECT_EQ(shaking.Shader, Ossel::PostEffectShader::Shaking);
    EXPECT_EQ(shaking.Destination, &destination);
    // Speed grows by 2 for each step of intensity, 18 at 9 and 14 at 7, and the offsets by 0.001.
    EXPECT_FLOAT_EQ(shaking.Float("_Speed"), 18.0f);
    EXPECT_FLOAT_EQ(shaking.Float("_OffsetX"), 0.009f);
    EXPECT_FLOAT_EQ(shaking.Float("_OffsetY"), 0.009f);
    EXPECT_FLOAT_EQ(shaking.Float("_TimeScale"), 0.02f);
    EXPECT_EQ(shaking.Vector("_ScreenResolution"), (Platform::Vec4{640, 1380, 0, 0}));

    // A later effect replaces the running one on the same camera.
    h.Panels().OnSpecialEvent("9001");
    EXPECT_EQ(Camera()->PostEffect(), ScreenEffect::Interference);
    const RecordedBlit& interference = Render();
    EXPECT_EQ(interference.Shader, "PostEffect/Flashing");
    // The scale follows the square of the intensity: 0.03 * 9 * 9 = 2.43 here, and 0.03 * 3 * 3 =
    // 0.27 for event 3001.
    EXPECT_NEAR(interference.Float("_Scale"), 2.43f, 1e-5f);
    h.Panels().OnSpecialEvent("3001");
    EXPECT_NEAR(Render().Float("_Scale"), 0.27f, 1e-5f);
}

TEST_F(CameraEffectsTest, IntensityZeroOnTheEventSwitchesTheEffectOffAndCopiesFrames)
{
    h.Panels().OnSpecialEvent("5000");
    // Makes sure there was a material, so that finding none after the next event proves it was
    // removed.
    ASSERT_NE(Camera()->EffectMaterial(), nullptr);
    h.Panels().OnSpecialEvent("0000");
    EXPECT_EQ(Camera()->PostEffect(), ScreenEffect::None);
    EXPECT_EQ(Camera()->EffectMaterial(), nullptr);
    const RecordedBlit& copy = Render();
    EXPECT_EQ(copy.Source, &source);
    EXPECT_EQ(copy.Destination, &destination);
    // An empty shader name in the record stands for a plain copy.
    EXPECT_TRUE(copy.Shader.empty());
}

TEST_F(CameraEffectsTest, IntensitySetToZeroElsewhereStillsShakingWithoutRemovingIt)
{
    h.Panels().OnSpecialEvent("7000");
    EXPECT_FLOAT_EQ(Render().Float("_Speed"), 14.0f);
    // Changed without an event, so the zeros below show that the intensity is read when a frame is
    // rendered and not only when the effect starts.
    h.Panels().ScreenEffectIntensity = 0;
    const RecordedBlit& still = Render();
    EXPECT_EQ(Camera()->PostEffect(), ScreenEffect::Shaking);
    EXPECT_EQ(still.Shader, Ossel::PostEffectShader::Shaking);
    EXPECT_FLOAT_EQ(still.Float("_Speed"), 0.0f);
    EXPECT_FLOAT_EQ(still.Float("_OffsetX"), 0.0f);
}

TEST_F(CameraEffectsTest, TheEffectClockWrapsToZeroAfterAHundredSeconds)
{
    h.Panels().OnSpecialEvent("2001");
    EXPECT_FLOAT_EQ(Render(40.0).Float("_TimeScale"), 40.0f);
    EXPECT_FLOAT_EQ(Render(40.0).Float("_TimeScale"), 80.0f);
    // Exactly 100 is still kept. The next half second passes the limit, and the clock restarts at
    // 0 instead of carrying the 0.5 over.
    EXPECT_FLOAT_EQ(Render(20.0).Float("_TimeScale"), 100.0f);
    EXPECT_FLOAT_EQ(Render(0.5).Float("_TimeScale"), 0.0f);
    EXPECT_FLOAT_EQ(Render(0.5).Float("_TimeScale"), 0.5f);
}

TEST_F(CameraEffectsTest, FlashingDimsAboutThreeFramesInFour)
{
    h.Panels().ScreenEffectIntensity = 4;
    h.Panels().ShowScreenEffect(ScreenEffect::Flashing);
    ASSERT_EQ(Camera()->PostEffect(), ScreenEffect::Flashing);
    // A fixed seed makes the run of random frames repeatable.
    Camera()->SeedRandom(11);
    int dim = 0;
    constexpr int frames = 4000;
    for (int i = 0; i < frames; ++i) {
        const RecordedBlit& frame = Render();
        ASSERT_EQ(frame.Shader, "PostEffect/BSCShader");
        const float brightness = frame.Float("_Brightness");
        ASSERT_TRUE(brightness == 0.8f || brightness == 1.0f) << brightness;
        dim += brightness == 0.8f ? 1 : 0;
    }
    // With 4000 frames and a chance of 0.76, the standard deviation of the share is about 0.007,
    // so a margin of 0.03 is more than four of them.
    EXPECT_NEAR(static_cast<double>(dim) / frames, 0.76, 0.03);
}

class VolumetricLightTest : public CameraEffectsTest {
protected:
    // Asking the panels for the special effect camera is all the setup the light needs; no event
    // has to come first.
    VolumetricLightEffect& Light()
    {
        auto* camera = h.Panels().SpecialEffectCamera();
        return *camera->GetComponent<VolumetricLightEffect>();
    }
};

TEST_F(VolumetricLightTest, TheSpecialEffectCameraCarriesTheShaftsWithTheirDefaults)
{
    VolumetricLightEffect& light = Light();
    auto* camera = light.Object().GetComponent<Platform::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_GT(camera->Depth(), 0.0f) << "drawn after the main camera";
    EXPECT_FLOAT_EQ(light.LightFactor, 3.3f);
    EXPECT_FLOAT_EQ(light.SamplerScale, 30.0f);
    EXPECT_EQ(light.BlurIteration, 3);
    EXPECT_EQ(light.DownSample, 1);
    EXPECT_FLOAT_EQ(light.LightRadius, 5.0f);
    ASSERT_NE(light.LightMaterial(), nullptr);
    EXPECT_EQ(light.LightMaterial()->ShaderName(), "PostEffect/VolumetricLight");
}

TEST_F(VolumetricLightTest, TheLightEventRampsTheShaftsOverThreeSeconds)
{
    h.Panels().OnSpecialEvent("5004");
    VolumetricLightEffect& light = Light();
    // 75 frames of 0.02 seconds are 1.5 seconds, the middle of the three-second ramp, where the
    // factor is near 10 against its default of 3.3.
    for (int i = 0; i < 75; ++i) {
        h.WorldFrame(0.02);
    }
    EXPECT_NEAR(light.LightFactor, 10.0f, 0.2f);
    EXPECT_NEAR(light.SamplerScale, 30.0f, 0.6f);
    light.OnRenderImage(source, destination, blitter);
    EXPECT_NEAR(blitter.Blits.back().Float("_LightFactor"), light.LightFactor, 1e-6f);
}

TEST_F(VolumetricLightTest, ShaftsExtractBlurAndComposeOnReducedImages)
{
    VolumetricLightEffect& light = Light();
    // Values other than the defaults, so the checks below prove that the settings reach the
    // shader.
    light.SamplerScale = 64.0f;
    light.LightRadius = 2.0f;
    light.LightPowFactor = 1.5f;
    light.LightColor = {1, 0.5f, 0.25f, 1};
    light.OnRenderImage(source, destination, blitter);

    const auto& blits = blitter.Blits;
    // One extraction, three blur rounds of two blits each, and one composition make 8.
    ASSERT_EQ(blits.size(), 2u * 3u + 2u);
    const RecordedBlit& extract = blits.front();
    EXPECT_EQ(extract.Source, &source);
    // DownSample 1 halves each side, 640 to 320 and 1380 to 690; the next test's 2 quarters the
    // width to 160.
    EXPECT_EQ(extract.DestinationWidth, 320);
    EXPECT_EQ(extract.DestinationHeight, 690);
    EXPECT_FLOAT_EQ(extract.Float("_Pass"), 0.0f);
    // With no light transform set, the light sits in the middle of the view.
    EXPECT_EQ(extract.Vector("_ViewPortLightPos"), (Platform::Vec4{0.5f, 0.5f, 0, 0}));
    EXPECT_FLOAT_EQ(extract.Float("_LightRadius"), 2.0f);
    EXPECT_FLOAT_EQ(extract.Float("_PowFactor"), 1.5f);

    // The blur step is SamplerScale over the full source width, not the reduced 320, which gives
    // 0.1.
    const float s = 64.0f / 640.0f;
    for (int k = 1; k <= 3; ++k) {
        // Round k takes blits 2k - 1 and 2k, between the extraction at 0 and the composition at 7.
        // Its offsets grow along: 0.1 across and 0.2 down in round 1, 0.5 and 0.6 in round 3.
        const RecordedBlit& out = blits[static_cast<std::size_t>(2 * k - 1)];
        const RecordedBlit& back = blits[static_cast<std::size_t>(2 * k)];
        EXPECT_FLOAT_EQ(out.Float("_Pass"), 1.0f);
        EXPECT_EQ(out.Source, extract.Destination) << "round " << k;
        EXPECT_NE(out.Destination, extract.Destination);
        EXPECT_FLOAT_EQ(out.Vector("_offsets")[0], static_cast<float>(2 * k - 1) * s);
        EXPECT_EQ(back.Source, out.Destination);
        // Each round ends in the image it started from, so the next round and the composition find
        // the latest blur there.
        EXPECT_EQ(back.Destination, extract.Destination);
        EXPECT_FLOAT_EQ(back.Vector("_offsets")[1], static_cast<float>(2 * k) * s);
    }

    const RecordedBlit& compose = blits.back();
    EXPECT_EQ(compose.Source, &source);
    EXPECT_EQ(compose.Destination, &destination);
    EXPECT_FLOAT_EQ(compose.Float("_Pass"), 2.0f);
    EXPECT_EQ(compose.BlurTex.get(), extract.Destination);
    EXPECT_EQ(compose.Vector("_LightColor"), (Platform::Vec4{1, 0.5f, 0.25f, 1}));
    EXPECT_FLOAT_EQ(compose.Float("_LightFactor"), 3.3f);
}

TEST_F(VolumetricLightTest, WithoutBlurRoundsTheShaftsAreComposedFromTheExtraction)
{
    VolumetricLightEffect& light = Light();
    light.BlurIteration = 0;
    light.DownSample = 2;
    light.OnRenderImage(source, destination, blitter);
    ASSERT_EQ(blitter.Blits.size(), 2u);
    EXPECT_EQ(blitter.Blits[0].DestinationWidth, 160);
    // With no rounds in between, the composition has to read the extracted image itself.
    EXPECT_EQ(blitter.Blits[1].BlurTex.get(), blitter.Blits[0].Destination);
}

TEST_F(VolumetricLightTest, ALightTransformPlacesTheLightWhereItSitsOnTheCanvas)
{
    auto& spot = h.World.CreateObject("Spot", h.World.Find("UI"));
    spot.Transform().SetAnchoredPosition({270.0f, -480.0f});
    VolumetricLightEffect& light = Light();
    light.LightTransform = &spot;
    light.OnRenderImage(source, destination, blitter);
    const Platform::Vec4 at = blitter.Blits.front().Vector("_ViewPortLightPos");
    // The expected position fits a canvas of 1080 by 1920 units measured from its centre: 0.5 +
    // 270 / 1080 = 0.75 and 0.5 - 480 / 1920 = 0.25.
    EXPECT_NEAR(at[0], 0.75f, 1e-4f);
    EXPECT_NEAR(at[1], 0.25f, 1e-4f);
}

TEST_F(VolumetricLightTest, WithoutACameraTheImageIsCopied)
{
    auto& object = h.World.CreateObject("Loose");
    // The object gets the effect but no Camera component, and rendering must still fill the
    // destination.
    auto& light = object.AddComponent<VolumetricLightEffect>();
    light.OnRenderImage(source, destination, blitter);
    ASSERT_EQ(blitter.Blits.size(), 1u);
    EXPECT_TRUE(blitter.Blits[0].Shader.empty());
    EXPECT_EQ(blitter.Blits[0].Destination, &destination);
}

} // namespace
} // namespace OsselTest
