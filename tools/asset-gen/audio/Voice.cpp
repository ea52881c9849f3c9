/*
 * Synthesises a single note into a mono buffer, one sample at a time. RenderVoice sizes the buffer
 * from the held time plus ReleaseTime, then runs one loop whose switch picks the recipe of the
 * instrument. The recipes share a few helpers: Saw for bright tones, OnePole for filtering, and
 * Adsr for the instruments that answer to the key being released. Phases, filter states and the
 * random generator are locals of one call, so no oscillator or filter state carries over from one
 * note to the next.
 */
#include "audio/Voice.h"

#include "Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace AssetGen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Band-limited step correction so sawtooth oscillators do not alias harshly.
double PolyBlep(double t, double dt)
{
    // t is the phase in 0..1 and dt the phase step per sample. Just after the wrap the correction
    // climbs from -1 to 0, so a saw at phase 0 gives -1 - (-1) = 0, the middle of its jump,
    // instead of the full -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // The last step before the wrap gets the mirrored half, rising from 0 to 1, which pulls the
    // peak of the saw down towards the middle.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Sawtooth that accumulates its phase, so the pitch may change on every call without a jump in the
// wave. Next returns the value at the current phase and then advances. It takes off at most one
// turn per call, so hz must stay below the sample rate to keep Phase within 0..1.
struct Saw {
    double Phase = 0.0;
    double Next(double hz, double sr)
    {
        double dt = hz / sr;
        double v = 2.0 * Phase - 1.0 - PolyBlep(Phase, dt);
        Phase += dt;
        if (Phase >= 1.0) {
            Phase -= 1.0;
        }
        return v;
    }
};

// Low-pass filter whose State is its last output, so each filter stage needs its own instance and
// one call per sample. The noise instruments get a high-pass from it by subtracting the result
// from the input.
struct OnePole {
    double State = 0.0;
    double Next(double x, double cutoffHz, double sr)
    {
        // The coefficient is the share of the remaining gap closed per sample: at 44100 Hz a 900
        // Hz cutoff gives about 0.12. The cap keeps a high cutoff below half the sample rate.
        double a = 1.0 - std::exp(-kTwoPi * std::min(cutoffHz, sr * 0.45) / sr);
        State += a * (x - State);
        return State;
    }
};

// Attack / decay / sustain while held, then a linear release to silence.
double Adsr(double t, double held, double attack, double decay, double sustain, double release)
{
    double level;
    // Freezing the envelope time at the key release lets the fade start from whatever level was
    // reached. With an attack of 0.6 and a key held for 0.3 s the level stops at 0.5, and halfway
    // through the release it is 0.25. A held time of 0 gives silence for any attack above 0.
    double at = std::min(t, held);
    if (at < attack) {
        level = at / attack;
    } else if (at < attack + decay) {
        level = 1.0 - (1.0 - sustain) * (at - attack) / decay;
    } else {
        level = sustain;
    }
    if (t > held) {
        level *= std::max(0.0, 1.0 - (t - held) / release);
    }
    return level;
}

} // namespace

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// RenderVoice uses this value both for the buffer length and as the Adsr release, so the fade
// reaches zero where the buffer ends. Drums and cymbals do not go through Adsr; for them it is the
// room left for their own decay.
double ReleaseTime(Instrument inst)
{
    switch (inst) {
    case Instrument::Pad:
        return 0.9;
    case Instrument::Drone:
        return 1.5;
    case Instrument::EPiano:
        return 0.6;
    case Instrument::Bell:
        return 1.6;
    case Instrument::Harp:
        return 1.2;
    case Instrument::Pluck:
        return 0.25;
    case Instrument::Bass:
        return 0.08;
    case Instrument::Flute:
        return 0.15;
    case Instrument::Brass:
        return 0.2;
    case Instrument::Strings:
        return 0.45;
    case Instrument::Kick:
        return 0.45;
    case Instrument::Snare:
        return 0.3;
    case Instrument::Hat:
        return 0.12;
    case Instrument::Shaker:
        return 0.12;
    case Instrument::Tom:
        return 0.5;
    case Instrument::Timpani:
        return 1.4;
    case Instrument::FrameDrum:
        return 0.45;
    case Instrument::Crash:
        return 2.2;
    }
    // Reached only by a value that is no named enumerator. Without a default case, compilers can
    // warn when a new instrument has no entry above.
    return 0.2;
}

