#pragma once

#include "story/storyboard/PlotScriptLoader.h"

#include <string>
#include <vector>

namespace Larkspur::Storyboard {

// A point a save made with one folder may hold that another folder cannot restore: the
// chapter and why, one sentence.
struct StrandedSave {
    std::string Chapter;
    std::string Reason;

    bool operator==(const StrandedSave&) const = default;
};

// The saved progress points of `before` that a restore against `after` cannot rebuild.
// A save names chapters by id and answers by branch position, and a restore replays them
// through the new tables: a chapter that is gone, or no longer reads, strands every save
// that entered it; a decision that ends a chapter in both but with another number of
// branches (or that no longer ends it) strands the saves that answered it, as the replayed
// answer would then name another branch or none. Chapters that `before` itself cannot
// play are not saved anywhere and are left out. In `before`'s chapter order.
std::vector<StrandedSave> FindStrandedSaves(const PlotScriptTables& before, const PlotScriptTables& after);

} // namespace Larkspur::Storyboard
