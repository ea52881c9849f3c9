/*
 * Decodes a compressed clip piece by piece into a sliding window of stereo source frames and
 * serves clip frames from it, resampled when the clip has a converter. Read works out the source
 * frames it needs, Cover slides or restarts the window, DecodeUntil fills its tail, and SeekTo
 * moves the decoder when it is not where that tail begins. The buffers get their size in the
 * constructor, so the limit of kMaxRead frames per Read is what keeps a request within the window.
 */
#include "platform/audio/AudioStream.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>
#include <span>

#include "platform/audio/Resampler.h"
#include "platform/audio/SoundFileReader.h"

namespace Platform {

namespace {
// Source frames decoded per libsndfile call.
constexpr std::int64_t kBlock = 1024;
} // namespace

// The reader points into the clip's encoded bytes. They stay alive because the stream holds
// m_Clip, which is declared before m_Decoder and so destroyed after it.
struct AudioStream::Decoder {
    explicit Decoder(const std::string& bytes)
        : Reader(std::span(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()))
    {
    }
    SoundFileReader Reader;
    std::int64_t At = 0; // the source frame the next read gives; -1 when unknown
};

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip) : m_Clip(std::move(clip))
{
    const AudioClip::Encoding* encoding = m_Clip ? m_Clip->Streamed() : nullptr;
    assert(encoding != nullptr && encoding->Bytes);
    if (encoding == nullptr || !encoding->Bytes) return;
    try {
        m_Decoder = std::make_unique<Decoder>(*encoding->Bytes);
        // The largest source span one Read can ask for. Without a converter that is 1024 frames;
        // from 44.1 kHz to 48 kHz it is 989, made up of 940 frames of advance and 49 for the
        // filter's reach.
        const std::size_t span =
            encoding->Converter ? encoding->Converter->MaxInputSpan(kMaxRead) : static_cast<std::size_t>(kMaxRead);
        m_Window.assign(span * AudioClip::kChannels, 0.0f);
        m_Raw.assign(static_cast<std::size_t>(kBlock) * static_cast<std::size_t>(encoding->SourceChannels), 0.0f);
    } catch (const std::bad_alloc&) {
        m_Decoder.reset();
    }
    // Dropping a decoder that failed to open leaves one test in Read for both kinds of failure.
    if (m_Decoder && m_Decoder->Reader.File() == nullptr) m_Decoder.reset();
}

AudioStream::~AudioStream() = default;

void AudioStream::Read(std::int64_t frame, std::size_t count, float* out)
{
    assert(count <= kMaxRead);
    if (!m_Decoder || count == 0) {
        std::fill(out, out + count * AudioClip::kChannels, 0.0f);
        return;
    }
    const auto length = static_cast<std::int64_t>(m_Clip->Samples());
    // With 1000 frames in the clip, a read of 256 from frame 900 has 100 inside; the other 156 are
    // zeroed here.
    const std::size_t inside =
        frame >= length ? 0 : static_cast<std::size_t>(std::min<std::int64_t>(length - frame, count));
    std::fill(out + inside * AudioClip::kChannels, out + count * AudioClip::kChannels, 0.0f);
    if (inside == 0) return;
    const auto& converter = m_Clip->Streamed()->Converter;
    if (!converter) {
        Cover(frame, frame + static_cast<std::int64_t>(inside));
        // Cover leaves the window alone when it already holds the range, so `frame` may lie beyond
        // the window's first frame.
        const float* from = m_Window.data() + (frame - m_WindowFirst) * AudioClip::kChannels;
        std::copy(from, from + inside * AudioClip::kChannels, out);
        return;
    }
    // The filter reaches to both sides, so the span can start below zero: with 24 taps a side,
    // clip frame 0 needs source frames from -23 on.
    const auto [first, last] = converter->InputSpan(frame, inside);
    Cover(first, last);
    converter->ProcessSpan(m_Window.data(), m_WindowFirst, frame, inside, out);
}

