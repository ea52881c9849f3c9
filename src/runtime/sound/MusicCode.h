#pragma once

#include <string>
#include <string_view>

namespace Ossel {

// A story music cue decoded: the four characters c0 c1 c2 c3 of a music code
// name the mode (c0), the track (c1, or for a stop the stop variant) and the
// start and end sections (c2, c3; c2 "0" means "the end section alone").
// The mode digit fixes whether the current music fades out first, whether the
// new section loops, whether a section change within the playing track skips
// to the end of the running section, and whether the change waits for the end
// of the running section.
struct MusicCode {
    enum class Action { Nothing, Play, Stop };

    Action Kind = Action::Nothing;
    std::string Clip;         // c1 c2 c3: the section code that m_CurrentClip records
    std::string TrackId;      // c1
    std::string StartSection; // c2, or c3 when c2 is "0"
    std::string EndSection;   // c3
    bool Fade = false;
    bool Loop = false;
    bool Skip = false;
    bool Delay = false;

    // Decodes a code. Codes shorter than four characters, unknown mode digits
    // and unknown stop variants give Action::Nothing.
    static MusicCode Parse(std::string_view code);
};

} // namespace Ossel
