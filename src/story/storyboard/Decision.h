#pragma once

#include "story/storyboard/Response.h"
#include "story/time/TimeSpan.h"

#include <optional>
#include <string>
#include <vector>

namespace Larkspur::Storyboard {

// One option of a decision: the choice button's text, how the answer is typed, and the
// chapter it leads to.
struct Branch {
    std::string Text;
    Larkspur::Storyboard::Response Response;
    std::string ChapterId;
};

// A branch point offered to the player: up to two branches, an optional default chapter
// taken after a wait, and the wait before the choice is shown. (The field name
// WaitBeforePromt is the story tables' own.)
struct Decision {
    TimeSpan WaitTilDefault;
    TimeSpan WaitBeforePromt;
    std::vector<Branch> Branches;
    std::optional<std::string> DefaultChapterId;
};

} // namespace Larkspur::Storyboard
