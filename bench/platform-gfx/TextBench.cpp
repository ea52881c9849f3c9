// Text costs per 1,000 glyphs: rasterising new glyphs into a growing atlas,
// and laying out cached glyphs (shaping, line breaking, placement).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"

namespace {

using namespace Platform;

// A file that cannot be opened gives an empty vector, because the stream iterator is at its end at
// once. The atlas benchmark tests for that to skip itself, while the layout benchmark tests the
// fonts made from the bytes.
std::vector<std::uint8_t> Bytes(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 1,000 distinct Han characters from U+4E00.
std::u32string ThousandHan()
{
    std::u32string text;
    // Stops at U+51E7, the 1,000th code point.
    for (char32_t c = 0x4E00; text.size() < 1000; ++c) text.push_back(c);
    return text;
}

void BM_AtlasGrowthPer1000Glyphs(benchmark::State& state)
{
    const auto bytes = Bytes("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    if (bytes.empty()) {
        state.SkipWithError("needs fonts-wqy-microhei");
        return;
    }
    const std::u32string han = ThousandHan();
    int generations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh small atlas and font each round: every glyph is new and the atlas must grow.
        auto atlas = std::make_shared<GlyphAtlas>(256);
        std::string error;
        auto font = Font::FromBytes(bytes, "cjk", &error, 0, atlas);
        state.ResumeTiming();
        font->RequestCharactersInTexture(han, 45, FontStyle::Normal);
        // Each round starts from the same atlas size and requests the same characters, so the last
        // round's value can stand for them all.
        generations = atlas->Generation();
        benchmark::DoNotOptimize(atlas->Image()->Pixels().data());
    }
    state.counters["atlas_doublings"] = generations;
}
BENCHMARK(BM_AtlasGrowthPer1000Glyphs)->Unit(benchmark::kMillisecond);

void BM_TextLayoutPer1000Glyphs(benchmark::State& state)
{
    std::string error;
    auto latin = Font::FromBytes(Bytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), "latin", &error);
    auto cjk = Font::FromBytes(Bytes("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"), "cjk", &error);
    if (!latin || !cjk) {
        state.SkipWithError("needs fonts-dejavu-core and fonts-wqy-microhei");
        return;
    }
    // Layout is given the Latin font alone; the Japanese and Chinese characters it lacks come from
    // this fallback.
    latin->SetFallbacks({cjk});
    TextSettings settings;
    // A raw pointer: the shared pointer above must keep the font alive for as long as the settings
    // are used.
    settings.font = latin.get();
    settings.width = 800;
    settings.height = 0;
    std::string text;
    // Whole samples are added until the layout has at least 1,000 glyphs, so it can end slightly
    // above. The last check lays out the final text once before timing starts, which leaves its
    // glyphs cached for the timed loop.
    while (TextLayout::Build(text, settings).glyphs.size() < 1000)
        text += "Hello <b>Brannoc</b>, <color=#FF0000FF>come</color> back! こんにちは、世界。你好，世界。 ";
    std::size_t glyphs = 0;
    for (auto _ : state) {
        auto result = TextLayout::Build(text, settings);
        glyphs = result.glyphs.size();
        benchmark::DoNotOptimize(result.glyphs.data());
    }
    // The time is for this many glyphs, not exactly 1,000: with 1,040, divide it by 1.04.
    state.counters["glyphs"] = static_cast<double>(glyphs);
}
BENCHMARK(BM_TextLayoutPer1000Glyphs)->Unit(benchmark::kMicrosecond);

} // namespace

// Defines main(), so a program can contain it once; it runs the benchmarks registered in every
// source file linked with it.
BENCHMARK_MAIN();
