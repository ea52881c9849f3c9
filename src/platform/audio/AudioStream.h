#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Platform {

// Plays a compressed clip (AudioClip::Streamed) for one mixer source: it
// decodes the frames the source asks for, in blocks of at most kMaxRead, and
// resamples them to the clip's rate as it goes. Reading on from where the last
// read ended only decodes what is new; a read anywhere else seeks to the
// clip's nearest seek point before it and decodes on (a third of a second at
// most). The frames
// it gives are exactly those the whole-clip decoder (DecodeAudioClip) gives
// for the same bytes, so a streamed clip loops and joins sample for sample
// like a decoded one.
//
// Everything is allocated when the stream is made; Read only decodes into the
// buffers it already has, so it can run in the device callback.
class AudioStream {
public:
    static constexpr std::size_t kMaxRead = 1024;

    // `clip` must be streamed. A stream whose decoder cannot be opened reads
    // as silence (the clip was checked when it was made, so this means memory
    // ran out).
    explicit AudioStream(std::shared_ptr<const AudioClip> clip);
    ~AudioStream();

    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return m_Clip; }

    // Writes `count` (at most kMaxRead) interleaved stereo frames of the clip,
    // starting at clip frame `frame`, to `out`. Frames past the clip's end or
    // that the decoder fails on are silent.
    void Read(std::int64_t frame, std::size_t count, float* out);

private:
    struct Decoder;

    // Makes m_Window hold source frames [first, last), decoding what it lacks.
    void Cover(std::int64_t first, std::int64_t last);
    // Appends source frames from the decoder's position until the window ends at `last`.
    void DecodeUntil(std::int64_t last);
    // Puts the decoder at source frame `frame`: from the nearest seek point
    // before it (or from where it is, when that lies between), decoding on.
    bool SeekTo(std::int64_t frame);

    std::shared_ptr<const AudioClip> m_Clip;
    std::unique_ptr<Decoder> m_Decoder;
    std::vector<float> m_Window; // stereo source frames from m_WindowFirst
    std::int64_t m_WindowFirst = 0;
    std::int64_t m_WindowFrames = 0;
    std::vector<float> m_Raw; // one decoded block in the file's own channels
};

} // namespace Platform
