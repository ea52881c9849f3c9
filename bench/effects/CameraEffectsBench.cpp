// One rendered frame of a full-canvas picture through the camera effects:
// no effect (a plain copy), shaking, and the light shafts with their default
// three blur rounds on half-size images. Reading the window's pixels back
// waits for the GPU, so each iteration is the whole frame's work. "Still" is
// the plain frame left unchanged: the renderer finds nothing changed and only
// lays out and collects (a still chat's frame); the others are drawn anew
// every time.
#include <benchmark/benchmark.h>

#include "effects/MainCamera.h"
#include "effects/VolumetricLightEffect.h"
#include "platform/render/FrameRenderer.h"
#include "platform/scene/World.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/window/Window.h"
#include "ui/UIMaster.h"

namespace {

enum Effect { Plain = 0, Shaking = 1, LightShafts = 2, Still = 3 };

void BM_CameraEffectFrame(benchmark::State& state)
{
    std::string error;
    auto window = Platform::Window::Open({"bench", 621, 1344, true, false}, &error);
    if (!window) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    Ossel::UIMaster::Relaunch();
    Ossel::UIMaster::Instance()->ScreenEffectIntensity = 9;
    Platform::World world;
    Platform::GameObject& canvas = Platform::Canvas::CreateRoot(world, "UI");
    Platform::GameObject& picture = world.CreateObject("Picture", &canvas);
    picture.Transform().SetSizeDelta({900, 900});
    picture.AddComponent<Platform::Image>().SetColor({1, 0.9f, 0.6f, 1});
    Ossel::MainCamera& camera = Ossel::MainCamera::OfWorld(world);
    if (state.range(0) == Shaking) {
        camera.StartShaking();
    }
    if (state.range(0) == LightShafts) {
        Ossel::VolumetricLightEffect::Equip(world.CreateObject("SpecialEffectCamera"));
    }
    Platform::FrameRenderer renderer;
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        world.BeginFrame(1.0 / 60.0, 1.0 / 60.0);
        if (state.range(0) != Still) renderer.Invalidate();
        renderer.Render(world, window->Scaler(), window->DrawableWidth(), window->DrawableHeight(), false);
        benchmark::DoNotOptimize(renderer.ReadWindowPixels(width, height));
    }
    state.counters["draw_calls"] = renderer.LastDrawCalls();
    Ossel::UIMaster::Relaunch();
}
BENCHMARK(BM_CameraEffectFrame)->Arg(Plain)->Arg(Shaking)->Arg(LightShafts)->Arg(Still)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
