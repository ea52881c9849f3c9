#include "platform/audio/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "platform/audio/Resampler.h"

namespace Platform {

namespace {

// Rates outside this range are treated as a damaged header rather than
// building a huge resampling table.
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 768000;
// Longer than any music track: a header or stream beyond this is treated as
// damaged rather than allowed to claim gigabytes.
constexpr sf_count_t kMaxSeconds = 15 * 60;

struct MemoryFile {
    std::span<const std::byte> data;
    sf_count_t offset = 0;
};

sf_count_t GetLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->data.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->data.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = file->offset;
    else if (whence == SEEK_END)
        base = size;
    const sf_count_t target = base + offset;
    if (target < 0 || target > size) return -1;
    file->offset = target;
    return file->offset;
}

sf_count_t Read(void* ptr, sf_count_t count, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->data.size());
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - file->offset);
    if (n > 0) std::memcpy(ptr, file->data.data() + file->offset, static_cast<std::size_t>(n));
    file->offset += n;
    return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->offset; }

DecodeResult Fail(const std::string& name, const std::string& why)
{
    return DecodeResult{nullptr, "audio: [" + name + "] " + why};
}

DecodeResult Decode(std::span<const std::byte> data, const std::string& name, int targetRate);

} // namespace

DecodeResult DecodeAudioClip(std::span<const std::byte> data, const std::string& name, int targetRate)
{
    try {
        return Decode(data, name, targetRate);
    } catch (const std::bad_alloc&) {
        return Fail(name, "out of memory while decoding");
    }
}

namespace {

DecodeResult Decode(std::span<const std::byte> data, const std::string& name, int targetRate)
{
    if (targetRate < kMinRate || targetRate > kMaxRate)
        return Fail(name, "unsupported output rate " + std::to_string(targetRate));
    if (data.empty()) return Fail(name, "empty file");

    SF_VIRTUAL_IO io{GetLength, Seek, Read, Write, Tell};
    MemoryFile file{data, 0};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (sf == nullptr) return Fail(name, std::string("cannot decode: ") + sf_strerror(nullptr));

    struct Closer {
        SNDFILE* f;
        ~Closer() { sf_close(f); }
    } closer{sf};

    if (info.channels < 1 || info.samplerate < kMinRate || info.samplerate > kMaxRate)
        return Fail(name, "unsupported format (" + std::to_string(info.channels) + " channels, " +
                              std::to_string(info.samplerate) + " Hz)");
    const sf_count_t maxFrames = kMaxSeconds * info.samplerate;
    if (info.frames > maxFrames) return Fail(name, "file too long");

    const auto channels = static_cast<std::size_t>(info.channels);
    std::vector<float> stereo;
    // The header's length is only a hint; a lying one must not size the buffer.
    if (info.frames > 0)
        stereo.reserve(static_cast<std::size_t>(std::min<sf_count_t>(info.frames, 60 * info.samplerate)) *
                       AudioClip::kChannels);
    // Read in blocks: Ogg headers may not state an exact length.
    constexpr sf_count_t kBlock = 4096;
    std::vector<float> block(static_cast<std::size_t>(kBlock) * channels);
    for (;;) {
        const sf_count_t got = sf_readf_float(sf, block.data(), kBlock);
        if (got <= 0) break;
        for (sf_count_t i = 0; i < got; ++i) {
            const float* frame = &block[static_cast<std::size_t>(i) * channels];
            stereo.push_back(frame[0]);
            stereo.push_back(channels > 1 ? frame[1] : frame[0]);
        }
        if (static_cast<sf_count_t>(stereo.size() / 2) > maxFrames) return Fail(name, "file too long");
    }
    if (sf_error(sf) != SF_ERR_NO_ERROR) return Fail(name, std::string("decode error: ") + sf_strerror(sf));
    if (stereo.empty()) return Fail(name, "no audio frames");

    if (info.samplerate != targetRate) {
        const Resampler resampler(info.samplerate, targetRate, AudioClip::kChannels);
        stereo = resampler.Process(stereo.data(), stereo.size() / AudioClip::kChannels);
    }
    return DecodeResult{std::make_shared<AudioClip>(name, targetRate, std::move(stereo)), {}};
}

} // namespace

} // namespace Platform
