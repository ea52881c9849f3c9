// Starting and finishing 100,000 routines; the reported time is per routine.

#include <benchmark/benchmark.h>

#include "platform/frame/HeadlessDriver.h"
#include "platform/scene/World.h"

namespace {

struct Host : Platform::Component {};

// The coroutine holds a reference across its wait, so the counter must still exist when a later
// step resumes it.
Platform::Routine OneFrame(int& finished)
{
    co_await Platform::NextFrame{};
    ++finished;
}

Platform::Routine Immediate(int& finished)
{
    ++finished;
    // Without a co_await in the body, this statement is what makes the function a coroutine.
    co_return;
}

constexpr int kRoutines = 100000;

// Each routine waits one frame: start all, then one frame finishes them.
void BM_StartAndFinishRoutinesAcrossAFrame(benchmark::State& state)
{
    for (auto _ : state) {
        // World, driver and host are built anew inside the timed loop, so their cost is part of
        // the result, spread over 100,000 routines.
        Platform::World world;
        Platform::HeadlessDriver driver(world);
        auto& host = world.CreateObject("Host").AddComponent<Host>();
        int finished = 0;
        for (int i = 0; i < kRoutines; ++i) {
            host.StartRoutine(OneFrame(finished));
        }
        driver.Step();
        // Guards the premise of the measurement: if one step left routines waiting, the time would
        // not cover finishing them all.
        if (finished != kRoutines) {
            state.SkipWithError("routines did not finish");
        }
    }
    // Gives a rate in routines per second; the time shown for an iteration covers the whole batch.
    state.SetItemsProcessed(state.iterations() * kRoutines);
}
BENCHMARK(BM_StartAndFinishRoutinesAcrossAFrame)->Unit(benchmark::kMillisecond);

// Routines that end before their first wait.
void BM_StartImmediateRoutines(benchmark::State& state)
{
    // No driver here: no frame is stepped, so the loop times StartRoutine alone, on one host that
    // serves all iterations.
    Platform::World world;
    auto& host = world.CreateObject("Host").AddComponent<Host>();
    int finished = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRoutines; ++i) {
            host.StartRoutine(Immediate(finished));
        }
    }
    benchmark::DoNotOptimize(finished);
    state.SetItemsProcessed(state.iterations() * kRoutines);
}
BENCHMARK(BM_StartImmediateRoutines)->Unit(benchmark::kMillisecond);

} // namespace
