#pragma once

#include "audio/AudioFile.h"
#include "audio/Voice.h"

#include <vector>

namespace AssetGen {

// A music track as a list of notes over consecutive sections. Rendering keeps
// every note inside the section it starts in: its release (and its echo) fades to
// silence before the section's end. So each section begins and ends on silence,
// and any run of consecutive sections loops without a click, and playing on from
// one section into the next is seamless too.
class Score {
public:
    // sectionEnds: the end time (seconds) of each section, increasing; the first
    // section starts at 0 and the last end is the track length.
    Score(int sampleRate, std::vector<double> sectionEnds);

    // Adds one note.
    void Add(const NoteEvent& note) { m_Notes.push_back(note); }

    // Sets how much of an instrument is repeated as a soft echo (0 = none), and the
    // echo's delay in seconds.
    void SetEcho(Instrument inst, float amount, double delay);

    // Start time of section index (0-based); SectionStart(count) is the length.
    double SectionStart(size_t index) const { return index == 0 ? 0.0 : m_SectionEnds.at(index - 1); }

    // Renders all notes and scales the result to the given peak level.
    StereoBuffer Render(float peak) const;

private:
    struct Echo {
        float Amount = 0.0f;
        double Delay = 0.0;
    };

    int m_SampleRate;
    std::vector<double> m_SectionEnds;
    std::vector<NoteEvent> m_Notes;
    std::vector<Echo> m_Echo;
};

} // namespace AssetGen
