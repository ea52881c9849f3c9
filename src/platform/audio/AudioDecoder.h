#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace Platform {

// What decoding one asset gave: a clip, or the reason there is none.
struct DecodeResult {
    std::shared_ptr<const AudioClip> Clip; // null on failure
    std::string Error;                     // empty on success

    explicit operator bool() const { return Clip != nullptr; }
};

// Decodes a sound file held in memory (Ogg Vorbis, WAV, FLAC: whatever
// libsndfile reads) into a stereo clip at `targetRate`. Mono is spread to both
// channels; files with more channels keep the first two. The samples are
// resampled once here so the mixer never converts rates while playing.
// Never throws: a damaged or empty file gives an error naming `name`.
DecodeResult DecodeAudioClip(std::span<const std::byte> data, const std::string& name, int targetRate);

// A streamed clip of the same file: it keeps `bytes` and decodes as it plays
// (AudioStream), with the frames DecodeAudioClip would give. The whole file
// is decoded once here, to count its frames and to refuse a damaged file now
// rather than in the middle of playing it; the samples are not kept. Never
// throws; errors as DecodeAudioClip.
DecodeResult StreamAudioClip(std::shared_ptr<const std::string> bytes, const std::string& name, int targetRate);

} // namespace Platform
