// CSV parsing throughput on a 30 MB plot-script text (under the reader's limit of 32 MB), against libcsv parsing the
// same bytes into the same cells (rows padded or cut to 7 columns) in the same run; and the game's real load path (the
// UTF-8 cleanup, then the parse) over every shipped plot script, both parsers in one loop, with a cell-by-cell check
// that they read the same. libcsv trims spaces and tabs around unquoted cells by default; the plot scripts keep them,
// so it is told that nothing is a space.
#include "PlotScriptText.h"
#include "story/utility/Csv.h"
#include "story/utility/Utf8Text.h"

#include <benchmark/benchmark.h>
#include <csv.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 7;

const std::string& Text()
{
    static const std::string text = GeneratePlotScriptText(30u << 20);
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

int NothingIsASpace(unsigned char) { return 0; }

LibcsvCells LibcsvTable(const std::string& text)
{
    csv_parser parser;
    csv_init(&parser, CSV_APPEND_NULL);
    csv_set_space_func(&parser, NothingIsASpace);
    LibcsvCells cells;
    // The same pre-sizing the engine's parser does, so only the parsing differs.
    cells.Fields.reserve((static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1) * kColumns);
    csv_parse(&parser, text.data(), text.size(), OnField, OnRow, &cells);
    csv_fini(&parser, OnField, OnRow, &cells);
    csv_free(&parser);
    return cells;
}

std::size_t ParseWithLibcsv(const std::string& text) { return LibcsvTable(text).Fields.size(); }

std::size_t ParseWithCsv(const std::string& text)
{
    Corvel::Utility::CsvPtr table;
    if (!Corvel::Utility::Csv::TryParse(text, kColumns, table)) {
        return 0;
    }
    return static_cast<std::size_t>(table->NRow()) * kColumns;
}

// Cells that the two parsers read differently in `text`; the first difference goes to
// `first` when it is still empty.
std::size_t DifferingCells(const std::string& text, std::string& first)
{
    Corvel::Utility::CsvPtr ours;
    const LibcsvCells theirs = LibcsvTable(text);
    if (!Corvel::Utility::Csv::TryParse(text, kColumns, ours)) {
        if (first.empty()) first = "ours refused the text";
        return theirs.Fields.size();
    }
    const std::size_t cells = static_cast<std::size_t>(ours->NRow()) * kColumns;
    std::size_t differing = cells > theirs.Fields.size() ? cells - theirs.Fields.size() : theirs.Fields.size() - cells;
    for (std::size_t i = 0; i < std::min(cells, theirs.Fields.size()); ++i) {
        const std::string& cell = (*ours)(static_cast<int>(i / kColumns), static_cast<int>(i % kColumns));
        if (cell == theirs.Fields[i]) continue;
        if (first.empty()) first = "\"" + cell + "\" against libcsv's \"" + theirs.Fields[i] + "\"";
        ++differing;
    }
    return differing;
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

// Both parsers, alternating in one loop; counters give MB/s of each, the ratio
// (ours / libcsv, above 1 means faster) and the cells they read differently.
void BM_CsvVersusLibcsv(benchmark::State& state)
{
    const std::string& text = Text();
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration theirs{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ParseWithCsv(text));
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(ParseWithLibcsv(text));
        theirs += Clock::now() - middle;
        ours += middle - start;
    }
    const double megabytes = static_cast<double>(text.size()) * static_cast<double>(state.iterations()) / 1e6;
    const double oursSeconds = std::chrono::duration<double>(ours).count();
    const double theirSeconds = std::chrono::duration<double>(theirs).count();
    state.counters["ours_MBps"] = megabytes / oursSeconds;
    state.counters["libcsv_MBps"] = megabytes / theirSeconds;
    state.counters["ratio"] = theirSeconds / oursSeconds;
    std::string first;
    state.counters["differing_cells"] = static_cast<double>(DifferingCells(text, first));
    if (!first.empty()) state.SetLabel("first difference " + first);
}
BENCHMARK(BM_CsvVersusLibcsv)->Unit(benchmark::kMillisecond)->MinTime(4.0);

// Every shipped plot-script file's bytes, as the game reads them.
const std::vector<std::string>& ShippedScripts()
{
    static const std::vector<std::string> files = [] {
        std::vector<std::string> bytes;
        const std::filesystem::path content = std::filesystem::path(OSSEL_SOURCE_DIR) / "content";
        for (const auto& folder : std::filesystem::directory_iterator(content)) {
            if (!folder.is_directory() || !folder.path().filename().string().ends_with("PlotScripts")) continue;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
                if (entry.path().extension() != ".csv") continue;
                std::ifstream in(entry.path(), std::ios::binary);
                bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
        return bytes;
    }();
    return files;
}

// The game's load path (UTF-8 cleanup, then the parse) over every shipped plot script,
// both parsers alternating file by file; counters as BM_CsvVersusLibcsv, plus the cells
// they read differently (0 when both read the same).
void BM_LoadPathShippedScriptsVersusLibcsv(benchmark::State& state)
{
    const auto& files = ShippedScripts();
    if (files.empty()) {
        state.SkipWithError("no plot scripts under content/");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration theirs{};
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& file : files) {
            const auto start = Clock::now();
            Corvel::Utility::CsvPtr table;
            benchmark::DoNotOptimize(
                Corvel::Utility::Csv::TryParse(Corvel::Utility::Utf8Text::FromBytes(file), kColumns, table));
            const auto middle = Clock::now();
            benchmark::DoNotOptimize(ParseWithLibcsv(Corvel::Utility::Utf8Text::FromBytes(file)));
            theirs += Clock::now() - middle;
            ours += middle - start;
            bytes += file.size();
        }
    }
    const double megabytes = static_cast<double>(bytes) / 1e6;
    const double oursSeconds = std::chrono::duration<double>(ours).count();
    const double theirSeconds = std::chrono::duration<double>(theirs).count();
    state.counters["ours_MBps"] = megabytes / oursSeconds;
    state.counters["libcsv_MBps"] = megabytes / theirSeconds;
    state.counters["ratio"] = theirSeconds / oursSeconds;
    std::string first;
    std::size_t differing = 0;
    for (const std::string& file : files)
        differing += DifferingCells(Corvel::Utility::Utf8Text::FromBytes(file), first);
    state.counters["differing_cells"] = static_cast<double>(differing);
    state.SetLabel(std::to_string(files.size()) + " files" + (first.empty() ? "" : ", first difference " + first));
}
BENCHMARK(BM_LoadPathShippedScriptsVersusLibcsv)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
