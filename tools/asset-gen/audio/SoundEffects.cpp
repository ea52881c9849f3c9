/*
 * Builds the short interface sounds in two ways. Tuned, instrument-like effects are written as a
 * few notes and rendered through a one-section Score; clicks, sweeps and noises are formulas over
 * time that Synth samples, normalises and fades. The noise effects keep their generator and filter
 * state outside the formula and start from fixed seeds, so each run of the code draws the same
 * noise.
 */
#include "audio/SoundEffects.h"

#include "Random.h"
#include "audio/Score.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace AssetGen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The score has a single section ending at length, so ringing tails are faded out by then and a
// note starting later is dropped. Note fields are given as start, length, MIDI note, velocity,
// instrument, pan.
StereoBuffer FromScore(int sr, double length, const std::vector<NoteEvent>& notes, float peak)
{
    Score score(sr, {length});
    for (const NoteEvent& n : notes) {
        score.Add(n);
    }
    return score.Render(peak);
}

// A mono signal built sample by sample, copied to both channels, faded in and out
// over a few milliseconds so it never starts or stops on a click.
template <typename F> StereoBuffer Synth(int sr, double length, float peak, F&& sample)
{
    StereoBuffer out;
    out.SampleRate = sr;
    size_t frames = static_cast<size_t>(length * sr);
    out.Resize(frames);
    float maxAbs = 0.0f;
    // Calls sample exactly once per frame, in time order; formulas that carry a filter state, a
    // phase or a random stream depend on that.
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / sr;
        float v = static_cast<float>(sample(t));
        out.Left[i] = out.Right[i] = v;
        maxAbs = std::max(maxAbs, std::abs(v));
    }
    // Half the frames at most, so the two fades never overlap in a very short sound. With no fade
    // frames, neither branch below runs and nothing is divided by zero.
    size_t fade = std::min(frames / 2, static_cast<size_t>(0.004 * sr));
    for (size_t i = 0; i < frames; ++i) {
        float g = maxAbs > 0.0f ? peak / maxAbs : 0.0f;
        if (i < fade) {
            g *= static_cast<float>(i) / fade;
        }
        if (frames - 1 - i < fade) {
            g *= static_cast<float>(frames - 1 - i) / fade;
        }
        out.Left[i] *= g;
        out.Right[i] *= g;
    }
    return out;
}

struct Lowpass {
    double State = 0.0;
    double Next(double x, double hz, double sr)
    {
        // One-pole smoothing: the state moves a fixed share of the way to the input. At 48000
        // samples a second, 6000 Hz gives a share of about 0.54 and 120 Hz about 0.016. State
        // carries over between calls, so each filter stage needs its own object, while hz may
        // change from sample to sample.
        State += (1.0 - std::exp(-kTwoPi * hz / sr)) * (x - State);
        return State;
    }
};

} // namespace