std::vector<float> RenderVoice(const NoteEvent& note, int sampleRate, size_t maxFrames, uint64_t seed)
{
    const double sr = sampleRate;
    const double held = std::max(0.0, note.Length);
    const double total = held + ReleaseTime(note.Inst);
    // A Drone held for 0.5 s lasts 0.5 + 1.5 = 2 s, or 88200 frames at 44100 Hz. A smaller
    // maxFrames cuts the note there without an extra fade.
    size_t frames = std::min(maxFrames, static_cast<size_t>(total * sr));
    std::vector<float> out(frames, 0.0f);
    const double hz = MidiToHz(note.Midi);
    const double vel = note.Velocity;
    Random rng(seed);
    Saw saw1;
    Saw saw2;
    Saw saw3;
    OnePole lp1;
    OnePole lp2;
    OnePole hp;
    double phase = 0.0;
    double modPhase = 0.0;

    // Delay line used by Harp alone: one period of noise that the sample loop recirculates. Its
    // length sets the pitch, 44100 / 440 giving 100 samples. The minimum of 2 keeps the modulo on
    // string.size() valid and gives the averaging two different neighbours.
    std::vector<double> string;
    size_t stringPos = 0;
    if (note.Inst == Instrument::Harp) {
        size_t len = std::max<size_t>(2, static_cast<size_t>(sr / hz));
        string.resize(len);
        double prev = 0.0;
        for (double& s : string) {
            prev = 0.5 * prev + 0.5 * rng.Range(-1.0, 1.0);
            s = prev;
        }
    }

    for (size_t i = 0; i < frames; ++i) {
        const double t = i / sr;
        double v = 0.0;
        switch (note.Inst) {
        case Instrument::EPiano: {
            // The modulation index falls from 1.8 towards 0.2, so the strike is bright and the
            // tail close to a pure sine.
            double index = 1.6 * std::exp(-t / 0.35) + 0.2;
            double mod = std::sin(kTwoPi * modPhase);
            double tine = 0.08 * std::exp(-t / 0.04) * std::sin(kTwoPi * 14.0 * hz * t);
            v = std::sin(kTwoPi * phase + index * mod) + tine;
            v *= std::exp(-t / 1.6) * Adsr(t, held, 0.004, 0.1, 1.0, ReleaseTime(note.Inst)) * 0.28;
            phase += hz / sr;
            modPhase += hz / sr;
            break;
        }
        case Instrument::Bell: {
            double index = 2.2 * std::exp(-t / 0.5);
            double mod = std::sin(kTwoPi * modPhase);
            v = std::sin(kTwoPi * phase + index * mod) + 0.3 * std::sin(kTwoPi * 2.0 * phase) * std::exp(-t / 0.3);
            v *= std::exp(-t / 1.1) * Adsr(t, held, 0.002, 0.05, 1.0, ReleaseTime(note.Inst)) * 0.2;
            phase += hz / sr;
            // A modulator at 3.5 times the carrier puts partials between the harmonics, which
            // gives the metallic colour.
            modPhase += 3.5 * hz / sr;
            break;
        }
        case Instrument::Harp: {
            double a = string[stringPos];
            size_t nextPos = (stringPos + 1) % string.size();
            double b = string[nextPos];
            // Averaging neighbours damps high partials faster than low ones. The factor 0.4985
            // instead of 0.5 takes a further 0.3 % per pass, so the lowest partials fade too.
            string[stringPos] = 0.4985 * (a + b);
            stringPos = nextPos;
            v = a * Adsr(t, held, 0.001, 0.01, 1.0, ReleaseTime(note.Inst)) * 0.45;
            v = lp1.Next(v, 5000.0, sr);
            break;
        }
        case Instrument::Pad:
        case Instrument::Drone: {
            bool drone = note.Inst == Instrument::Drone;
            double detune = 0.0045;
            // The detuned saws beat slowly against each other: at 440 Hz the outer two sit about 2
            // Hz from the middle one.
            double x = saw1.Next(hz * (1.0 - detune), sr) + saw2.Next(hz, sr) + saw3.Next(hz * (1.0 + detune), sr);
            // The drone's cutoff sweeps between 300 and 700 Hz about every 6.7 s, while the pad's
            // stays fixed for the note and follows its pitch, 1560 Hz at 440.
            double cutoff = drone ? 500.0 + 200.0 * std::sin(kTwoPi * 0.15 * t) : 900.0 + hz * 1.5;
            v = lp2.Next(lp1.Next(x, cutoff, sr), cutoff, sr);
            double attack = drone ? 2.0 : 0.6;
            v *= Adsr(t, held, attack, 0.5, 0.85, ReleaseTime(note.Inst)) * (0.1 + 0.01 * std::sin(kTwoPi * 0.4 * t));
            break;
        }
        case Instrument::Strings: {
            double vib = 1.0 + 0.003 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.4);
            double x = saw1.Next(hz * vib * 0.997, sr) + saw2.Next(hz * vib * 1.003, sr);
            v = lp2.Next(lp1.Next(x, 2600.0, sr), 3200.0, sr);
            v *= Adsr(t, held, 0.18, 0.2, 0.9, ReleaseTime(note.Inst)) * 0.12;
            break;
        }
        case Instrument::Brass: {
            double env = Adsr(t, held, 0.05, 0.25, 0.8, ReleaseTime(note.Inst));
            // A second envelope that sinks to 0.4 while the loudness holds at 0.8, so the tone
            // darkens after the attack. At 440 Hz and full velocity the cutoff drops from 3300 to
            // 1716 Hz, and softer notes open the filter less.
            double fast = Adsr(t, held, 0.04, 0.3, 0.4, ReleaseTime(note.Inst));
            double vib = 1.0 + 0.004 * std::sin(kTwoPi * 5.0 * t) * std::min(1.0, t / 0.5);
            double x = saw1.Next(hz * vib, sr) + 0.5 * saw2.Next(hz * vib * 1.004, sr);
            double cutoff = hz * (1.5 + 6.0 * fast * vel);
            v = lp2.Next(lp1.Next(x, cutoff, sr), cutoff, sr) * env * 0.2;
            break;
        }
        case Instrument::Flute: {
            // The vibrato waits 0.2 s and then grows to full depth by 0.6 s.
            double vib = 1.0 + 0.005 * std::sin(kTwoPi * 5.0 * t) * std::min(1.0, std::max(0.0, t - 0.2) / 0.4);
            double x = std::sin(kTwoPi * phase) + 0.22 * std::sin(2.0 * kTwoPi * phase) +
                       0.06 * std::sin(3.0 * kTwoPi * phase);
            double breath = lp1.Next(rng.Range(-1.0, 1.0), 2500.0, sr) * 0.12;
            v = (x + breath) * Adsr(t, held, 0.07, 0.2, 0.85, ReleaseTime(note.Inst)) * 0.34;
            phase += hz * vib / sr;
            break;
        }
        case Instrument::Pluck: {
            double x = saw1.Next(hz, sr) + 0.5 * saw2.Next(hz * 2.002, sr);
            double cutoff = hz * 1.2 + 3500.0 * std::exp(-t / 0.08);
            v = lp2.Next(lp1.Next(x, cutoff, sr), cutoff, sr);
            v *= std::exp(-t / 0.35) * Adsr(t, held, 0.002, 0.05, 1.0, ReleaseTime(note.Inst)) * 0.22;
            break;
        }
        case Instrument::Bass: {
            // Subtracting the nearest whole number folds the ever-growing phase into -0.5..0.5,
            // which makes a triangle from -1 at phase 0 to 1 at phase 0.5.
            double tri = 2.0 * std::abs(2.0 * (phase - std::floor(phase + 0.5))) - 1.0;
            double x = std::sin(kTwoPi * phase) + 0.35 * tri;
            x = std::tanh(1.5 * x);
            v = lp1.Next(x, 900.0, sr);
            v *= (0.55 + 0.45 * std::exp(-t / 0.3)) * Adsr(t, held, 0.006, 0.1, 1.0, ReleaseTime(note.Inst)) * 0.32;
            phase += hz / sr;
            break;
        }
        case Instrument::Kick: {
            double f = 45.0 + 110.0 * std::exp(-t / 0.035);
            // The pitch drops from 155 towards 45 Hz, so the phase is summed step by step;
            // multiplying the current frequency by t would bend the sweep.
            phase += f / sr;
            double click = (t < 0.004) ? rng.Range(-1.0, 1.0) * (1.0 - t / 0.004) * 0.3 : 0.0;
            v = (std::sin(kTwoPi * phase) * std::exp(-t / 0.22) + click) * 0.7;
            break;
        }
        case Instrument::Snare: {
            double n = rng.Range(-1.0, 1.0);
            // Noise minus its low-passed copy leaves what lies above about 1200 Hz, and the next
            // filter trims the top, leaving a band.
            double band = n - hp.Next(n, 1200.0, sr);
            band = lp1.Next(band, 7000.0, sr);
            double tone = std::sin(kTwoPi * 190.0 * t) * std::exp(-t / 0.05);
            v = (band * std::exp(-t / 0.11) * 0.8 + tone * 0.5) * 0.45;
            break;
        }
        case Instrument::Hat: {
            double n = rng.Range(-1.0, 1.0);
            double high = n - hp.Next(n, 7000.0, sr);
            // The held time selects the sound here: above 0.2 s the hat rings on, otherwise it
            // closes four times faster.
            v = high * std::exp(-t / (held > 0.2 ? 0.12 : 0.03)) * 0.3;
            break;
        }
        case Instrument::Shaker: {
            double n = rng.Range(-1.0, 1.0);
            double high = lp1.Next(n - hp.Next(n, 4500.0, sr), 9000.0, sr);
            v = high * std::min(1.0, t / 0.012) * std::exp(-t / 0.05) * 0.3;
            break;
        }
        case Instrument::Tom: {
            double f = hz * (1.0 + 0.6 * std::exp(-t / 0.04));
            phase += f / sr;
            v = std::sin(kTwoPi * phase) * std::exp(-t / 0.28) * 0.55;
            break;
        }
        case Instrument::Timpani: {
            double f = hz * (1.0 + 0.05 * std::exp(-t / 0.1));
            phase += f / sr;
            double body = std::sin(kTwoPi * phase) + 0.5 * std::sin(kTwoPi * 1.504 * phase) * std::exp(-t / 0.5) +
                          0.25 * std::sin(kTwoPi * 1.992 * phase) * std::exp(-t / 0.35);
            double n = rng.Range(-1.0, 1.0);
            double mallet = lp1.Next(n, 1500.0, sr) * std::exp(-t / 0.02);
            v = (body * std::exp(-t / 0.7) + mallet) * 0.45;
            break;
        }
        case Instrument::FrameDrum: {
            double f = 70.0 + 40.0 * std::exp(-t / 0.05);
            phase += f / sr;
            double n = rng.Range(-1.0, 1.0);
            double slap = lp1.Next(n, 3000.0, sr) * std::exp(-t / 0.025);
            v = (std::sin(kTwoPi * phase) * std::exp(-t / 0.2) + 0.6 * slap) * 0.5;
            break;
        }
        case Instrument::Crash: {
            double n = rng.Range(-1.0, 1.0);
            double high = n - hp.Next(n, 5000.0, sr);
            // Multiplying two square waves yields sum and difference tones, unrelated to any note
            // pitch; note.Midi has no effect on this instrument.
            double metal =
                (std::sin(kTwoPi * 3217.0 * t) > 0 ? 1.0 : -1.0) * (std::sin(kTwoPi * 4871.0 * t) > 0 ? 1.0 : -1.0);
            v = (high + 0.15 * metal) * std::exp(-t / 0.9) * std::min(1.0, t / 0.003) * 0.22;
            break;
        }
        }
        // Velocity scales every instrument linearly. Start and Pan are not applied here, since the
        // buffer is mono and begins at the onset.
        out[i] = static_cast<float>(v * vel);
    }
    return out;
}

} // namespace AssetGen
