#pragma once

#include "story/Character.h"
#include "story/state/Progress.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Larkspur {

// The saved part of a story state: the chapters entered with their start times and
// answers, plus the flag counters, endings, pictures, intimacy scores and global
// variables. Messages, tasks and tables are not saved: a restore replays the progression
// through the tables of the moment (possibly of another language).
//
// Progress entries are shared objects, as in the live state: the anchor is the same
// object as the first entry when the state began with that chapter. Ordered maps keep
// the written bytes of equal snapshots identical.
struct UserStateData {
    std::shared_ptr<Progress> AnchorProgress;
    std::vector<std::shared_ptr<Progress>> Progression;
    std::map<std::string, std::int32_t> States;
    std::map<std::string, bool> Endings;
    std::map<std::string, bool> CGs;
    std::map<Character, std::int32_t> Intimacies;
    std::map<std::string, bool> GlobalVariables;
};

// The live view a story state hands out as its snapshot: every field refers to the
// state's own object, so writing through it (clearing a global variable, say) changes the
// state. `Copy` takes a detached snapshot, for saving or rebuilding.
struct UserStateDataRef {
    std::shared_ptr<Progress>& AnchorProgress;
    std::vector<std::shared_ptr<Progress>>& Progression;
    std::map<std::string, std::int32_t>& States;
    std::map<std::string, bool>& Endings;
    std::map<std::string, bool>& CGs;
    std::map<Character, std::int32_t>& Intimacies;
    std::map<std::string, bool>& GlobalVariables;

    // A snapshot of the current values with progress objects of its own (the anchor
    // still shares the first entry when it did in the state).
    UserStateData Copy() const;
};

} // namespace Larkspur