std::vector<SoundEffect> MakeSoundEffects(int sr)
{
    using I = Instrument;
    std::vector<SoundEffect> effects;

    // A soft two-note marimba-like "ding-dong", rising: a message arrived.
    effects.push_back(
        {"MessageRecieved",
         FromScore(sr, 0.6, {{0.0, 0.08, 81, 0.9f, I::EPiano, -0.1f}, {0.1, 0.2, 88, 0.8f, I::EPiano, 0.1f}}, 0.6f)});

    // A short rising blip: the reply left.
    effects.push_back({"MessageSent", Synth(sr, 0.22, 0.55f, [](double t) {
                           constexpr double sweep = 0.09;
                           double rise = std::min(t, sweep);
                           // The frequency summed over time, so the pitch glides without a jump in
                           // phase: 500 Hz rises to 1900 Hz over 0.09 s and then holds. At t =
                           // 0.09 this gives 45 + 63 = 108 cycles, the average 1200 Hz times 0.09.
                           double cycles =
                               500.0 * t + 1400.0 * rise * rise / (2.0 * sweep) + 1400.0 * std::max(0.0, t - sweep);
                           return std::sin(kTwoPi * cycles) * std::exp(-t / 0.06) * std::min(1.0, t / 0.01);
                       })});

    // One key press of a phone keyboard: a damped tick with a little body.
    {
        Random rng(31);
        Lowpass lp;
        Lowpass hp;
        effects.push_back({"Keyboard2", Synth(sr, 0.06, 0.45f, [&](double t) {
                               double n = rng.Range(-1.0, 1.0);
                               // Subtracting the smoothed noise from the noise itself leaves the
                               // part above about 1800 Hz, and the outer filter then softens it
                               // above 6000 Hz. Both must see the same n, so it is drawn once.
                               double band = lp.Next(n - hp.Next(n, 1800.0, sr), 6000.0, sr);
                               return band * std::exp(-t / 0.008) +
                                      0.4 * std::sin(kTwoPi * 320.0 * t) * std::exp(-t / 0.012);
                           })});
    }

    // A magical chime: three bell notes rising over a shimmer.
    effects.push_back({"FancyMessageRecieved", FromScore(sr, 1.3,
                                                         {{0.0, 0.1, 81, 0.8f, I::Bell, -0.4f},
                                                          {0.09, 0.1, 86, 0.7f, I::Bell, 0.0f},
                                                          {0.18, 0.4, 90, 0.7f, I::Bell, 0.4f},
                                                          {0.0, 0.5, 74, 0.5f, I::Harp, 0.0f}},
                                                         0.6f)});

    // A reply bubble materialising: an airy swell with a rising glint.
    {
        Random rng(47);
        Lowpass lp;
        Lowpass lp2;
        double phase = 0.0;
        effects.push_back({"FancyOptionAppear", Synth(sr, 0.7, 0.5f, [&](double t) {
                               double swell = std::sin(std::numbers::pi * std::min(1.0, t / 0.7));
                               double cutoff = 1200.0 + 2500.0 * t;
                               double air = lp2.Next(lp.Next(rng.Range(-1.0, 1.0), cutoff, sr), cutoff, sr) * 0.5;
                               // The pitch changes with every sample, so cycles are accumulated:
                               // 900 Hz at the start, 1880 Hz at 0.7 s.
                               phase += (900.0 + 1400.0 * t) / sr;
                               double glint = std::sin(kTwoPi * phase) * 0.35 * std::exp(-std::abs(t - 0.35) / 0.12);
                               return (air + glint) * swell;
                           })});
    }

    // A crisp button press.
    effects.push_back({"ButtonClick", Synth(sr, 0.07, 0.55f, [](double t) {
                           // The heard pitch is the slope of f * t, not f itself: it starts at
                           // 2400 Hz, passes 600 Hz at 0.02 s and dips to about 356 Hz at 0.04 s.
                           double f = 1800.0 * std::exp(-t / 0.02) + 600.0;
                           return std::sin(kTwoPi * f * t) * std::exp(-t / 0.015);
                       })});

    // The back button: a lower, falling pop.
    effects.push_back({"ButtonClickBack", Synth(sr, 0.1, 0.55f, [](double t) {
                           // The slope of the bracket is 900 - 5000 * t, so the pitch falls from
                           // 900 Hz to 400 Hz at 0.1 s. A length beyond 0.18 s would take it
                           // through zero and up again.
                           double phase = kTwoPi * (900.0 * t - 2500.0 * t * t);
                           return std::sin(phase) * std::exp(-t / 0.025);
                       })});

    // Fire bursting up: a roaring swell of low noise with crackles.
    {
        Random rng(59);
        Lowpass roar;
        Lowpass body;
        effects.push_back({"fire", Synth(sr, 1.8, 0.7f, [&](double t) {
                               // Rises for 0.25 s, holds until 0.3 s, then decays; the cutoff
                               // below peaks at that same moment, at 2800 Hz, so the fire is
                               // brightest when loudest.
                               double env = std::min(1.0, t / 0.25) * std::exp(-std::max(0.0, t - 0.3) / 0.5);
                               double cutoff = 300.0 + 2500.0 * std::exp(-std::abs(t - 0.3) / 0.3);
                               double n = rng.Range(-1.0, 1.0);
                               double r = roar.Next(n, cutoff, sr) * 2.5;
                               double b = body.Next(n, 120.0, sr) * 6.0;
                               // Drawn for every sample, so the number of crackles grows with the
                               // sample rate: about 72 a second at 48000. They bypass env and fade
                               // more slowly, which leaves them audible after the roar.
                               double crackle = rng.Chance(0.0015) ? rng.Range(-1.0, 1.0) * 0.8 : 0.0;
                               return (r + b) * env + crackle * std::exp(-t / 0.9);
                           })});
    }
    return effects;
}

} // namespace AssetGen
