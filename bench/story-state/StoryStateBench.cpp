// Restoring and querying a long story: a generated plot-script folder of 2,000 chapters
// of 20 messages each, every chapter ending in a decision that leads to the next one (and
// defaults to it after 10 s).
//
// - RestoreAndReplay/N: rebuild a state from a snapshot of N entered chapters and deliver
//   every replayed message on the next tick (goal: < 50 ms for 2,000, linear in N). The
//   counters report the heap held by the restored state and the peak during the replay
//   (goal: < 64 MB), measured by counting every allocation of the process; cold_ms and
//   cold_peak_MB are the first restore after loading, read from the save-file bytes,
//   while the tables still parse and keep every chapter.
// - MessageRangeWholeHistory/N: GetMessageRange over all messages of N chapters (goal:
//   < 5 ms).
// - UnsentLinesDefaultChain/N: GetUnsentLines at the start of a chain of N default
//   decisions, which the prediction follows to its end (goal: < 5 ms).
// - ChapterLookupsBaseline: flattening all 2,000 chapters once, the share of both queries
//   that the tables spend re-parsing rows (chapters are never cached).

#include "story/state/SaveFormat.h"
#include "story/state/UserState.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/PlotScriptSource.h"
#include "story/utility/ChronoTaskExecutor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

namespace {

std::atomic<std::int64_t> g_HeapBytes{0};
std::atomic<std::int64_t> g_HeapPeak{0};
// Each block carries its size in front of it, so counting costs two additions.
constexpr std::size_t Header = alignof(std::max_align_t);

} // namespace

