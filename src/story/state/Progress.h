#pragma once

#include "story/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Larkspur {

// One chapter entered by the story state: when it was entered on the game clock, which
// chapter, and which branch the player chose at its end. It names the chapter by id and
// the answer by its position in the decision's branch list, never by table rows, so a
// saved progression survives edits of the plot scripts that keep those ids.
class Progress {
public:
    DateTime InitTime;
    std::string ChapterId;
    // Position in the decision's `Branches`; none until answered, none for a default.
    std::optional<std::int32_t> ResponseIndex;

    bool operator==(const Progress&) const = default;
};

} // namespace Larkspur
