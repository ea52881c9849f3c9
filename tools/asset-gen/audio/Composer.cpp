/*
 * Turns a list of chord names, one per bar, into timed notes added to a Score. Each part method
 * walks the bars and places its notes at the start time plus whole bars plus a step within the
 * bar. Accompaniment and melody draw their pitches from the same chord voicings, which keeps them
 * in harmony. Drums and melody share one random generator, so the order in which they are called
 * changes the result for a given seed.
 */
#include "audio/Composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace AssetGen {

// Splits the name into letter, optional accidental and quality: "F#m7" gives root 6 and intervals
// 0, 3, 7, 10. Unknown letters or qualities throw.
Chord ParseChord(const std::string& name)
{
    static const std::map<char, int> letters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    static const std::map<std::string, std::vector<int>> qualities{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},  {"dim", {0, 3, 6}},
        {"add9", {0, 4, 7, 14}}, {"madd9", {0, 3, 7, 14}}, {"5", {0, 7}},
    };
    if (name.empty() || letters.count(name[0]) == 0) {
        throw std::invalid_argument("unknown chord " + name);
    }
    Chord chord;
    chord.Root = letters.at(name[0]);
    size_t pos = 1;
    if (pos < name.size() && (name[pos] == '#' || name[pos] == 'b')) {
        chord.Root += name[pos] == '#' ? 1 : -1;
        ++pos;
    }
    // Brings a flattened C back into range: "Cb" gives -1, then 11.
    chord.Root = (chord.Root + 12) % 12;
    auto quality = qualities.find(name.substr(pos));
    if (quality == qualities.end()) {
        throw std::invalid_argument("unknown chord " + name);
    }
    chord.Intervals = quality->second;
    return chord;
}

Composer::Composer(Score& score, double start, double barLength, int beats, std::vector<std::string> chords,
                   std::vector<int> scale, uint64_t seed)
    : m_Score(score), m_Start(start), m_BarLength(barLength), m_Beats(beats), m_Scale(std::move(scale)), m_Rng(seed)
{
    for (const std::string& name : chords) {
        m_Chords.push_back(ParseChord(name));
    }
}

