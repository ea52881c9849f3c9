// The scheduler under a large load: 100,000 tasks registered in random order, then the
// clock ticked to each due time in turn so every task fires. Items are tasks.
#include "story/utility/ChronoTask.h"
#include "story/utility/ChronoTaskExecutor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using Corvel::Utility::ChronoTask;
using Corvel::Utility::ChronoTaskExecutor;
using Corvel::Utility::ChronoTaskPtr;
using Larkspur::DateTime;
using Larkspur::TimeSpan;

constexpr int kTasks = 100'000;

std::vector<ChronoTaskPtr> MakeTasks(std::uint64_t& fired)
{
    // The fixed seed gives the same due times on every run, so timings can be compared.
    std::mt19937_64 random(42);
    std::vector<ChronoTaskPtr> tasks;
    tasks.reserve(kTasks);
    for (int i = 0; i < kTasks; ++i) {
        // Due times are whole seconds within three days (259,200 s) of the epoch, so with 100,000
        // draws some tasks share a second.
        const auto due = DateTime::GameEpoch() + TimeSpan::FromSeconds(static_cast<std::int64_t>(random() % 259'200));
        auto task = ChronoTask::Create(nullptr, due);
        // The trigger holds a reference to the caller's counter, which must outlive the tasks;
        // both benchmarks declare it before them.
        task->AddTrigger([&fired](void*, const Corvel::Utility::ChronoTaskTriggerEventArgs&) { ++fired; });
        tasks.push_back(std::move(task));
    }
    std::shuffle(tasks.begin(), tasks.end(), random);
    return tasks;
}

void BM_SchedulerRegister(benchmark::State& state)
{
    std::uint64_t fired = 0;
    const auto tasks = MakeTasks(fired);
    for (auto _ : state) {
        ChronoTaskExecutor executor;
        for (const auto& task : tasks) {
            executor.Register(task);
        }
        // Emptying the executor is kept off the clock, so the figure covers registration and not
        // the release of 100,000 entries.
        state.PauseTiming();
        executor.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_SchedulerRegister)->Unit(benchmark::kMillisecond);

void BM_SchedulerRegisterAndTickThrough(benchmark::State& state)
{
    std::uint64_t fired = 0;
    const auto tasks = MakeTasks(fired);
    std::vector<DateTime> dueTimes;
    for (const auto& task : tasks) {
        dueTimes.push_back(task->TriggerTime);
    }
    // The clock may only move forward here, so the times are sorted. Duplicates stay in, which
    // means a shared due time is ticked more than once and must not fire its tasks again.
    std::sort(dueTimes.begin(), dueTimes.end());
    for (auto _ : state) {
        ChronoTaskExecutor executor;
        for (const auto& task : tasks) {
            executor.Register(task);
        }
        for (const DateTime now : dueTimes) {
            executor.Tick(now);
        }
    }
    // The counter runs on over all iterations, because the same tasks are registered anew with
    // each executor: three iterations must give 300,000.
    if (fired != static_cast<std::uint64_t>(state.iterations()) * kTasks) {
        state.SkipWithError("not every task fired exactly once");
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_SchedulerRegisterAndTickThrough)->Unit(benchmark::kMillisecond);

} // namespace
