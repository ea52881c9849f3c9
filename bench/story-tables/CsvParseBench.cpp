// CSV parsing throughput on a 50 MB plot-script text, against libcsv parsing the same
// bytes into the same cells (rows padded or cut to 7 columns) in the same run.
#include "PlotScriptText.h"
#include "story/utility/Csv.h"

#include <benchmark/benchmark.h>
#include <csv.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 7;

const std::string& Text()
{
    static const std::string text = GeneratePlotScriptText(50u << 20);
    return text;
}

struct LibcsvCells {
    std::vector<std::string> Fields;
    std::size_t CellsInRow = 0;
};

void OnField(void* data, std::size_t length, void* sink)
{
    auto& cells = *static_cast<LibcsvCells*>(sink);
    cells.Fields.emplace_back(static_cast<const char*>(data), length);
    ++cells.CellsInRow;
}

void OnRow(int, void* sink)
{
    auto& cells = *static_cast<LibcsvCells*>(sink);
    if (cells.CellsInRow < kColumns) {
        cells.Fields.resize(cells.Fields.size() + (kColumns - cells.CellsInRow));
    } else if (cells.CellsInRow > kColumns) {
        cells.Fields.resize(cells.Fields.size() - (cells.CellsInRow - kColumns));
    }
    cells.CellsInRow = 0;
}

std::size_t ParseWithLibcsv(const std::string& text)
{
    csv_parser parser;
    csv_init(&parser, CSV_APPEND_NULL);
    LibcsvCells cells;
    // The same pre-sizing the engine's parser does, so only the parsing differs.
    cells.Fields.reserve((static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1) * kColumns);
    csv_parse(&parser, text.data(), text.size(), OnField, OnRow, &cells);
    csv_fini(&parser, OnField, OnRow, &cells);
    csv_free(&parser);
    return cells.Fields.size();
}

std::size_t ParseWithCsv(const std::string& text)
{
    Corvel::Utility::CsvPtr table;
    if (!Corvel::Utility::Csv::TryParse(text, kColumns, table)) {
        return 0;
    }
    return static_cast<std::size_t>(table->NRow()) * kColumns;
}

void BM_CsvTryParse(benchmark::State& state)
{
    const std::string& text = Text();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseWithCsv(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvTryParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Libcsv(benchmark::State& state)
{
    const std::string& text = Text();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseWithLibcsv(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Libcsv)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Both parsers, alternating in one loop; counters give MB/s of each and the ratio
// (ours / libcsv, above 1 means faster).
void BM_CsvVersusLibcsv(benchmark::State& state)
{
    const std::string& text = Text();
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration theirs{};
    std::size_t oursCells = 0;
    std::size_t theirCells = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        oursCells = ParseWithCsv(text);
        const auto middle = Clock::now();
        theirCells = ParseWithLibcsv(text);
        theirs += Clock::now() - middle;
        ours += middle - start;
    }
    const double megabytes = static_cast<double>(text.size()) * static_cast<double>(state.iterations()) / 1e6;
    const double oursSeconds = std::chrono::duration<double>(ours).count();
    const double theirSeconds = std::chrono::duration<double>(theirs).count();
    state.counters["ours_MBps"] = megabytes / oursSeconds;
    state.counters["libcsv_MBps"] = megabytes / theirSeconds;
    state.counters["ratio"] = theirSeconds / oursSeconds;
    state.counters["same_cells"] = oursCells == theirCells ? 1 : 0;
}
BENCHMARK(BM_CsvVersusLibcsv)->Unit(benchmark::kMillisecond)->MinTime(4.0);

} // namespace

BENCHMARK_MAIN();
