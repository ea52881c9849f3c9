// Flattening a 200-line chapter that links through two other chapters, and a
// chain of chapters each linking to the next, whose cost must grow linearly
// with its length (25k, 50k, 100k chapters: the reported complexity is O(N)).
#include "story/storyboard/ChapterMap.h"
#include "story/utility/Csv.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string ChapterRows(const std::string& id, int lines, const std::string& lastTrigger)
{
    std::string text;
    for (int line = 0; line < lines; ++line) {
        text += line == 0 ? id : "";
        text += ",,1.5,0.5,";
        text += line == lines - 1 ? lastTrigger : (line % 10 == 3 ? "705" : "");
        text += ",Line " + std::to_string(line) + " of chapter " + id + " as a companion would type it.,0\n";
    }
    return text;
}

void BM_ChapterLookup(benchmark::State& state)
{
    const std::string text = ChapterRows("1", 70, "9002") + ChapterRows("2", 70, "9003") + ChapterRows("3", 60, "1001");
    Corvel::Utility::CsvPtr table;
    Corvel::Utility::Csv::TryParse(text, Larkspur::Storyboard::ChapterMap::EXPECTED_NCOL, table);
    const Larkspur::Storyboard::ChapterMap map({table->Slice()});
    if (map["1"].size() != 200) {
        state.SkipWithError("the chapter does not flatten to 200 lines");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(map["1"]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChapterLookup);

// Chapters 1..n, each one line linking to the next; the last one ends the story.
std::string LinkChain(int chapters)
{
    std::string text;
    for (int i = 1; i < chapters; ++i) {
        text += std::to_string(i) + ",,1,1,9" + std::to_string(i + 1) + ",line,0\n";
    }
    text += std::to_string(chapters) + ",,0,0,2001,the end,0\n";
    return text;
}

void BM_LinkChainFlatten(benchmark::State& state)
{
    const int chapters = static_cast<int>(state.range(0));
    Corvel::Utility::CsvPtr table;
    Corvel::Utility::Csv::TryParse(LinkChain(chapters), Larkspur::Storyboard::ChapterMap::EXPECTED_NCOL, table);
    for (auto _ : state) {
        // A fresh map each time: its memo would otherwise answer from the first pass.
        state.PauseTiming();
        auto map = std::make_unique<Larkspur::Storyboard::ChapterMap>(std::vector{table->Slice()});
        state.ResumeTiming();
        const auto lines = map->Flattened("1");
        if (lines->size() != static_cast<std::size_t>(chapters)) {
            state.SkipWithError("the chain does not flatten to one line per chapter");
            return;
        }
        state.PauseTiming();
        map.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(chapters);
    state.SetItemsProcessed(state.iterations() * chapters);
}
BENCHMARK(BM_LinkChainFlatten)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
