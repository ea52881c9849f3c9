/*
 * Unpacks a short music code: the first character picks the action and its flags, the next three
 * name the clip, track and sections.
 */
#include "runtime/sound/MusicCode.h"

namespace Ossel {

MusicCode MusicCode::Parse(std::string_view code)
{
    MusicCode result;
    // A shorter code returns the default result; characters past the fourth are ignored.
    if (code.size() < 4) return result;
    result.Clip = std::string(code.substr(1, 3));
    result.TrackId = std::string(1, code[1]);
    // A '0' in the third place makes start and end the same: "3A05" gives 5 and 5, "3A25" gives 2
    // and 5.
    result.StartSection = std::string(1, code[2] == '0' ? code[3] : code[2]);
    result.EndSection = std::string(1, code[3]);

    auto play = [&](bool fade, bool loop, bool skip, bool delay) {
        result.Kind = Action::Play;
        result.Fade = fade;
        result.Loop = loop;
        result.Skip = skip;
        result.Delay = delay;
    };
    switch (code[0]) {
    case '1':
        play(false, true, true, false);
        break;
    case '2':
        play(true, true, false, false);
        break;
    case '3':
        play(true, true, true, true);
        break;
    case '4':
        play(false, true, true, true);
        break;
    case '5':
        play(false, false, true, true);
        break;
    case '7':
        play(true, false, true, true);
        break;
    case '6':
        if (code[1] >= '0' && code[1] <= '3') {
            // Bit 0 is fade and bit 1 is delay: a code starting "62" has variant 2, so it stops
            // with delay and no fade.
            const int variant = code[1] - '0';
            result.Kind = Action::Stop;
            result.Fade = (variant & 1) != 0;
            result.Delay = (variant & 2) != 0;
        }
        break;
    default:
        break;
    }
    return result;
}

} // namespace Ossel