// The replaced global allocation functions pair malloc with free on purpose; GCC cannot
// see that they replace each other.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    auto* block = static_cast<unsigned char*>(std::malloc(size + Header));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const auto now = g_HeapBytes.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed) +
                     static_cast<std::int64_t>(size);
    if (now > g_HeapPeak.load(std::memory_order_relaxed)) g_HeapPeak.store(now, std::memory_order_relaxed);
    return block + Header;
}
void operator delete(void* pointer) noexcept
{
    if (!pointer) return;
    auto* block = static_cast<unsigned char*>(pointer) - Header;
    g_HeapBytes.fetch_sub(static_cast<std::int64_t>(*reinterpret_cast<std::size_t*>(block)), std::memory_order_relaxed);
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
#pragma GCC diagnostic pop

namespace {

using Larkspur::DateTime;
using Larkspur::TimeSpan;
using Larkspur::UserState;

constexpr int StoryChapters = 2000;
constexpr int LinesPerChapter = 20;
// 20 lines of 2 s, prompt 1 s later, answered 2 s after the prompt.
constexpr TimeSpan ChapterSpan = TimeSpan::FromSeconds(LinesPerChapter * 2 + 1 + 2);

std::string ChapterId(int i)
{
    if (i > StoryChapters) return "end";
    std::string id = std::to_string(i);
    id.insert(id.begin(), 'c');
    return id;
}

std::filesystem::path WriteStory()
{
    const auto root = std::filesystem::temp_directory_path() / "ossel-bench-story-state";
    std::filesystem::remove_all(root);
    for (const char* folder : {"PlayerResponse", "DecisionTree", "FlagTree", "IntimacyTree", "Cutscene"})
        std::filesystem::create_directories(root / folder);
    std::ofstream decisions(root / "DecisionTree/TestTree.csv");
    for (int file = 0; file < StoryChapters / 100; ++file) {
        char name[32];
        std::snprintf(name, sizeof name, "%03d.csv", file);
        std::ofstream chapters(root / name);
        for (int i = file * 100 + 1; i <= file * 100 + 100; ++i) {
            for (int line = 1; line < LinesPerChapter; ++line)
                chapters << (line == 1 ? ChapterId(i) : "") << ",,2,1,,Line " << line << " of chapter " << i
                         << " with some words to read,0\n";
            chapters << ",,2,1,1" << i << ",Question " << i << "?,0\n";
            const std::string next = ChapterId(i + 1);
            decisions << i << "," << next << "," << next << "," << next << ",10,Yes,No,1\n";
            std::ofstream(root / ("PlayerResponse/Response" + std::to_string(i) + ".csv"))
                << "0,100,Yes " << i << ",0,100,No " << i << "\n0,200,,0,200,\n";
        }
    }
    std::ofstream(root / "zzz.csv") << "end,,1,1,21,Bye,0\n";
    std::ofstream(root / "FlagTree/FlagTree.csv") << "500,end,end\n";
    std::ofstream(root / "IntimacyTree/IntimacyTree.csv") << "1,end,end\n";
    std::ofstream(root / "IntimacyTree/IntimacyTrigger.csv") << "c1,c2\n";
    std::ofstream(root / "Cutscene/Cutscene.csv") << "1,,0,\n";
    return root;
}

Larkspur::Storyboard::PlotScriptTables LoadStory(const std::filesystem::path& root)
{
    Larkspur::Storyboard::DirectoryPlotScriptSource source(root);
    auto loaded = Larkspur::Storyboard::PlotScriptLoader::Load(source);
    if (!loaded.Ok()) {
        std::fprintf(stderr, "bench story failed to load: %s\n", loaded.Problems.front().Message.c_str());
        std::abort();
    }
    return loaded.Tables;
}

const std::filesystem::path& StoryFolder()
{
    static const std::filesystem::path root = WriteStory();
    return root;
}

// The tables every benchmark shares: after the first pass they hold every chapter and
// decision flattened.
const Larkspur::Storyboard::PlotScriptTables& Tables()
{
    static const Larkspur::Storyboard::PlotScriptTables tables = LoadStory(StoryFolder());
    return tables;
}

// N chapters entered one after another, each answered with its first branch but the last.
Larkspur::UserStateData Snapshot(int chapters)
{
    Larkspur::UserStateData data;
    for (int i = 1; i <= chapters; ++i) {
        auto progress = std::make_shared<Larkspur::Progress>();
        progress->InitTime = DateTime::GameEpoch() + TimeSpan::FromTicks(ChapterSpan.Ticks() * (i - 1));
        progress->ChapterId = ChapterId(i);
        if (i < chapters) progress->ResponseIndex = 0;
        data.Progression.push_back(std::move(progress));
    }
    data.AnchorProgress = data.Progression.front();
    data.Intimacies = {{Larkspur::Character::Brannoc, 1}, {Larkspur::Character::Sillo, 1}};
    return data;
}

DateTime EndOf(int chapters) { return DateTime::GameEpoch() + TimeSpan::FromTicks(ChapterSpan.Ticks() * chapters); }

// The first restore after loading, from the save-file bytes: every chapter and decision is
// parsed once and kept by the tables, so its peak counts that memory too.
struct ColdRestore {
    double Milliseconds = 0;
    std::int64_t PeakBytes = 0;
};

ColdRestore RestoreColdFromBytes(int chapters)
{
    const auto bytes = Larkspur::EncodeUserStateData(Snapshot(chapters));
    auto& executor = Corvel::Utility::ChronoTaskExecutor::Instance();
    executor.Clear();
    const auto tables = LoadStory(StoryFolder());
    const std::int64_t base = g_HeapBytes.load();
    g_HeapPeak.store(base);
    const auto started = std::chrono::steady_clock::now();
    {
        UserState state(tables, Larkspur::DecodeUserStateData(bytes), true);
        executor.Tick(EndOf(chapters));
    }
    ColdRestore cold;
    cold.Milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    cold.PeakBytes = g_HeapPeak.load() - base;
    executor.Clear();
    return cold;
}

void RestoreAndReplay(benchmark::State& bench)
{
    const int chapters = static_cast<int>(bench.range(0));
    const ColdRestore cold = RestoreColdFromBytes(chapters);
    const auto& tables = Tables();
    const auto data = Snapshot(chapters);
    auto& executor = Corvel::Utility::ChronoTaskExecutor::Instance();
    std::int64_t delivered = 0;
    std::int64_t held = 0;
    std::int64_t peak = 0;
    for (auto _ : bench) {
        executor.Clear();
        const std::int64_t base = g_HeapBytes.load();
        g_HeapPeak.store(base);
        UserState state(tables, data, true);
        held = g_HeapBytes.load() - base;
        delivered = 0;
        Larkspur::ScopedConnection counter =
            state.MessageReceived.Subscribe([&delivered](UserState&, const auto&) { ++delivered; });
        executor.Tick(EndOf(chapters));
        peak = g_HeapPeak.load() - base;
        benchmark::DoNotOptimize(delivered);
    }
    executor.Clear();
    bench.counters["messages"] = static_cast<double>(delivered);
    bench.counters["held_MB"] = static_cast<double>(held) / (1024.0 * 1024.0);
    bench.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    bench.counters["cold_ms"] = cold.Milliseconds;
    bench.counters["cold_peak_MB"] = static_cast<double>(cold.PeakBytes) / (1024.0 * 1024.0);
    bench.SetComplexityN(chapters);
}
BENCHMARK(RestoreAndReplay)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

void MessageRangeWholeHistory(benchmark::State& bench)
{
    const int chapters = static_cast<int>(bench.range(0));
    auto& executor = Corvel::Utility::ChronoTaskExecutor::Instance();
    executor.Clear();
    UserState state(Tables(), Snapshot(chapters), true);
    executor.Clear();
    const std::int32_t total = state.GetMessageCount(EndOf(chapters));
    std::size_t produced = 0;
    for (auto _ : bench) {
        std::int32_t start = 0;
        std::int32_t count = total;
        produced = state.GetMessageRange(start, count).size();
        benchmark::DoNotOptimize(produced);
    }
    bench.counters["messages"] = static_cast<double>(produced);
    bench.SetComplexityN(chapters);
}
BENCHMARK(MessageRangeWholeHistory)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

// The chain starts so many chapters before the end of the story.
void UnsentLinesDefaultChain(benchmark::State& bench)
{
    const int chapters = static_cast<int>(bench.range(0));
    auto& executor = Corvel::Utility::ChronoTaskExecutor::Instance();
    executor.Clear();
    UserState state(Tables(), ChapterId(StoryChapters - chapters + 1), DateTime::GameEpoch(), true);
    executor.Clear();
    std::size_t predicted = 0;
    for (auto _ : bench) {
        predicted = state.GetUnsentLines(DateTime::GameEpoch()).size();
        benchmark::DoNotOptimize(predicted);
    }
    bench.counters["lines"] = static_cast<double>(predicted);
    bench.SetComplexityN(chapters);
}
BENCHMARK(UnsentLinesDefaultChain)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

namespace {
void ChapterLookupsBaseline(benchmark::State& bench)
{
    const auto& tables = Tables();
    for (auto _ : bench) {
        std::size_t n = 0;
        for (int i = 1; i <= StoryChapters; ++i) n += (*tables.Chapters)[ChapterId(i)].size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(ChapterLookupsBaseline)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
