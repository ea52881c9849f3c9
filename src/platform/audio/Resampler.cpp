#include "platform/audio/Resampler.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>

namespace Platform {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Taps per side at unity ratio and the Kaiser shape: about 90 dB of stop-band
// rejection, with the pass band kept to 94 % of the lower Nyquist frequency so
// 44.1 kHz material keeps everything up to 20 kHz.
constexpr int kBaseHalfTaps = 24;
constexpr double kKaiserBeta = 9.0;
constexpr double kRolloff = 0.94;
// Filter phases tabulated at most. Common rates need few (44.1 kHz to 48 kHz:
// 160); an odd rate such as 44101 Hz would need 48000 rows of taps, up to
// 150 MB computed for every clip, so it takes the nearest of these instead:
// off by at most 1/2048 of an input frame.
constexpr long long kMaxPhases = 1024;

double BesselI0(double x)
{
    double sum = 1.0;
    double term = 1.0;
    const double halfSq = x * x / 4.0;
    for (int k = 1; k < 64; ++k) {
        term *= halfSq / (static_cast<double>(k) * k);
        sum += term;
        if (term < sum * 1e-17) break;
    }
    return sum;
}

} // namespace

Resampler::Resampler(int fromRate, int toRate, int channels) : m_Channels(channels)
{
    assert(fromRate > 0 && toRate > 0 && channels > 0);
    const long long g = std::gcd(fromRate, toRate);
    m_Up = toRate / g;
    m_Down = fromRate / g;
    if (m_Up == m_Down) return;

    const double ratio = std::min(1.0, static_cast<double>(m_Up) / static_cast<double>(m_Down));
    const double cutoff = ratio * kRolloff;
    m_HalfTaps = static_cast<int>(std::ceil(kBaseHalfTaps / ratio));
    const int width = 2 * m_HalfTaps;
    const double norm = BesselI0(kKaiserBeta);
    m_Steps = std::min(m_Up, kMaxPhases);
    // With fewer steps than phases the row one past the last (a whole frame
    // on) keeps the rounding to the nearest row symmetric.
    const long long rows = m_Steps < m_Up ? m_Steps + 1 : m_Steps;
    m_Table.assign(static_cast<std::size_t>(rows) * width, 0.0f);
    std::vector<double> row(width);
    for (long long p = 0; p < rows; ++p) {
        const double frac = static_cast<double>(p) / static_cast<double>(m_Steps);
        double sum = 0.0;
        for (int i = 0; i < width; ++i) {
            const double x = static_cast<double>(i - m_HalfTaps + 1) - frac;
            const double r = x / m_HalfTaps;
            double w = 0.0;
            if (std::abs(r) < 1.0) w = BesselI0(kKaiserBeta * std::sqrt(1.0 - r * r)) / norm;
            const double arg = kPi * cutoff * x;
            const double sinc = std::abs(arg) < 1e-12 ? 1.0 : std::sin(arg) / arg;
            row[i] = cutoff * sinc * w;
            sum += row[i];
        }
        // Each phase sums to one so a constant signal passes without ripple.
        for (int i = 0; i < width; ++i)
            m_Table[static_cast<std::size_t>(p) * width + i] = static_cast<float>(row[i] / sum);
    }
}

const float* Resampler::Taps(long long phase) const
{
    const long long row = m_Steps < m_Up ? (phase * m_Steps + m_Up / 2) / m_Up : phase;
    return &m_Table[static_cast<std::size_t>(row * 2LL * m_HalfTaps)];
}

std::size_t Resampler::OutputFrames(std::size_t frames) const
{
    const auto n = static_cast<unsigned long long>(frames);
    const auto up = static_cast<unsigned long long>(m_Up);
    const auto down = static_cast<unsigned long long>(m_Down);
    return static_cast<std::size_t>((n * up + down - 1) / down);
}

std::pair<long long, long long> Resampler::InputSpan(long long outFirst, std::size_t count) const
{
    const long long last = outFirst + static_cast<long long>(count) - 1;
    return {outFirst * m_Down / m_Up - m_HalfTaps + 1, last * m_Down / m_Up + m_HalfTaps + 1};
}

std::size_t Resampler::MaxInputSpan(std::size_t count) const
{
    const auto steps = static_cast<long long>(count) - 1;
    return static_cast<std::size_t>((steps * m_Down + m_Up - 1) / m_Up + 2LL * m_HalfTaps + 1);
}

void Resampler::ProcessSpan(const float* window, long long windowFirst, long long outFirst, std::size_t count,
                            float* out) const
{
    const std::size_t channels = static_cast<std::size_t>(m_Channels);
    const long long width = 2LL * m_HalfTaps;
    for (std::size_t j = 0; j < count; ++j) {
        const long long pos = (outFirst + static_cast<long long>(j)) * m_Down;
        const float* taps = Taps(pos % m_Up);
        const float* src = window + static_cast<std::size_t>(pos / m_Up - m_HalfTaps + 1 - windowFirst) * channels;
        for (std::size_t c = 0; c < channels; ++c) {
            float sum = 0.0f;
            for (long long i = 0; i < width; ++i) sum += taps[i] * src[static_cast<std::size_t>(i) * channels + c];
            out[j * channels + c] = sum;
        }
    }
}

std::vector<float> Resampler::Process(const float* input, std::size_t frames) const
{
    const std::size_t channels = static_cast<std::size_t>(m_Channels);
    if (m_Up == m_Down) return std::vector<float>(input, input + frames * channels);

    const std::size_t outFrames = OutputFrames(frames);
    std::vector<float> out(outFrames * channels, 0.0f);
    const long long width = 2LL * m_HalfTaps;
    const long long total = static_cast<long long>(frames);
    for (std::size_t j = 0; j < outFrames; ++j) {
        const long long pos = static_cast<long long>(j) * m_Down;
        const long long n = pos / m_Up;
        const long long phase = pos % m_Up;
        const float* taps = Taps(phase);
        const long long first = n - m_HalfTaps + 1;
        float* dst = &out[j * channels];
        if (first >= 0 && first + width <= total && channels == 2) {
            const float* src = input + first * 2;
            float l = 0.0f;
            float r = 0.0f;
            for (long long i = 0; i < width; ++i) {
                l += taps[i] * src[2 * i];
                r += taps[i] * src[2 * i + 1];
            }
            dst[0] = l;
            dst[1] = r;
            continue;
        }
        for (std::size_t c = 0; c < channels; ++c) {
            float sum = 0.0f;
            for (long long i = 0; i < width; ++i) {
                const long long k = first + i;
                if (k >= 0 && k < total) sum += taps[i] * input[static_cast<std::size_t>(k) * channels + c];
            }
            dst[c] = sum;
        }
    }
    return out;
}

} // namespace Platform
