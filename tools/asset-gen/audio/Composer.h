#pragma once

#include "Random.h"
#include "audio/Score.h"

#include <string>
#include <vector>

namespace AssetGen {

// A chord as pitch classes: the root (0 = C) and the intervals above it.
struct Chord {
    int Root = 0;
    std::vector<int> Intervals;
};

// Parses a chord name such as "F", "Dm", "Bb", "C7", "Gsus4", "Emaj7", "Bdim",
// "Dadd9". Throws std::invalid_argument for a name it does not know.
Chord ParseChord(const std::string& name);

// Writes the layers of one section of a track into a score: chords, arpeggios,
// bass lines, drum patterns and a generated melody, all on the section's bar grid.
// One Composer works on one section; the seed makes its melody reproducible.
class Composer {
public:
    // start: the section's start (seconds); barLength: seconds per bar; beats: beats
    // per bar; chords: one chord name per bar; scale: the pitch classes of the key.
    Composer(Score& score, double start, double barLength, int beats, std::vector<std::string> chords,
             std::vector<int> scale, uint64_t seed);

    // Number of bars of the section.
    size_t Bars() const { return m_Chords.size(); }

    // Held chords, one per bar (or per `perBar` equal parts of a bar), voiced
    // around `center` with `voices` notes.
    void Chords(Instrument inst, int center, int voices, float velocity, int perBar = 1, float spread = 0.5f);

    // Chord tones played one per step; `pattern` lists chord-tone indices (upwards
    // from the voicing's lowest note), `steps` steps per bar; -1 is a rest.
    void Arpeggio(Instrument inst, int center, const std::vector<int>& pattern, int steps, float velocity,
                  double hold = 0.9, float pan = 0.0f);

    // A bass line: per step a degree of the chord (0 root, 1 third, 2 fifth, 7 the
    // root an octave up, -1 rest), `steps` per bar, around `center`.
    void Bass(Instrument inst, int center, const std::vector<int>& pattern, int steps, float velocity);

    // A drum pattern over one bar: 'x' accent, 'o' soft hit, '.' rest; the string's
    // length is the number of steps per bar. Bars before `fromBar` are left out.
    void Drum(Instrument inst, int midi, const std::string& pattern, float velocity, float pan = 0.0f,
              size_t fromBar = 0);

    // A generated melody: a four-bar phrase answered by a varied repeat, the last bar
    // resolving on the chord root; `center` is the middle of its range.
    void Melody(Instrument inst, int center, float velocity, float pan = 0.0f, int octaveShift = 0);

    // The melody notes chosen by the last Melody call (to double it on another instrument).
    const std::vector<NoteEvent>& LastMelody() const { return m_LastMelody; }

    // A single note at a bar and beat offset.
    void Note(Instrument inst, size_t bar, double beat, double beats, int midi, float velocity, float pan = 0.0f);

    // Chord-tone MIDI notes of the bar's chord nearest to center (count notes, sorted).
    std::vector<int> Voicing(size_t bar, int center, int count) const;

private:
    double BeatLength() const { return m_BarLength / m_Beats; }
    int NearestScaleTone(int midi) const;
    int ScaleStep(int midi, int steps) const;
    bool IsChordTone(size_t bar, int midi) const;

    Score& m_Score;
    double m_Start;
    double m_BarLength;
    int m_Beats;
    std::vector<Chord> m_Chords;
    std::vector<int> m_Scale;
    Random m_Rng;
    std::vector<NoteEvent> m_LastMelody;
};

} // namespace AssetGen
