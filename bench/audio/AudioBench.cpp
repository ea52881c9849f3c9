// Audio engine costs: mixing (per second of audio, two music sources plus
// eight overlapping effects, in device-sized blocks), decoding plus
// resampling a minute of Ogg Vorbis music, and the shipped music kept decoded
// against kept compressed and streamed: the heap it holds and the share of a
// core that playing it takes.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/Resampler.h"

namespace {

constexpr int kRate = 48000;

std::vector<float> Tone(std::size_t frames, int rate, double hz)
{
    std::vector<float> data(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<float>(0.3 * std::sin(2.0 * M_PI * hz * static_cast<double>(i) / rate));
        data[2 * i] = v;
        data[2 * i + 1] = v;
    }
    return data;
}

// One second of audio mixed in 1024-frame blocks: the time per iteration is
// the mixing cost per second of audio.
void BM_MixOneSecondTwoMusicEightEffects(benchmark::State& state)
{
    Platform::AudioEngine engine(kRate);
    auto music = std::make_shared<Platform::AudioClip>("music", kRate, Tone(kRate * 60, kRate, 220.0));
    auto effect = std::make_shared<Platform::AudioClip>("effect", kRate, Tone(kRate * 2, kRate, 880.0));
    Platform::AudioSource a = engine.CreateSource();
    Platform::AudioSource b = engine.CreateSource();
    Platform::AudioSource fx = engine.CreateSource();
    std::vector<float> block(1024 * 2);
    for (auto _ : state) {
        state.PauseTiming();
        // Both music sources sound over the whole second (a crossfade-like
        // worst case), and eight effects overlap.
        a.SetClip(music);
        b.SetClip(music);
        a.SetTimeSamples(0);
        b.SetTimeSamples(kRate);
        a.SetVolume(0.8f);
        b.SetVolume(0.5f);
        a.Play();
        b.Play();
        for (int i = 0; i < 8; ++i) fx.PlayOneShot(effect, 0.5f);
        state.ResumeTiming();
        for (int mixed = 0; mixed < kRate; mixed += 1024) engine.Render(block.data(), 1024);
        benchmark::DoNotOptimize(block.data());
    }
    // Seconds of audio mixed per second of CPU: 100 / this is the share of one core.
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixOneSecondTwoMusicEightEffects)->Unit(benchmark::kMicrosecond);

std::vector<std::byte> OggMinute()
{
    const auto path = std::filesystem::temp_directory_path() / "ossel_bench_minute.ogg";
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return {};
    const auto samples = Tone(44100 * 60, 44100, 330.0);
    // libvorbis stages each write on the stack: feed it in small blocks.
    for (sf_count_t at = 0; at < 44100 * 60; at += 4096)
        sf_writef_float(file, samples.data() + at * 2, std::min<sf_count_t>(4096, 44100 * 60 - at));
    sf_close(file);
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

void BM_DecodeAndResampleOneMinuteOgg(benchmark::State& state)
{
    const auto bytes = OggMinute();
    if (bytes.empty()) {
        state.SkipWithError("cannot encode the test track");
        return;
    }
    for (auto _ : state) {
        auto result = Platform::DecodeAudioClip(bytes, "minute", kRate);
        if (!result) {
            state.SkipWithError(result.Error.c_str());
            return;
        }
        benchmark::DoNotOptimize(result.Clip->Data());
    }
}
BENCHMARK(BM_DecodeAndResampleOneMinuteOgg)->Unit(benchmark::kMillisecond);

void BM_ResampleOneMinute44100To48000(benchmark::State& state)
{
    const auto input = Tone(44100 * 60, 44100, 330.0);
    const Platform::Resampler resampler(44100, kRate, 2);
    for (auto _ : state) {
        auto out = resampler.Process(input.data(), 44100 * 60);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ResampleOneMinute44100To48000)->Unit(benchmark::kMillisecond);

// A tenth of a second from a clip of an odd rate, the filter made anew each
// time as for every decoded clip: the cost a damaged or odd bundle clip adds.
void BM_ResampleShortClipOfAnOddRate(benchmark::State& state)
{
    const int rate = static_cast<int>(state.range(0));
    const auto frames = static_cast<std::size_t>(rate / 10);
    const auto input = Tone(frames, rate, 330.0);
    for (auto _ : state) {
        const Platform::Resampler resampler(rate, kRate, 2);
        auto out = resampler.Process(input.data(), frames);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ResampleShortClipOfAnOddRate)->Arg(44101)->Arg(767999)->Unit(benchmark::kMillisecond);

const char* const kShippedTracks[] = {"everyday", "night", "magic", "climax", "ending"};

std::shared_ptr<const std::string> ShippedTrack(const std::string& name)
{
    std::ifstream in(std::filesystem::path(OSSEL_SOURCE_DIR) / "content/bundles/audio" / (name + ".ogg"),
                     std::ios::binary);
    if (!in) return nullptr;
    return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Loads a shipped track the old way (range(0) == 0: decoded whole, as floats)
// or the new way (1: kept compressed and streamed).
std::shared_ptr<const Platform::AudioClip> LoadTrack(const std::string& name, bool streamed, std::string& error)
{
    auto bytes = ShippedTrack(name);
    if (!bytes) {
        error = "cannot read the shipped track " + name;
        return nullptr;
    }
    const std::span<const std::byte> data(reinterpret_cast<const std::byte*>(bytes->data()), bytes->size());
    auto result =
        streamed ? Platform::StreamAudioClip(bytes, name, kRate) : Platform::DecodeAudioClip(data, name, kRate);
    if (!result) error = result.Error;
    return result.Clip;
}

// The heap the five shipped music tracks hold once each has played on the
// two music sources: what a player's process keeps after all five tracks.
void BM_FiveShippedTracksHeld(benchmark::State& state)
{
    const bool streamed = state.range(0) == 1;
    double held = 0;
    for (auto _ : state) {
        const auto before = mallinfo2().uordblks;
        Platform::AudioEngine engine(kRate);
        Platform::AudioSource sources[2] = {engine.CreateSource(), engine.CreateSource()};
        std::vector<std::shared_ptr<const Platform::AudioClip>> clips;
        std::vector<float> block(1024 * 2);
        for (const char* name : kShippedTracks) {
            std::string error;
            auto clip = LoadTrack(name, streamed, error);
            if (!clip) {
                state.SkipWithError(error.c_str());
                return;
            }
            for (auto& source : sources) {
                source.SetClip(clip);
                source.Play();
            }
            engine.Render(block.data(), 1024);
            clips.push_back(std::move(clip));
        }
        held = static_cast<double>(mallinfo2().uordblks - before);
        benchmark::DoNotOptimize(clips.data());
    }
    state.counters["held_MB"] = held / (1024.0 * 1024.0);
}
BENCHMARK(BM_FiveShippedTracksHeld)->Arg(0)->Arg(1)->ArgName("streamed")->Unit(benchmark::kMillisecond);

// One second of a shipped track mixed on both music sources at once (a loop
// join's worst case), in device-sized blocks; streamed, that includes
// decoding and resampling as it plays.
void BM_MixOneSecondShippedMusic(benchmark::State& state)
{
    std::string error;
    const auto clip = LoadTrack("everyday", state.range(0) == 1, error);
    if (!clip) {
        state.SkipWithError(error.c_str());
        return;
    }
    Platform::AudioEngine engine(kRate);
    Platform::AudioSource a = engine.CreateSource();
    Platform::AudioSource b = engine.CreateSource();
    a.SetClip(clip);
    b.SetClip(clip);
    std::vector<float> block(1024 * 2);
    std::int64_t at = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Both sources read on from where they were, as a playing track does.
        at = (at + kRate) % static_cast<std::int64_t>(clip->Samples() - 2 * kRate);
        a.SetTimeSamples(at);
        b.SetTimeSamples(at + kRate / 2);
        a.Play();
        b.Play();
        engine.Render(block.data(), 1024);
        state.ResumeTiming();
        for (int mixed = 1024; mixed < kRate; mixed += 1024) engine.Render(block.data(), 1024);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixOneSecondShippedMusic)->Arg(0)->Arg(1)->ArgName("streamed")->Unit(benchmark::kMicrosecond);

// A pass starting somewhere new: the seek and the first block, which the
// device callback pays for when a loop or a section change starts a source.
void BM_StreamSeekAndFirstBlock(benchmark::State& state)
{
    std::string error;
    const auto clip = LoadTrack("everyday", true, error);
    if (!clip) {
        state.SkipWithError(error.c_str());
        return;
    }
    Platform::AudioStream stream(clip);
    std::vector<float> block(Platform::AudioStream::kMaxRead * 2);
    std::uint32_t seed = 1;
    for (auto _ : state) {
        seed = seed * 1664525u + 1013904223u;
        stream.Read(static_cast<std::int64_t>(seed % clip->Samples()), Platform::AudioStream::kMaxRead, block.data());
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_StreamSeekAndFirstBlock)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
