// Flattening a 200-line chapter that links through two other chapters.
#include "story/storyboard/ChapterMap.h"
#include "story/utility/Csv.h"

#include <benchmark/benchmark.h>

#include <string>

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

} // namespace
