// The post effects and the fantasy background drawn by the real renderer on
// an offscreen window. The frames are also written as PNG files into the
// build folder for review.

#include "effects/MainCamera.h"
#include "effects/PostEffectShaders.h"
#include "effects/VolumetricLightEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/scene/World.h"
#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/widgets/AlphaGroup.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/window/Window.h"
#include "ui/UIMaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace OsselTest {
namespace {

// The tests name points in canvas units, not in these window pixels: they take (621, 1344) as the
// canvas centre, three times half this size.
constexpr int kWidth = 414;
constexpr int kHeight = 896;

// Mesa frees its driver's global state only when the driver is unloaded; one
// window kept for the life of the test process keeps it loaded, so a leak
// checker at exit does not report it. False when no GL context can be made.
bool KeepGlDriverLoaded()
{
    // The initialiser runs once, on the first call, and release() leaves the window to a pointer
    // that nothing deletes. A failed attempt is remembered too, so later tests skip without trying
    // again.
    static Platform::Window* keeper = [] {
        std::string error;
        return Platform::Window::Open({"keeper", 16, 16, true, false}, &error).release();
    }();
    return keeper != nullptr;
}

// Owns a real offscreen window, a world with a root canvas and a renderer. A test builds objects,
// calls Frame and then compares the pixels read back.
class OffscreenEffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        if (KeepGlDriverLoaded()) {
            window = Platform::Window::Open({"effects", kWidth, kHeight, true, false}, &error);
        }
        if (!window) {
            // Skipping in SetUp leaves out the test body, but TearDown still runs, so TearDown
            // must not rely on the renderer or the canvas.
            GTEST_SKIP() << "no GL context can be made here: " << error;
        }
        renderer = std::make_unique<Platform::FrameRenderer>();
        // UIMaster is reached through a static Instance() and the tests write
        // ScreenEffectIntensity on it, so it is relaunched before and after a test.
        Ossel::UIMaster::Relaunch();
        canvas = &Platform::Canvas::CreateRoot(world, "UI");
    }
    void TearDown() override { Ossel::UIMaster::Relaunch(); }

    // A white left half and a black right half, split at the canvas centre.
    void HalfAndHalf()
    {
        auto& white = world.CreateObject("White", canvas);
        // The anchors cover the left half of the canvas and the zero size delta adds nothing to
        // it. The right half is simply left undrawn.
        white.Transform().SetAnchors({0, 0}, {0.5f, 1});
        white.Transform().SetSizeDelta({0, 0});
        white.AddComponent<Platform::Image>().SetColor({1, 1, 1, 1});
    }
    // Advances the world, draws it and reads the picture into pixels, replacing the last one; a
    // test that wants to compare must copy pixels first. A GL error returns before the read, so
    // pixels then still holds the previous frame.
    void Frame(const std::string& shot, double seconds = 0.1)
    {
        world.BeginFrame(seconds, seconds);
        renderer->Render(world, window->Scaler(), window->DrawableWidth(), window->DrawableHeight(), false);
        ASSERT_TRUE(renderer->Gl().Errors().empty()) << renderer->Gl().Errors().front();
        renderer->Screenshot(std::string(OSSEL_BINARY_DIR) + "/effects-" + shot + ".png");
        pixels = renderer->ReadWindowPixels(width, height);
    }
    // Gives the four bytes of the pixel under a canvas point. The clamp keeps a point on the far
    // edge inside the buffer, for example x = 414 becomes 413. The pointer is good until the next
    // Frame.
    const std::uint8_t* At(Platform::Vector2 point) const
    {
        const Platform::Vector2 p = window->Scaler().CanvasToWindow(point);
        const int x = std::clamp(static_cast<int>(p.x), 0, width - 1);
        const int y = std::clamp(static_cast<int>(p.y), 0, height - 1);
        return &pixels[static_cast<std::size_t>(y * width + x) * 4];
    }
    // Pixels of this frame whose red differs from `before` by more than 24.
    int Changed(const std::vector<std::uint8_t>& before) const
    {
        int changed = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            // The bytes are widened to int before the subtraction, so a darker pixel gives a
            // negative difference for abs and does not wrap. Both pictures must have the same
            // size.
            changed += std::abs(pixels[i] - before[i]) > 24 ? 1 : 0;
        }
        return changed;
    }
    Ossel::MainCamera& MainCamera() { return Ossel::MainCamera::OfWorld(world); }

    // Members are destroyed in reverse order, so the renderer goes before the window whose GL
    // context it draws with.
    std::unique_ptr<Platform::Window> window;
    Platform::World world;
    Platform::GameObject* canvas = nullptr;
    std::unique_ptr<Platform::FrameRenderer> renderer;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

