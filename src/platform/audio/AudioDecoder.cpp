#include "platform/audio/AudioDecoder.h"

#include <algorithm>
#include <new>
#include <vector>

#include "platform/audio/Resampler.h"
#include "platform/audio/SoundFileReader.h"

namespace Platform {

namespace {

// Rates outside this range are treated as a damaged header rather than
// building a huge resampling table.
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 768000;
// Longer than any music track: a header or stream beyond this is treated as
// damaged rather than allowed to claim gigabytes.
constexpr sf_count_t kMaxSeconds = 15 * 60;
// Read in blocks: Ogg headers may not state an exact length.
constexpr sf_count_t kBlock = 4096;
// A streamed clip's seek points are tried this far apart (about a third of
// a second at 44.1 kHz), so a seek decodes at most this many frames on.
constexpr sf_count_t kSeekSpacing = 16384;
// Frames compared after a trial seek.
constexpr sf_count_t kSeekProbe = 64;

DecodeResult Fail(const std::string& name, const std::string& why)
{
    return DecodeResult{nullptr, "audio: [" + name + "] " + why};
}

// Whether the opened file is one every clip can be made from; sets `failure` when not.
bool Check(const SoundFileReader& reader, const std::string& name, int targetRate, DecodeResult& failure)
{
    if (targetRate < kMinRate || targetRate > kMaxRate) {
        failure = Fail(name, "unsupported output rate " + std::to_string(targetRate));
        return false;
    }
    if (reader.File() == nullptr) {
        failure = Fail(name, "cannot decode: " + reader.Error());
        return false;
    }
    const SF_INFO& info = reader.Info();
    if (info.channels < 1 || info.samplerate < kMinRate || info.samplerate > kMaxRate) {
        failure = Fail(name, "unsupported format (" + std::to_string(info.channels) + " channels, " +
                                 std::to_string(info.samplerate) + " Hz)");
        return false;
    }
    if (info.frames > kMaxSeconds * info.samplerate) {
        failure = Fail(name, "file too long");
        return false;
    }
    return true;
}

// Decodes the whole file block by block, handing each block's stereo frames
// to `take` and counting them in `frames`; sets `failure` when the file is damaged.
template <typename Take>
bool DecodeAll(const SoundFileReader& reader, const std::string& name, Take take, sf_count_t& frames,
               DecodeResult& failure)
{
    const SF_INFO& info = reader.Info();
    const auto channels = static_cast<std::size_t>(info.channels);
    const sf_count_t maxFrames = kMaxSeconds * info.samplerate;
    std::vector<float> block(static_cast<std::size_t>(kBlock) * channels);
    std::vector<float> stereo(static_cast<std::size_t>(kBlock) * AudioClip::kChannels);
    frames = 0;
    for (;;) {
        const sf_count_t got = sf_readf_float(reader.File(), block.data(), kBlock);
        if (got <= 0) break;
        for (sf_count_t i = 0; i < got; ++i) {
            const float* frame = &block[static_cast<std::size_t>(i) * channels];
            stereo[2 * i] = frame[0];
            stereo[2 * i + 1] = channels > 1 ? frame[1] : frame[0];
        }
        take(stereo.data(), static_cast<std::size_t>(got));
        frames += got;
        if (frames > maxFrames) {
            failure = Fail(name, "file too long");
            return false;
        }
    }
    if (sf_error(reader.File()) != SF_ERR_NO_ERROR) {
        failure = Fail(name, std::string("decode error: ") + sf_strerror(reader.File()));
        return false;
    }
    if (frames == 0) {
        failure = Fail(name, "no audio frames");
        return false;
    }
    return true;
}

DecodeResult Decode(std::span<const std::byte> data, const std::string& name, int targetRate)
{
    if (data.empty()) return Fail(name, "empty file");
    const SoundFileReader reader(data);
    DecodeResult failure;
    if (!Check(reader, name, targetRate, failure)) return failure;
    const SF_INFO& info = reader.Info();

    std::vector<float> stereo;
    // The header's length is only a hint; a lying one must not size the buffer.
    if (info.frames > 0)
        stereo.reserve(static_cast<std::size_t>(std::min<sf_count_t>(info.frames, 60 * info.samplerate)) *
                       AudioClip::kChannels);
    sf_count_t frames = 0;
    const auto append = [&stereo](const float* block, std::size_t n) {
        stereo.insert(stereo.end(), block, block + n * AudioClip::kChannels);
    };
    if (!DecodeAll(reader, name, append, frames, failure)) return failure;

    if (info.samplerate != targetRate) {
        const Resampler resampler(info.samplerate, targetRate, AudioClip::kChannels);
        stereo = resampler.Process(stereo.data(), stereo.size() / AudioClip::kChannels);
    }
    return DecodeResult{std::make_shared<AudioClip>(name, targetRate, std::move(stereo)), {}};
}

// libsndfile's Vorbis seek is not exact everywhere (in 1.2 a seek into a
// stream's last page lands a few hundred frames off, and one that starts from
// some positions lands pages off), so a streamed clip seeks only to points
// where a trial seek from the start gave the decoded frames.
std::vector<std::int64_t> SeekPoints(const SoundFileReader& reader, const std::vector<std::vector<float>>& probes)
{
    std::vector<std::int64_t> points{0};
    std::vector<float> read(static_cast<std::size_t>(kSeekProbe * reader.Info().channels));
    const auto channels = static_cast<std::size_t>(reader.Info().channels);
    for (std::size_t k = 1; k < probes.size(); ++k) {
        const auto at = static_cast<sf_count_t>(k) * kSeekSpacing;
        const auto& probe = probes[k];
        const auto want = static_cast<sf_count_t>(probe.size() / 2);
        if (sf_seek(reader.File(), 0, SEEK_SET) != 0 || sf_seek(reader.File(), at, SEEK_SET) != at) continue;
        if (sf_readf_float(reader.File(), read.data(), want) != want) continue;
        bool exact = true;
        for (sf_count_t i = 0; i < want && exact; ++i) {
            const float* frame = &read[static_cast<std::size_t>(i) * channels];
            exact = frame[0] == probe[2 * i] && (channels > 1 ? frame[1] : frame[0]) == probe[2 * i + 1];
        }
        if (exact) points.push_back(at);
    }
    return points;
}

DecodeResult Stream(std::shared_ptr<const std::string> bytes, const std::string& name, int targetRate)
{
    if (!bytes || bytes->empty()) return Fail(name, "empty file");
    const SoundFileReader reader(std::span(reinterpret_cast<const std::byte*>(bytes->data()), bytes->size()));
    DecodeResult failure;
    if (!Check(reader, name, targetRate, failure)) return failure;
    // The decoded frames at each candidate seek point, to check the seeks against.
    std::vector<std::vector<float>> probes;
    sf_count_t frames = 0;
    const auto keepProbes = [&probes, &frames](const float* block, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const auto frame = frames + static_cast<sf_count_t>(i);
            if (frame % kSeekSpacing == 0) probes.emplace_back();
            auto& probe = probes.back();
            if (frame % kSeekSpacing < kSeekProbe) probe.insert(probe.end(), block + 2 * i, block + 2 * i + 2);
        }
    };
    // DecodeAll counts `frames` after each block, so keepProbes sees the block's first frame number.
    if (!DecodeAll(reader, name, keepProbes, frames, failure)) return failure;

