#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Platform {

// Converts interleaved sample data from one rate to another with a
// Kaiser-windowed sinc filter. The ratio is reduced to a fraction L/M and the
// filter is tabulated once per output phase (at most 1024 phases; a ratio that
// needs more takes the nearest), so every output sample is a polyphase sum
// with no drift over long tracks. When the rates are equal
// the data is copied unchanged, which keeps sample positions in clips that are
// already at the device rate bit-exact.
class Resampler {
public:
    // Rates must be positive; channels at least 1.
    Resampler(int fromRate, int toRate, int channels);

    // Resamples `frames` interleaved frames. The output has
    // ceil(frames * toRate / fromRate) frames; the signal is aligned so that
    // output frame j sits at input time j * fromRate / toRate.
    std::vector<float> Process(const float* input, std::size_t frames) const;

    // Output frame count for `frames` input frames.
    std::size_t OutputFrames(std::size_t frames) const;

    // Whether the rates are equal (Process then copies).
    bool Identity() const { return m_Up == m_Down; }
    // The input frames [first, last) that output frames [outFirst, outFirst +
    // count) are computed from; frames before 0 or past the input's end
    // count as silence. count must be at least 1.
    std::pair<long long, long long> InputSpan(long long outFirst, std::size_t count) const;
    // The most input frames InputSpan spans for `count` output frames.
    std::size_t MaxInputSpan(std::size_t count) const;
    // Output frames [outFirst, outFirst + count) from `window`, interleaved
    // input frames starting at input frame `windowFirst` that cover
    // InputSpan(outFirst, count) (silence where the input has none). Gives
    // exactly the frames Process gives for the whole input, so a stream
    // resampled piece by piece matches the clip resampled at once.
    void ProcessSpan(const float* window, long long windowFirst, long long outFirst, std::size_t count,
                     float* out) const;

private:
    int m_Channels;
    long long m_Up = 1;         // L: output phases per input step
    long long m_Down = 1;       // M: input frames advanced per L output frames
    int m_HalfTaps = 0;         // taps on each side of the centre
    long long m_Steps = 1;      // filter phases tabulated per input frame
    std::vector<float> m_Table; // rows of 2 * m_HalfTaps coefficients, phase row / m_Steps

    // The coefficients for output phase `phase` (of m_Up).
    const float* Taps(long long phase) const;
};

} // namespace Platform