void AudioStream::Cover(std::int64_t first, std::int64_t last)
{
    const std::int64_t end = m_WindowFirst + m_WindowFrames;
    if (first >= m_WindowFirst && last <= end) return;
    // For a window of [0, 1000) and a request for [900, 1900), 900 frames are dropped, 100 move to
    // the front and decoding goes on at 1000. A request starting before the window discards it,
    // even if the two overlap.
    if (first >= m_WindowFirst && first < end) {
        // Reading on: keep the overlap, decode only what follows it.
        const std::int64_t drop = first - m_WindowFirst;
        std::memmove(m_Window.data(), m_Window.data() + drop * AudioClip::kChannels,
                     static_cast<std::size_t>((m_WindowFrames - drop) * AudioClip::kChannels) * sizeof(float));
        m_WindowFrames -= drop;
    } else {
        m_WindowFrames = 0;
    }
    // Set after the drop is worked out from the old value and before DecodeUntil, which derives
    // its next frame from it.
    m_WindowFirst = first;
    DecodeUntil(last);
}

void AudioStream::DecodeUntil(std::int64_t last)
{
    const AudioClip::Encoding& encoding = *m_Clip->Streamed();
    SNDFILE* file = m_Decoder->Reader.File();
    const auto channels = static_cast<std::size_t>(encoding.SourceChannels);
    assert(last - m_WindowFirst <= static_cast<std::int64_t>(m_Window.size() / AudioClip::kChannels));
    // Each pass appends one silent run or one decoded block, then works out the next missing frame
    // again, so short reads are simply continued.
    while (m_WindowFirst + m_WindowFrames < last) {
        const std::int64_t at = m_WindowFirst + m_WindowFrames;
        float* dst = m_Window.data() + m_WindowFrames * AudioClip::kChannels;
        // Before the start and past the end the source is silent.
        std::int64_t silent = 0;
        // For a window starting at -23 with `last` at 100, this gives 23 silent frames, and the
        // next pass decodes from frame 0.
        if (at < 0)
            silent = std::min<std::int64_t>(last, 0) - at;
        else if (at >= encoding.SourceFrames)
            silent = last - at;
        // Reading on finds the decoder already at `at` and costs no seek. When a seek fails, the
        // rest of the request becomes silence.
        if (silent == 0 && m_Decoder->At != at && !SeekTo(at)) silent = last - at;
        if (silent > 0) {
            std::fill(dst, dst + silent * AudioClip::kChannels, 0.0f);
            m_WindowFrames += silent;
            continue;
        }
        // Limited by what is still missing, by the size of m_Raw and by the source's end.
        const std::int64_t want = std::min({last - at, kBlock, encoding.SourceFrames - at});
        const sf_count_t got = sf_readf_float(file, m_Raw.data(), want);
        if (got <= 0) {
            // A stream that ends early or fails reads as silence from here.
            std::fill(dst, dst + want * AudioClip::kChannels, 0.0f);
            m_WindowFrames += want;
            // An unknown position matches no frame, so the next decode has to seek first.
            m_Decoder->At = -1;
            continue;
        }
        for (sf_count_t i = 0; i < got; ++i) {
            const float* frame = &m_Raw[static_cast<std::size_t>(i) * channels];
            dst[2 * i] = frame[0];
            // Mono goes to both sides; of more than two channels, the first two are kept.
            dst[2 * i + 1] = channels > 1 ? frame[1] : frame[0];
        }
        m_WindowFrames += got;
        m_Decoder->At = at + got;
    }
}

bool AudioStream::SeekTo(std::int64_t frame)
{
    const auto& points = m_Clip->Streamed()->SeekPoints;
    // The points must be sorted. With points at 10000 and 20000, frame 15000 starts from 10000,
    // and frame 5000 from the beginning.
    const auto after = std::upper_bound(points.begin(), points.end(), frame);
    const std::int64_t point = after == points.begin() ? 0 : *(after - 1);
    SNDFILE* file = m_Decoder->Reader.File();
    // Between the point and the frame, decoding on is enough. An unknown position, -1, lies below
    // the point and so forces a seek.
    if (m_Decoder->At < point || m_Decoder->At > frame) {
        // The seek points were checked as seeks from the start: repeat that.
        const bool seeked = sf_seek(file, 0, SEEK_SET) == 0 && (point == 0 || sf_seek(file, point, SEEK_SET) == point);
        m_Decoder->At = seeked ? point : -1;
        if (!seeked) return false;
    }
    // Decodes up to the frame and throws the result away; m_Raw is overwritten, so it must hold
    // nothing still needed.
    while (m_Decoder->At < frame) {
        const std::int64_t want = std::min(frame - m_Decoder->At, kBlock);
        const sf_count_t got = sf_readf_float(file, m_Raw.data(), want);
        if (got <= 0) {
            m_Decoder->At = -1;
            return false;
        }
        m_Decoder->At += got;
    }
    return true;
}

} // namespace Platform