TEST_F(OffscreenEffectsTest, ShakingAndInterferenceMoveThePictureAndStillAtIntensityZero)
{
    HalfAndHalf();
    MainCamera();
    Frame("plain");
    const auto plain = pixels;

    Ossel::UIMaster::Instance()->ScreenEffectIntensity = 9;
    MainCamera().StartShaking();
    Frame("shaking", 0.13);
    EXPECT_GT(Changed(plain), 200) << "the split moved sideways";

    MainCamera().StartInterference();
    Frame("interference", 0.37);
    EXPECT_GT(Changed(plain), 200) << "bands of rows jumped";

    Ossel::UIMaster::Instance()->ScreenEffectIntensity = 0;
    Frame("stilled", 0.37);
    // The effect is still started here; the picture must come back to the plain one through the
    // intensity alone.
    EXPECT_LT(Changed(plain), 40) << "intensity 0 stills the running effect";
}

TEST_F(OffscreenEffectsTest, FlashingDimsTheFrameItDrawsDim)
{
    HalfAndHalf();
    Ossel::UIMaster::Instance()->ScreenEffectIntensity = 2;
    MainCamera().StartFlashing();
    // A fixed seed makes the run of dim and bright frames repeatable, so the check for at least
    // one dim frame does not depend on luck.
    MainCamera().SeedRandom(3);
    int dimFrames = 0;
    for (int i = 0; i < 6; ++i) {
        Frame("flashing");
        const float brightness = MainCamera().EffectMaterial()->GetFloat("_Brightness");
        // A dim frame is expected at brightness 0.8, and 0.8 * 255 = 204; the 0.9 threshold just
        // tells the two levels apart.
        const int expected = brightness < 0.9f ? 204 : 255;
        EXPECT_NEAR(At({300, 1344})[0], expected, 3) << "frame " << i;
        EXPECT_LT(At({900, 1344})[0], 4) << "black stays black";
        dimFrames += brightness < 0.9f ? 1 : 0;
    }
    EXPECT_GT(dimFrames, 0);
}

TEST_F(OffscreenEffectsTest, LightShaftsSpreadALightAcrossTheDarkAroundIt)
{
    auto& lamp = world.CreateObject("Lamp", canvas);
    lamp.Transform().SetSizeDelta({160, 160});
    lamp.AddComponent<Platform::Image>().SetColor({1, 1, 1, 1});
    auto& cameraObject = world.CreateObject("SpecialEffectCamera");
    Ossel::VolumetricLightEffect::Equip(cameraObject);
    auto* light = cameraObject.GetComponent<Ossel::VolumetricLightEffect>();
    ASSERT_NE(light, nullptr);
    light->LightFactor = 0.0f;
    Frame("light-off");
    // The lamp is 160 wide and reaches 80 from the centre, so a point 200 to the side is dark
    // unless the shafts light it.
    const Platform::Vector2 beside{621 + 200, 1344 + 60};
    EXPECT_LT(At(beside)[0], 4);
    light->LightFactor = 1.0f;
    light->SamplerScale = 30.0f;
    Frame("light-on");
    EXPECT_GT(At(beside)[0], 40) << "shafts reach past the lamp";
    EXPECT_GT(At(beside)[2], 0);
    EXPECT_LT(At({40, 40})[0], At(beside)[0]) << "fading away from the light";
}

TEST_F(OffscreenEffectsTest, TheMagicCircleShowsOverTheParchment)
{
    Platform::FolderAssets assets(std::string(OSSEL_SOURCE_DIR) + "/content");
    Platform::TemplateLibrary library(std::string(OSSEL_SOURCE_DIR) + "/content", &assets);
    auto made = library.Instantiate("UI/FancyBackgroundPanel", world, canvas);
    ASSERT_TRUE(made.ok()) << made.error();
    Platform::GameObject& panel = *made.value();
    Frame("background");
    // The circle is still transparent in this copy, so the later difference comes from the circle.
    const auto hidden = pixels;
    panel.Find("MagicCircle")->GetComponent<Platform::AlphaGroup>()->SetAlpha(1.0f);
    for (const char* ring : {"MagicCircle/Core", "MagicCircle/Outer"}) {
        panel.Find(ring)->Transform().SetLocalEulerAngles({0, 0, 30});
    }
    Frame("magic-circle");
    EXPECT_GT(Changed(hidden), 2000);
}

} // namespace
} // namespace OsselTest
