/*
 * Holds the game's music as note data and renders it, one function per track. Each musical
 * function creates a Score from its section ends, sets the echoes, then opens a block per section
 * or phrase in which a Composer writes its layers into that shared score; Render comes last, once
 * all notes are in. The number of chord names sets the number of bars, so chords times bar length
 * has to fill the section exactly. The section ends appear twice, for the Score and for the
 * returned Track, and have to agree.
 */
#include "audio/Tracks.h"

#include "audio/Composer.h"
#include "audio/Score.h"

namespace AssetGen {

namespace {

using I = Instrument;

// Pitch classes count semitones from C = 0, as in Chord; each list starts on its key note, here F
// = 5.
const std::vector<int> kFMajor{5, 7, 9, 10, 0, 2, 4};
// The same seven pitch classes as kFMajor, listed from D.
const std::vector<int> kDMinor{2, 4, 5, 7, 9, 10, 0};
// Differs from kDMajor in one tone: G sharp (8) instead of G (7).
const std::vector<int> kDLydian{2, 4, 6, 8, 9, 11, 1};
const std::vector<int> kDMajor{2, 4, 6, 7, 9, 11, 1};
const std::vector<int> kCMajor{0, 2, 4, 5, 7, 9, 11};

Track Everyday(int sr)
{
    // 80 bpm in 4/4: 3 s bars. The opening plays through the first long waits of
    // the story, so it is five phrases of 8 bars, each in its own colours over the
    // one key, and loops only after two minutes; then the theme (8 bars) and the
    // bridge (8 bars).
    Score score(sr, {120, 144, 168});
    // Delays follow the tempo. A beat lasts 0.75 s here, so 0.5625 is three quarters of a beat,
    // 0.375 half a beat and 0.75 a full one. Render reads these settings once for the whole track,
    // so an instrument cannot have a different echo per section.
    score.SetEcho(I::EPiano, 0.25f, 0.5625);
    score.SetEcho(I::Flute, 0.2f, 0.375);
    score.SetEcho(I::Bell, 0.3f, 0.75);
    score.SetEcho(I::Harp, 0.2f, 0.75);
    const double bar = 3.0;
    // 24 s. The five phrases all lie in section 0, so tails ring across from one phrase to the
    // next and are cut only at 120 s.
    const double phrase = 8 * bar;
    {
        // Dawn: the pad alone with a slow harp and a few bells.
        Composer c(score, score.SectionStart(0), bar, 4, {"F", "Dm", "Bb", "Csus4", "F", "Am", "Bb", "C"}, kFMajor,
                   101);
        c.Chords(I::Pad, 60, 4, 0.42f);
        // Eight steps make 0.375 s each; with every second one a rest, the harp sounds once per
        // beat, on chord tones 0, 2, 1, 3.
        c.Arpeggio(I::Harp, 65, {0, -1, 2, -1, 1, -1, 3, -1}, 8, 0.3f, 1.8, 0.3f);
        // Bars and beats count from 0: bar 1, beat 2 is 3 + 2 * 0.75 = 4.5 s into the section. The
        // four bell notes are fixed pitches chosen to fit their bars (F over Dm, G over Csus4, E
        // over Am, C over C), so changing a chord means changing its bell.
        c.Note(I::Bell, 1, 2, 2, 77, 0.3f, -0.4f);
        c.Note(I::Bell, 3, 2, 2, 79, 0.28f, 0.4f);
        c.Note(I::Bell, 5, 2, 2, 76, 0.3f, -0.4f);
        c.Note(I::Bell, 7, 1, 3, 72, 0.28f, 0.4f);
    }
    {
        // The piano wakes, a flute finds a tune.
        Composer c(score, score.SectionStart(0) + phrase, bar, 4, {"F", "C", "Dm", "Bb", "Gm", "Am", "Bb", "Csus4"},
                   kFMajor, 111);
        c.Chords(I::Pad, 60, 4, 0.3f);
        c.Arpeggio(I::EPiano, 64, {0, 2, 1, 3, 2, 1, 3, 2}, 8, 0.45f, 1.6, -0.2f);
        // Root on the first beat and fifth on the third; the rests leave the low end open.
        c.Bass(I::Bass, 41, {0, -1, -1, -1, 2, -1, -1, -1}, 8, 0.5f);
        c.Melody(I::Flute, 72, 0.6f, 0.15f);
        // Sixteen steps put the hits on the second half of each beat. The final 4 keeps the shaker
        // out until the fifth bar, 12 s into the phrase.
        c.Drum(I::Shaker, 70, "..o...o...o...o.", 0.22f, -0.35f, 4);
    }
    {
        // The harp takes over, the piano answers lower down.
        Composer c(score, score.SectionStart(0) + 2 * phrase, bar, 4, {"Dm", "Bb", "F", "C", "Gm", "Bb", "F", "Csus4"},
                   kFMajor, 121);
        c.Chords(I::Pad, 62, 3, 0.28f);
        // Runs up to index 4 and back, five chord tones, over the whole bar.
        c.Arpeggio(I::Harp, 65, {0, 1, 2, 3, 4, 3, 2, 1}, 8, 0.38f, 1.0, 0.3f);
        c.Bass(I::Bass, 41, {0, -1, -1, 2, 7, -1, 2, -1}, 8, 0.55f);
        c.Melody(I::EPiano, 67, 0.55f, -0.15f);
        c.Drum(I::Kick, 36, "x.......x.......", 0.32f, 0.0f, 2);
        c.Drum(I::Hat, 42, "..o...o...o...o.", 0.2f, 0.3f, 2);
    }
    {
        // A breath: strings and bells over the pad, no beat.
        Composer c(score, score.SectionStart(0) + 3 * phrase, bar, 4, {"Bb", "Dm", "Gm", "F", "Bb", "C", "Dm", "Csus4"},
                   kFMajor, 131);
        c.Chords(I::Pad, 58, 4, 0.34f);
        // The 1 is the default of perBar, written out only to reach the spread argument after it.
        c.Chords(I::Strings, 69, 2, 0.22f, 1, 0.8f);
        c.Melody(I::Bell, 79, 0.32f, 0.3f);
    }
    {
        // The tune comes home, doubled by bells, and settles on F for the loop.
        Composer c(score, score.SectionStart(0) + 4 * phrase, bar, 4, {"F", "Am", "Bb", "F", "Dm", "Gm", "Csus4", "F"},
                   kFMajor, 141);
        c.Chords(I::Pad, 60, 4, 0.32f);
        c.Arpeggio(I::EPiano, 62, {0, 2, 1, 2, 0, 2, 1, 2}, 8, 0.4f, 1.4, -0.25f);
        c.Bass(I::Bass, 41, {0, -1, -1, 2, 7, -1, 2, -1}, 8, 0.55f);
        c.Melody(I::Flute, 74, 0.6f, 0.15f);
        // Has to follow the Melody call above, which fills LastMelody. The notes go to the score
        // with their start times unchanged, since these already count from the track's start; the
        // bells play them 12 semitones, one octave, higher at 0.3 of the velocity.
        for (const NoteEvent& n : std::vector<NoteEvent>(c.LastMelody())) {
            score.Add(NoteEvent{n.Start, n.Length, n.Midi + 12, n.Velocity * 0.3f, I::Bell, -0.3f});
        }
        c.Drum(I::Shaker, 70, "o.o.o.o.o.o.o.o.", 0.2f, -0.35f, 1);
        c.Drum(I::Kick, 36, "x.......x.......", 0.3f, 0.0f, 2);
    }
    {
        // Eight chords of 3 s fill the 24 s from 120 to 144. Csus4 ends the section unresolved,
        // leading into whatever follows.
        Composer c(score, score.SectionStart(1), bar, 4, {"F", "C", "Dm", "Bb", "F", "C", "Bb", "Csus4"}, kFMajor, 202);
        c.Chords(I::Pad, 60, 4, 0.35f);
        c.Arpeggio(I::EPiano, 62, {0, 2, 1, 2, 0, 2, 1, 2}, 8, 0.45f, 1.4, -0.25f);
        c.Bass(I::Bass, 41, {0, -1, -1, 2, 7, -1, 2, -1}, 8, 0.7f);
        c.Melody(I::Flute, 72, 0.75f, 0.15f);
        // The beats fall on steps 0, 4, 8 and 12: the kick takes the first and third beats with a
        // soft hit half a beat before the third, and the snare answers on the second and fourth.
        c.Drum(I::Kick, 36, "x.....o.x.......", 0.55f);
        c.Drum(I::Snare, 38, "....o.......o...", 0.35f, 0.1f);
        c.Drum(I::Hat, 42, "o.x.o.x.o.x.o.x.", 0.35f, 0.3f);
        c.Drum(I::Shaker, 70, "..o...o...o...o.", 0.3f, -0.35f);
    }
    {
        Composer c(score, score.SectionStart(2), bar, 4, {"Dm", "Bb", "F", "C", "Dm", "Bb", "Gm", "Csus4"}, kFMajor,
                   303);
        c.Chords(I::Pad, 62, 4, 0.35f);
        c.Arpeggio(I::Harp, 65, {0, 1, 2, 3, 4, 3, 2, 1}, 8, 0.4f, 1.0, 0.3f);
        c.Bass(I::Bass, 41, {0, -1, -1, -1, 2, -1, -1, -1}, 8, 0.65f);
        c.Melody(I::EPiano, 74, 0.7f, -0.1f);
        c.Drum(I::Kick, 36, "x.......x.......", 0.45f, 0.0f, 1);
        c.Drum(I::Hat, 42, "..o...o...o...o.", 0.3f, 0.3f);
        c.Drum(I::Shaker, 70, "o.o.o.o.o.o.o.o.", 0.25f, -0.35f, 4);
    }
    // Peak scaling covers the whole track, so making one section louder can turn all the others
    // down.
    return Track{"everyday", {120, 144, 168}, score.Render(0.85f)};
}

Track Night(int sr)
{
    // 60 bpm in 4/4: 4 s bars. Quiet, tension and danger, 4 bars each.
    Score score(sr, {16, 32, 48});
    // A beat is 1 s here, so both delays fall between the beats.
    score.SetEcho(I::Bell, 0.35f, 0.75);
    score.SetEcho(I::Pluck, 0.2f, 0.375);
    const double bar = 4.0;
    {
        Composer c(score, score.SectionStart(0), bar, 4, {"Dm", "Dm", "Bb", "A"}, kDMinor, 404);
        c.Chords(I::Drone, 50, 3, 0.8f);
        // Eight steps in a 4 s bar with every second one silent: one tick per second, like a
        // clock.
        c.Drum(I::Hat, 42, "o.o.o.o.", 0.22f, 0.4f);
        c.Note(I::Bell, 0, 1, 2, 74, 0.3f, -0.4f);
        c.Note(I::Bell, 1, 2.5, 1, 77, 0.22f, 0.4f);
        c.Note(I::Bell, 2, 1, 2, 74, 0.3f, -0.4f);
        // 73 is C sharp, the third of this bar's A chord. It is not in kDMinor, but Note takes its
        // pitch directly.
        c.Note(I::Bell, 3, 1, 2, 73, 0.3f, 0.4f);
    }
    {
        Composer c(score, score.SectionStart(1), bar, 4, {"Dm", "Bb", "Gm", "A"}, kDMinor, 505);
        c.Chords(I::Drone, 50, 3, 0.7f);
        // Sixteen steps make 0.25 s each, four notes to a beat.
        c.Arpeggio(I::Pluck, 57, {0, 1, 2, 1, 0, 1, 3, 1, 0, 1, 2, 1, 0, 2, 3, 2}, 16, 0.5f, 0.8, 0.2f);
        c.Bass(I::Bass, 38, {0, -1, -1, -1, -1, -1, -1, -1}, 8, 0.6f);
        c.Drum(I::Kick, 36, "x..o........x..o", 0.6f);
        c.Drum(I::Hat, 42, "o.o.o.o.o.o.o.o.", 0.18f, 0.4f);
        c.Chords(I::Strings, 69, 2, 0.35f);
    }
    {
        Composer c(score, score.SectionStart(2), bar, 4, {"Dm", "Eb", "Bb", "A"}, kDMinor, 606);
        c.Chords(I::Drone, 50, 3, 0.7f);
        c.Arpeggio(I::Pluck, 57, {0, 1, 2, 3, 2, 1, 0, 1, 0, 1, 2, 3, 4, 3, 2, 1}, 16, 0.6f, 0.7, -0.2f);
        c.Bass(I::Bass, 38, {0, 0, 0, 0, 0, 0, 2, 1}, 8, 0.7f);
        // The final 2 strikes the chord twice per bar, every 2 s, where the section before holds
        // it for the full 4 s.
        c.Chords(I::Strings, 74, 3, 0.45f, 2);
        // Holds E flat (75) through every bar. It is the root of the second chord but sits a
        // semitone from the D of the first, which gives the section its strain.
        for (size_t b = 0; b < c.Bars(); ++b) {
            c.Note(I::Strings, b, 0, 4, 75, 0.25f, 0.5f);
        }
        c.Drum(I::Kick, 36, "x...x...x...x...", 0.7f);
        // The two toms are panned apart and meet only on step 6; elsewhere their hits alternate
        // between left and right.
        c.Drum(I::Tom, 45, "x..x..x...x..x..", 0.6f, -0.3f);
        c.Drum(I::Tom, 50, "......o.o.....o.", 0.5f, 0.3f);
        c.Drum(I::Hat, 42, "xoxoxoxoxoxoxoxo", 0.22f, 0.4f);
    }
    return Track{"night", {16, 32, 48}, score.Render(0.85f)};
}

Track Magic(int sr)
{
    // 6/8 with a dotted quarter at 60: 2 s bars of six eighths. Three sections of 8 bars.
    Score score(sr, {16, 32, 48});
    // The Composers below count six beats per 2 s bar, so a beat is an eighth of 1/3 s. The echoes
    // therefore come two, one and three eighths later.
    score.SetEcho(I::Bell, 0.3f, 2.0 / 3.0);
    score.SetEcho(I::Flute, 0.25f, 1.0 / 3.0);
    score.SetEcho(I::Harp, 0.2f, 1.0);
    const double bar = 2.0;
    {
        Composer c(score, score.SectionStart(0), bar, 6, {"D", "E", "Bm", "A", "D", "E", "G", "A"}, kDLydian, 707);
        c.Chords(I::Pad, 62, 4, 0.45f);
        // Six steps per bar match the six eighths; a pattern of eight would cut across the 6/8
        // pulse.
        c.Arpeggio(I::Bell, 74, {0, 1, 2, 3, 2, 1}, 6, 0.45f, 1.0, 0.3f);
        c.Bass(I::Bass, 38, {0, -1, -1, -1, -1, -1}, 6, 0.35f);
    }
    {
        Composer c(score, score.SectionStart(1), bar, 6, {"G", "A", "D", "Bm", "G", "A", "E", "A"}, kDLydian, 808);
        c.Chords(I::Pad, 62, 4, 0.35f);
        c.Arpeggio(I::Harp, 62, {0, 2, 1, 3, 2, 4}, 6, 0.4f, 1.0, -0.3f);
        c.Bass(I::Bass, 38, {0, -1, -1, 2, -1, -1}, 6, 0.6f);
        c.Melody(I::Flute, 76, 0.75f, 0.1f);
        c.Drum(I::Shaker, 70, "o..o..", 0.25f, 0.4f);
    }
    {
        Composer c(score, score.SectionStart(2), bar, 6, {"Bm", "G", "D", "A", "Bm", "G", "E", "A"}, kDLydian, 909);
        c.Chords(I::Strings, 62, 4, 0.4f);
        c.Chords(I::Pad, 50, 3, 0.3f);
        c.Arpeggio(I::Harp, 62, {0, 2, 4, 3, 2, 1}, 6, 0.4f, 1.0, -0.3f);
        // Root, then the fifth at mid-bar, then the octave on the last eighth as a lead into the
        // next bar.
        c.Bass(I::Bass, 38, {0, -1, -1, 2, -1, 7}, 6, 0.65f);
        c.Melody(I::Flute, 78, 0.8f, 0.15f);
        // Doubles the flute an octave up, as in Everyday, so this loop too has to stay after the
        // Melody call.
        for (const NoteEvent& n : std::vector<NoteEvent>(c.LastMelody())) {
            score.Add(NoteEvent{n.Start, n.Length, n.Midi + 12, n.Velocity * 0.4f, I::Bell, -0.3f});
        }
        c.Drum(I::FrameDrum, 50, "x..o.o", 0.7f);
        c.Drum(I::Shaker, 70, "oxooxo", 0.25f, 0.4f);
    }
    return Track{"magic", {16, 32, 48}, score.Render(0.85f)};
}

Track Climax(int sr)
{
    // 120 bpm in 4/4: 2 s bars. Rise, battle, peak and light, 8 bars each.
    Score score(sr, {16, 32, 48, 64});
    // A beat is 0.5 s: the brass repeats after three quarters of a beat, the bells after a full
    // one.
    score.SetEcho(I::Brass, 0.18f, 0.375);
    score.SetEcho(I::Bell, 0.3f, 0.5);
    const double bar = 2.0;
    {
        Composer c(score, score.SectionStart(0), bar, 4, {"Dm", "Bb", "C", "A", "Dm", "Bb", "Gm", "A"}, kDMinor, 1001);
        c.Chords(I::Pad, 57, 4, 0.4f);
        c.Arpeggio(I::Pluck, 62, {0, 1, 2, 1, 0, 1, 2, 1}, 8, 0.5f, 0.7, 0.2f);
        for (size_t b = 0; b < c.Bars(); ++b) {
            // Grows from 0.35 in bar 0 to 0.85 in bar 7. The divisor is the index of the last bar,
            // so it has to change with the number of chords.
            float v = 0.35f + 0.5f * static_cast<float>(b) / 7.0f;
            c.Note(I::Timpani, b, 0, 1, 38, v);
            // The last two bars turn into a roll: seven more hits on the half beats after the
            // downbeat, alternating A (45) for odd k and D (38) for even. At 0.6 of v they reach
            // 0.51 in bar 7, below the downbeat's 0.85.
            if (b >= 6) {
                for (int k = 1; k < 8; ++k) {
                    c.Note(I::Timpani, b, 0.5 * k, 0.5, k % 2 ? 45 : 38, v * 0.6f);
                }
            }
        }
        c.Bass(I::Bass, 38, {0, -1, -1, -1, 0, -1, -1, -1}, 8, 0.5f);
    }
    {
        Composer c(score, score.SectionStart(1), bar, 4, {"Dm", "Bb", "F", "C", "Dm", "Bb", "C", "A"}, kDMinor, 1102);
        c.Chords(I::Strings, 62, 4, 0.4f);
        c.Arpeggio(I::Pluck, 62, {0, 1, 2, 1, 0, 1, 2, 1}, 8, 0.4f, 0.7, 0.25f);
        c.Bass(I::Bass, 38, {0, 0, 0, 0, 0, 0, 2, 7}, 8, 0.75f);
        // Brass carries the tune here around 67 and in the next section around 74, seven semitones
        // higher, which lifts the peak above the battle.
        c.Melody(I::Brass, 67, 0.8f, -0.1f);
        c.Drum(I::Kick, 36, "x.....x.x.......", 0.8f);
        c.Drum(I::Snare, 38, "....x.......x...", 0.6f, 0.1f);
        c.Drum(I::Hat, 42, "x.o.x.o.x.o.x.o.", 0.3f, 0.35f);
        c.Note(I::Crash, 0, 0, 2, 49, 0.6f, -0.3f);
    }
    {
        Composer c(score, score.SectionStart(2), bar, 4, {"Gm", "Bb", "Dm", "A", "Gm", "Bb", "C", "A"}, kDMinor, 1203);
        c.Chords(I::Strings, 65, 4, 0.45f);
        c.Chords(I::Pad, 50, 3, 0.3f);
        c.Arpeggio(I::Pluck, 62, {0, 1, 2, 3, 2, 1, 0, 1}, 8, 0.4f, 0.7, 0.25f);
        c.Bass(I::Bass, 38, {0, 0, 7, 0, 0, 0, 2, 7}, 8, 0.8f);
        c.Melody(I::Brass, 74, 0.85f, -0.1f);
        c.Drum(I::Kick, 36, "x.x...x.x.x...x.", 0.85f);
        c.Drum(I::Snare, 38, "....x.......x..o", 0.65f, 0.1f);
        c.Drum(I::Hat, 42, "xoxoxoxoxoxoxoxo", 0.3f, 0.35f);
        c.Drum(I::Timpani, 38, "x.......x.......", 0.5f);
        // One crash opens each four-bar half, on opposite sides.
        c.Note(I::Crash, 0, 0, 2, 49, 0.7f, 0.3f);
        c.Note(I::Crash, 4, 0, 2, 49, 0.6f, -0.3f);
    }
    {
        // The key turns from D minor to D major and the drum patterns drop out, leaving a few soft
        // timpani and crash hits. The last chord is D, so the track can end at rest.
        Composer c(score, score.SectionStart(3), bar, 4, {"D", "A", "Bm", "G", "D", "A", "G", "D"}, kDMajor, 1304);
        c.Chords(I::Strings, 66, 4, 0.4f);
        c.Chords(I::Pad, 57, 4, 0.35f);
        c.Arpeggio(I::Bell, 78, {0, 1, 2, 3, 4, 3, 2, 1}, 8, 0.4f, 1.0, 0.3f);
        c.Bass(I::Bass, 38, {0, -1, -1, -1, 2, -1, -1, -1}, 8, 0.6f);
        c.Melody(I::Flute, 74, 0.75f, -0.1f);
        c.Note(I::Timpani, 0, 0, 1, 38, 0.5f);
        c.Note(I::Timpani, 4, 0, 1, 38, 0.4f);
        c.Note(I::Crash, 0, 0, 2, 49, 0.45f);
    }
    return Track{"climax", {16, 32, 48, 64}, score.Render(0.88f)};
}

Track Ending(int sr)
{
    // 80 bpm in 4/4: 3 s bars. Farewell 8 bars, credits 8, home 4.
    Score score(sr, {24, 48, 60});
    score.SetEcho(I::EPiano, 0.25f, 0.5625);
    score.SetEcho(I::Flute, 0.22f, 0.375);
    score.SetEcho(I::Bell, 0.3f, 0.75);
    const double bar = 3.0;
    {
        Composer c(score, score.SectionStart(0), bar, 4, {"C", "Am", "F", "G", "C", "Em", "F", "G"}, kCMajor, 1401);
        c.Chords(I::Pad, 60, 4, 0.4f);
        c.Arpeggio(I::EPiano, 60, {0, 2, 1, 3, 2, 1, 3, 2}, 8, 0.5f, 1.6, -0.2f);
        c.Melody(I::Flute, 72, 0.55f, 0.15f);
        c.Bass(I::Bass, 36, {0, -1, -1, -1, -1, -1, -1, -1}, 8, 0.45f);
    }
    {
        Composer c(score, score.SectionStart(1), bar, 4, {"F", "G", "C", "Am", "F", "G", "Csus4", "C"}, kCMajor, 1502);
        c.Chords(I::Strings, 64, 4, 0.35f);
        c.Arpeggio(I::EPiano, 60, {0, 2, 1, 2, 0, 2, 1, 2}, 8, 0.4f, 1.4, -0.25f);
        c.Bass(I::Bass, 36, {0, -1, -1, 2, 7, -1, 2, -1}, 8, 0.7f);
        c.Melody(I::Flute, 74, 0.75f, 0.15f);
        for (const NoteEvent& n : std::vector<NoteEvent>(c.LastMelody())) {
            score.Add(NoteEvent{n.Start, n.Length, n.Midi + 12, n.Velocity * 0.3f, I::Bell, -0.3f});
        }
        c.Drum(I::Kick, 36, "x.......x.......", 0.5f);
        c.Drum(I::Snare, 38, "....o.......o...", 0.35f, 0.1f);
        c.Drum(I::Hat, 42, "o.o.o.o.o.o.o.o.", 0.28f, 0.3f);
    }
    {
        // Four chords fill the last 12 s, from 48 to 60.
        Composer c(score, score.SectionStart(2), bar, 4, {"F", "G", "C", "C"}, kCMajor, 1603);
        c.Chords(I::Pad, 60, 4, 0.35f);
        // Stops before the last bar, whose closing chord is written out below.
        for (size_t b = 0; b < 3; ++b) {
            // A single low chord tone held under the bar, followed on beats 1, 2 and 3 by three
            // notes from low to high. The voicing is asked for exactly three notes because k
            // indexes it up to 2.
            c.Note(I::EPiano, b, 0, 3.5, c.Voicing(b, 48, 1).front(), 0.4f);
            for (size_t k = 0; k < 3; ++k) {
                c.Note(I::EPiano, b, 1.0 + k, 1.0, c.Voicing(b, 64, 3)[k], 0.4f, -0.2f);
            }
        }
        // C major as C, C, E, G with a high C on the bells. The bar starts at 57 s and these last
        // 1.5 beats, 1.125 s, so nearly two seconds remain for them to die away before the end.
        c.Note(I::EPiano, 3, 0, 1.5, 48, 0.45f);
        c.Note(I::EPiano, 3, 0, 1.5, 60, 0.4f);
        c.Note(I::EPiano, 3, 0, 1.5, 64, 0.4f);
        c.Note(I::EPiano, 3, 0, 1.5, 67, 0.4f);
        c.Note(I::Bell, 3, 0, 1.5, 84, 0.3f, 0.3f);
        // D and B over the G chord step to C over the C chord, a small closing phrase written by
        // hand instead of a generated melody.
        c.Note(I::Flute, 1, 0, 2, 74, 0.5f, 0.15f);
        c.Note(I::Flute, 1, 2, 2, 71, 0.45f, 0.15f);
        c.Note(I::Flute, 2, 0, 3.5, 72, 0.5f, 0.15f);
    }
    return Track{"ending", {24, 48, 60}, score.Render(0.85f)};
}

Track Stop(int sr)
{
    // Stop codes look up their variant digit as a track: a second of silence answers them.
    Track track{"stop", {1}, StereoBuffer{}};
    // Filled directly, without a Score: as many frames as the sample rate make exactly one second,
    // matching the section end of 1.
    track.Audio.SampleRate = sr;
    track.Audio.Resize(static_cast<size_t>(sr));
    return track;
}

} // namespace

std::vector<Track> ComposeTracks(int sampleRate)
{
    // Each function builds its own Score and uses fixed seeds, so no track affects another and the
    // call order decides only the order of the list.
    std::vector<Track> tracks;
    tracks.push_back(Everyday(sampleRate));
    tracks.push_back(Night(sampleRate));
    tracks.push_back(Magic(sampleRate));
    tracks.push_back(Climax(sampleRate));
    tracks.push_back(Ending(sampleRate));
    tracks.push_back(Stop(sampleRate));
    return tracks;
}

} // namespace AssetGen
