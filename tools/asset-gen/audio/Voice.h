#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace AssetGen {

// The instruments of the generated music and effects. Every one is plain
// synthesis (oscillators, FM, plucked strings, filtered noise); no recorded sound
// goes into the game.
enum class Instrument {
    EPiano,
    Pad,
    Drone,
    Bell,
    Harp,
    Pluck,
    Bass,
    Flute,
    Brass,
    Strings,
    Kick,
    Snare,
    Hat,
    Shaker,
    Tom,
    Timpani,
    FrameDrum,
    Crash,
};

// One note of a score: when it starts (seconds), how long its key is held, its
// pitch (MIDI number), loudness (0..1), instrument and stereo position (-1 left .. 1 right).
struct NoteEvent {
    double Start = 0.0;
    double Length = 0.0;
    int Midi = 60;
    float Velocity = 1.0f;
    Instrument Inst = Instrument::EPiano;
    float Pan = 0.0f;
};

// Frequency in Hz of a MIDI note number (A4 = 69 = 440 Hz).
double MidiToHz(double midi);

// Renders one note as mono samples from its onset: the held part plus the
// instrument's own release, never more than maxFrames. The seed drives the noise
// of noisy instruments so a score renders identically every time.
std::vector<float> RenderVoice(const NoteEvent& note, int sampleRate, size_t maxFrames, uint64_t seed);

// Seconds an instrument keeps sounding after its key is released.
double ReleaseTime(Instrument inst);

} // namespace AssetGen
