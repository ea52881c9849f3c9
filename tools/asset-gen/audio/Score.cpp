/*
 * Mixes a list of notes into one stereo buffer. Each note is matched to the section that holds its
 * start, synthesised by RenderVoice with only the room left there, given its echo, shaped at its
 * edges, panned and added to the output. A last pass scales the whole mix, so loudness is relative
 * within a track. Voice seeds come from list positions, so the order of Add calls is part of the
 * sound.
 */
#include "audio/Score.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace AssetGen {

namespace {

// A voice cut at its section's end fades out over this long, so the section ends
// on silence without an audible chop.
constexpr double kCutFade = 0.15;
constexpr double kOnsetRise = 0.001;
// Sizes the echo table, which is indexed by instrument without a bounds check, so Crash has to
// stay the highest Instrument value.
constexpr size_t kInstrumentCount = static_cast<size_t>(Instrument::Crash) + 1;

} // namespace

Score::Score(int sampleRate, std::vector<double> sectionEnds)
    : m_SampleRate(sampleRate), m_SectionEnds(std::move(sectionEnds)), m_Echo(kInstrumentCount)
{
    // Render takes the last end as the track length and bisects the list, so it needs at least one
    // end and sorted order.
    if (m_SectionEnds.empty() || !std::is_sorted(m_SectionEnds.begin(), m_SectionEnds.end())) {
        throw std::invalid_argument("section ends must be increasing");
    }
}

void Score::SetEcho(Instrument inst, float amount, double delay)
{
    m_Echo[static_cast<size_t>(inst)] = Echo{amount, delay};
}

StereoBuffer Score::Render(float peak) const
{
    const double sr = m_SampleRate;
    StereoBuffer out;
    out.SampleRate = m_SampleRate;
    const auto frameOf = [sr](double seconds) { return static_cast<size_t>(std::llround(seconds * sr)); };
    out.Resize(frameOf(m_SectionEnds.back()));

    uint64_t seed = 1;
    for (const NoteEvent& note : m_Notes) {
        // Counted before any note is skipped, so a note out of range does not shift the seeds of
        // those after it.
        ++seed;
        // A note on a boundary belongs to the section that begins there: with ends 16 and 32, a
        // start of 16.0 finds 32. The small offset does the same for a start that rounding left
        // just under 16.
        auto section = std::upper_bound(m_SectionEnds.begin(), m_SectionEnds.end(), note.Start + 1e-9);
        if (section == m_SectionEnds.end() || note.Start < 0.0) {
            continue;
        }
        size_t start = frameOf(note.Start);
        size_t end = frameOf(*section);
        if (start >= end) {
            continue;
        }
        size_t room = end - start;
        std::vector<float> voice = RenderVoice(note, m_SampleRate, room, seed * 7919u);
        const Echo& echo = m_Echo[static_cast<size_t>(note.Inst)];
        if (echo.Amount > 0.0f) {
            size_t delay = frameOf(echo.Delay);
            size_t dry = voice.size();
            std::vector<float> wet(std::min(room, dry + 3 * delay), 0.0f);
            std::copy(voice.begin(), voice.end(), wet.begin());
            float gain = echo.Amount;
            // Three repeats, each half as loud as the last: an amount of 0.25 gives 0.25, 0.125
            // and 0.0625.
            for (int tap = 1; tap <= 3; ++tap, gain *= 0.5f) {
                for (size_t i = 0; i < dry && i + tap * delay < wet.size(); ++i) {
                    wet[i + tap * delay] += gain * voice[i];
                }
            }
            voice.swap(wet);
        }
        // Every voice starts from silence, drum clicks included, so a section's first
        // sample joins the silent end of whichever pass came before.
        size_t rise = std::min(voice.size(), frameOf(kOnsetRise));
        for (size_t i = 0; i < rise; ++i) {
            voice[i] *= static_cast<float>(i) / static_cast<float>(rise);
        }
        // Only a voice that fills its room reaches the section's end and needs the fade; i = 0
        // sets its last sample to zero.
        if (voice.size() == room) {
            size_t fade = std::min(voice.size(), frameOf(kCutFade));
            for (size_t i = 0; i < fade; ++i) {
                voice[voice.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
            }
        }
        // Equal-power panning: -1 gives angle 0 (left only), 0 gives 45 degrees (about 0.707 on
        // both sides), 1 gives 90 degrees (right only).
        const double angle = (note.Pan + 1.0) * 0.25 * 3.14159265358979;
        const float gl = static_cast<float>(std::cos(angle));
        const float gr = static_cast<float>(std::sin(angle));
        for (size_t i = 0; i < voice.size(); ++i) {
            out.Left[start + i] += gl * voice[i];
            out.Right[start + i] += gr * voice[i];
        }
    }

    float maxAbs = 0.0f;
    for (size_t i = 0; i < out.Frames(); ++i) {
        maxAbs = std::max({maxAbs, std::abs(out.Left[i]), std::abs(out.Right[i])});
    }
    // One factor for both channels keeps the stereo balance, and a silent mix skips the division
    // by zero.
    if (maxAbs > 0.0f) {
        float scale = peak / maxAbs;
        for (size_t i = 0; i < out.Frames(); ++i) {
            out.Left[i] *= scale;
            out.Right[i] *= scale;
        }
    }
    return out;
}

} // namespace AssetGen