// Picks the chord tones closest to the centre and returns them from low to high. C major around 60
// with three voices gives 55, 60, 64, as 67 and 52 lie further off. On equal distance the lower
// note wins. A bar past the last chord throws.
std::vector<int> Composer::Voicing(size_t bar, int center, int count) const
{
    const Chord& chord = m_Chords.at(bar);
    std::vector<int> candidates;
    for (int octave = -2; octave <= 2; ++octave) {
        for (int interval : chord.Intervals) {
            candidates.push_back(12 * (center / 12 + octave) + chord.Root + interval);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::sort(candidates.begin(), candidates.end(), [center](int a, int b) {
        return std::abs(a - center) < std::abs(b - center) || (std::abs(a - center) == std::abs(b - center) && a < b);
    });
    candidates.resize(std::min<size_t>(candidates.size(), static_cast<size_t>(count)));
    std::sort(candidates.begin(), candidates.end());
    return candidates;
}

void Composer::Chords(Instrument inst, int center, int voices, float velocity, int perBar, float spread)
{
    for (size_t bar = 0; bar < Bars(); ++bar) {
        std::vector<int> notes = Voicing(bar, center, voices);
        double part = m_BarLength / perBar;
        for (int p = 0; p < perBar; ++p) {
            for (size_t n = 0; n < notes.size(); ++n) {
                // Spreads the voices from left to right by pitch: three notes with a spread of 0.5
                // sit at -0.5, 0 and 0.5. A single note stays in the centre, which also avoids
                // dividing by zero.
                float pan = notes.size() > 1 ? spread * (2.0f * n / (notes.size() - 1) - 1.0f) : 0.0f;
                m_Score.Add(
                    NoteEvent{m_Start + bar * m_BarLength + p * part, part * 0.97, notes[n], velocity, inst, pan});
            }
        }
    }
}

// Pattern entries index into six voiced notes, and a negative one is a rest. The pattern must not
// be empty; it starts over with every bar, even when the steps cut it short.
void Composer::Arpeggio(Instrument inst, int center, const std::vector<int>& pattern, int steps, float velocity,
                        double hold, float pan)
{
    double step = m_BarLength / steps;
    for (size_t bar = 0; bar < Bars(); ++bar) {
        std::vector<int> notes = Voicing(bar, center, 6);
        for (int s = 0; s < steps; ++s) {
            int index = pattern[s % pattern.size()];
            if (index < 0) {
                continue;
            }
            // Indexes past the voicing go on an octave higher: 7 with six notes is the second note
            // plus 12.
            int midi = notes[index % notes.size()] + 12 * (index / static_cast<int>(notes.size()));
            float accent = (s == 0) ? 1.0f : 0.8f;
            m_Score.Add(
                NoteEvent{m_Start + bar * m_BarLength + s * step, step * hold, midi, velocity * accent, inst, pan});
        }
    }
}

void Composer::Bass(Instrument inst, int center, const std::vector<int>& pattern, int steps, float velocity)
{
    double step = m_BarLength / steps;
    for (size_t bar = 0; bar < Bars(); ++bar) {
        const Chord& chord = m_Chords[bar];
        int root = 12 * (center / 12) + chord.Root;
        // Keeps the root near the centre: around 40, a B would be 47 and drops to 35, while an A
        // stays at 45.
        if (root > center + 6) {
            root -= 12;
        }
        for (int s = 0; s < steps; ++s) {
            int degree = pattern[s % pattern.size()];
            if (degree < 0) {
                continue;
            }
            int midi = root;
            if (degree == 1) {
                // The modulo guards the index; in a "5" chord this tone is the fifth.
                midi = root + chord.Intervals[1 % chord.Intervals.size()];
            } else if (degree == 2) {
                midi = root + 7;
            } else if (degree == 7) {
                midi = root + 12;
            }
            int length = 1;
            // A note rings on through the rests after it, but not over the bar line: the pattern
            // 0, -1, -1, 2 in four steps makes the first note three steps long.
            while (s + length < steps && pattern[(s + length) % pattern.size()] < 0) {
                ++length;
            }
            m_Score.Add(
                NoteEvent{m_Start + bar * m_BarLength + s * step, step * length * 0.9, midi, velocity, inst, 0.0f});
        }
    }
}

// One character is one step, so the pattern's length sets the grid of the bar. A dot rests, 'x'
// strikes at full velocity and another character at 0.55 of it; each hit then loses up to a tenth
// at random.
void Composer::Drum(Instrument inst, int midi, const std::string& pattern, float velocity, float pan, size_t fromBar)
{
    double step = m_BarLength / pattern.size();
    for (size_t bar = fromBar; bar < Bars(); ++bar) {
        for (size_t s = 0; s < pattern.size(); ++s) {
            if (pattern[s] == '.') {
                continue;
            }
            float v = pattern[s] == 'x' ? velocity : velocity * 0.55f;
            v *= static_cast<float>(m_Rng.Range(0.9, 1.0));
            m_Score.Add(NoteEvent{m_Start + bar * m_BarLength + s * step, step * 0.5, midi, v, inst, pan});
        }
    }
}

void Composer::Note(Instrument inst, size_t bar, double beat, double beats, int midi, float velocity, float pan)
{
    m_Score.Add(
        NoteEvent{m_Start + bar * m_BarLength + beat * BeatLength(), beats * BeatLength(), midi, velocity, inst, pan});
}

// Searches outwards and tries the upper note first, so 61 in C major becomes 62 and not 60. The
// scale holds pitch classes from 0 to 11.
int Composer::NearestScaleTone(int midi) const
{
    for (int d = 0; d < 12; ++d) {
        for (int sign : {1, -1}) {
            int m = midi + sign * d;
            if (std::find(m_Scale.begin(), m_Scale.end(), ((m % 12) + 12) % 12) != m_Scale.end()) {
                return m;
            }
        }
    }
    return midi;
}

int Composer::ScaleStep(int midi, int steps) const
{
    int m = NearestScaleTone(midi);
    int dir = steps > 0 ? 1 : -1;
    for (int s = 0; s < std::abs(steps); ++s) {
        // Ends only if the scale holds at least one pitch class from 0 to 11.
        do {
            m += dir;
        } while (std::find(m_Scale.begin(), m_Scale.end(), ((m % 12) + 12) % 12) == m_Scale.end());
    }
    return m;
}

bool Composer::IsChordTone(size_t bar, int midi) const
{
    const Chord& chord = m_Chords[bar];
    for (int interval : chord.Intervals) {
        if ((chord.Root + interval) % 12 == ((midi % 12) + 12) % 12) {
            return true;
        }
    }
    return false;
}

// Composes in groups of eight bars: the first four are recorded, and the next four mostly repeat
// them, fitted to the new chords. Strong beats land on chord tones, weak beats move by scale
// steps, and the last bar holds one long root. There must be at least one bar, as the opening
// pitch comes from the first chord.
void Composer::Melody(Instrument inst, int center, float velocity, float pan, int octaveShift)
{
    // Rhythm cells in beats; each fills one bar of the given metre.
    std::vector<std::vector<double>> cells;
    if (m_Beats == 4) {
        cells = {{2, 1, 1}, {1, 1, 2}, {1.5, 0.5, 2}, {1, 0.5, 0.5, 2}, {3, 1}, {0.5, 0.5, 1, 2}};
    } else if (m_Beats == 6) {
        cells = {{3, 2, 1}, {2, 1, 3}, {1, 1, 1, 3}, {3, 3}, {2, 1, 2, 1}};
    } else {
        cells = {{static_cast<double>(m_Beats)}};
    }
    std::vector<double> closing = {static_cast<double>(m_Beats)};

    // Four rhythms are drawn once and reused, so a repeated bar has the same note count as the one
    // it copies.
    std::vector<std::vector<double>> rhythm(4);
    for (auto& bar : rhythm) {
        bar = cells[m_Rng.Below(static_cast<int>(cells.size()))];
    }
    m_LastMelody.clear();
    int pitch = Voicing(0, center, 1).front();
    std::vector<int> phrase;
    for (size_t bar = 0; bar < Bars(); ++bar) {
        bool last = bar + 1 == Bars();
        bool repeat = (bar % 8) >= 4 && !last;
        const std::vector<double>& bars = last ? closing : rhythm[bar % 4];
        double beat = 0.0;
        for (size_t n = 0; n < bars.size(); ++n) {
            bool strong = std::fmod(beat, m_Beats == 6 ? 3.0 : 2.0) < 1e-9;
            if (last) {
                pitch = Voicing(bar, pitch, 1).front();
                const Chord& chord = m_Chords[bar];
                int root = 12 * (pitch / 12) + chord.Root;
                // Takes the root nearest to the line: over C, 64 falls to 60 while 67 rises to 72.
                pitch = std::abs(root - pitch) <= 6 ? root : (root > pitch ? root - 12 : root + 12);
            } else if (repeat && phrase.size() > n + (bar % 4) * 8 && m_Rng.Chance(0.7)) {
                pitch = phrase[n + (bar % 4) * 8];
                if (strong && !IsChordTone(bar, pitch)) {
                    pitch = Voicing(bar, pitch, 1).front();
                }
            } else if (strong) {
                int target = ScaleStep(pitch, m_Rng.Below(5) - 2);
                pitch = Voicing(bar, target, 1).front();
            } else {
                int step = m_Rng.Chance(0.75) ? (m_Rng.Chance(0.5) ? 1 : -1) : (m_Rng.Chance(0.5) ? 2 : -2);
                // Beyond these limits the direction is forced, which pulls the tune back towards
                // the centre.
                if (pitch > center + 7) {
                    step = -std::abs(step);
                } else if (pitch < center - 6) {
                    step = std::abs(step);
                }
                pitch = ScaleStep(pitch, step);
            }
            if (bar % 8 < 4) {
                size_t slot = n + (bar % 4) * 8;
                if (phrase.size() <= slot) {
                    phrase.resize(slot + 1, pitch);
                }
                phrase[slot] = pitch;
            }
            double length = bars[n] * (last ? 0.85 : 0.92);
            float v = velocity * (strong ? 1.0f : 0.85f);
            NoteEvent note{m_Start + bar * m_BarLength + beat * BeatLength(),
                           length * BeatLength(),
                           pitch + 12 * octaveShift,
                           v,
                           inst,
                           pan};
            m_Score.Add(note);
            m_LastMelody.push_back(note);
            beat += bars[n];
        }
    }
}

} // namespace AssetGen
