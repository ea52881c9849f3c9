#pragma once

#include <string>

namespace Ossel {

// The payload of a special event raised by a sound-control cue: the id of the
// controller's special-event trigger, as the panel manager reads it.
struct SoundCueEventArgs {
    std::string SpecialEventId;
};

} // namespace Ossel