    AudioClip::Encoding encoding;
    encoding.SeekPoints = SeekPoints(reader, probes);
    encoding.Bytes = std::move(bytes);
    encoding.SourceRate = reader.Info().samplerate;
    encoding.SourceChannels = reader.Info().channels;
    encoding.SourceFrames = frames;
    std::size_t clipFrames = static_cast<std::size_t>(frames);
    if (encoding.SourceRate != targetRate) {
        auto converter = std::make_shared<const Resampler>(encoding.SourceRate, targetRate, AudioClip::kChannels);
        clipFrames = converter->OutputFrames(clipFrames);
        encoding.Converter = std::move(converter);
    }
    return DecodeResult{std::make_shared<AudioClip>(name, targetRate, std::move(encoding), clipFrames), {}};
}

} // namespace

DecodeResult DecodeAudioClip(std::span<const std::byte> data, const std::string& name, int targetRate)
{
    try {
        return Decode(data, name, targetRate);
    } catch (const std::bad_alloc&) {
        return Fail(name, "out of memory while decoding");
    }
}

DecodeResult StreamAudioClip(std::shared_ptr<const std::string> bytes, const std::string& name, int targetRate)
{
    try {
        return Stream(std::move(bytes), name, targetRate);
    } catch (const std::bad_alloc&) {
        return Fail(name, "out of memory while decoding");
    }
}

} // namespace Platform
