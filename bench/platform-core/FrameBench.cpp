// One frame of a busy scene: 2,000 live objects in a tree, 200 components
// with an Update, 500 routines waiting (a long WaitSeconds). Goal: under
// 0.2 ms of CPU per frame.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/frame/HeadlessDriver.h"
#include "platform/scene/World.h"

namespace {

struct Spinner : Platform::Component {
    float angle = 0.0F;
    void Update() override
    {
        angle += static_cast<float>(GetWorld().Time().deltaTime) * 90.0F;
        Transform().SetLocalEulerAngles({0.0F, 0.0F, angle});
    }
};

// Routines are started on a component, so this empty one exists to start the 500 waiting ones.
struct Waiter : Platform::Component {};

Platform::Routine WaitLong()
{
    // With no exit from the loop, a routine that wakes goes straight back to waiting, so the
    // number running does not fall.
    for (;;) {
        co_await Platform::WaitSeconds{3600.0};
    }
}

void BM_FrameWithBusyScene(benchmark::State& state)
{
    Platform::World world;
    Platform::HeadlessDriver driver(world);
    Platform::GameObject& root = world.CreateObject("UI");
    Platform::GameObject* panel = &root;
    int spinners = 0;
    // The root and these 1,999 make 2,000 objects. Cells 1 to 19 sit directly under the root; from
    // then on each multiple of 20 becomes a panel that takes the next 19 cells.
    for (int i = 1; i < 2000; ++i) {
        if (i % 20 == 0) {
            panel = &world.CreateObject("Panel" + std::to_string(i), &root);
            continue;
        }
        Platform::GameObject& o = world.CreateObject("Cell" + std::to_string(i), panel);
        // Multiples of 180 have already become panels, which leaves 211 candidates; the cap of 200
        // is reached at i = 1890.
        if (spinners < 200 && i % 9 == 0) {
            o.AddComponent<Spinner>();
            ++spinners;
        }
    }
    auto& waiter = root.AddComponent<Waiter>();
    for (int i = 0; i < 500; ++i) {
        waiter.StartRoutine(WaitLong());
    }
    // One untimed frame, so that work done only on the first step stays out of the measurement.
    driver.Step();
    for (auto _ : state) {
        driver.Step();
    }
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["routines"] = static_cast<double>(world.Routines().RunningCount());
}
BENCHMARK(BM_FrameWithBusyScene)->Unit(benchmark::kMicrosecond);

} // namespace
