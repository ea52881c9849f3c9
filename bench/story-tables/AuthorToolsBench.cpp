// The authors' commands on the shipped English story: the reachability search behind
// `ossel-story reach`, the story map behind `graph` and the stranded-save comparison
// behind `diff` (English against French).
#include "story/graph/StoryGraph.h"
#include "story/graph/StoryGraphDot.h"
#include "story/reach/StorySearch.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/PlotScriptSource.h"
#include "story/storyboard/SaveCompatibility.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Larkspur::Storyboard;

// Reads a folder under content/ in the source tree that OSSEL_SOURCE_DIR names at build time:
// Shipped("FrenchPlotScripts") loads OSSEL_SOURCE_DIR/content/FrenchPlotScripts. That tree must
// therefore be in place when the benchmark runs, not just when it is built.
PlotScriptLoadResult Shipped(const char* folder)
{
    return PlotScriptLoader::Load(DirectoryPlotScriptSource(std::string(OSSEL_SOURCE_DIR) + "/content/" + folder));
}

void BM_ReachShippedStory(benchmark::State& state)
{
    // Loaded once ahead of the loop, so disk reads and parsing stay out of the measured time.
    const auto loaded = Shipped("EnglishPlotScripts");
    for (auto _ : state) {
        const auto report = Larkspur::Reach::FindWays(loaded.Tables);
        // A search that reports problems gives no timing: the first problem becomes the
        // benchmark's error, and the return leaves the loop, which must not go on after a skip.
        if (!report.Problems.empty()) {
            state.SkipWithError(report.Problems.front().c_str());
            return;
        }
        benchmark::DoNotOptimize(report.Runs.size());
    }
}
BENCHMARK(BM_ReachShippedStory)->Unit(benchmark::kMillisecond);

void BM_StoryMapShippedStory(benchmark::State& state)
{
    const auto loaded = Shipped("EnglishPlotScripts");
    for (auto _ : state) {
        // Building the graph and writing it as DOT text are timed together, as one figure.
        benchmark::DoNotOptimize(Larkspur::Graph::ToDot(Larkspur::Graph::BuildStoryGraph(loaded)).size());
    }
}
BENCHMARK(BM_StoryMapShippedStory)->Unit(benchmark::kMillisecond);

void BM_StrandedSavesEnglishAgainstFrench(benchmark::State& state)
{
    const auto english = Shipped("EnglishPlotScripts");
    const auto french = Shipped("FrenchPlotScripts");
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindStrandedSaves(english.Tables, french.Tables).size());
    }
}
BENCHMARK(BM_StrandedSavesEnglishAgainstFrench)->Unit(benchmark::kMillisecond);

} // namespace
