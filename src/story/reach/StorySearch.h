#pragma once
// The ways through a story, found without a clock: a breadth-first search over what can
// make two play-throughs differ (the chapter entered, the flag counters that a check
// ahead can still read, and Brannoc's intimacy score minus Sillo's, all an intimacy
// check compares), driven by the story tables and by the story rules the story state
// follows. For every chapter, ending and picture it finds a play-through that reaches
// it, as the answers a player gives, which `ossel-story simulate` can replay.

#include "story/storyboard/PlotScriptLoader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Larkspur::Reach {

// One play-through from the entrance: the answer given at each decision with branches (a
// branch position, or none to let the default come), every chapter entered, the pictures
// received in order and the ending it stops at (none when the story stops before one).
struct Run {
    std::vector<std::optional<std::int32_t>> Answers;
    std::vector<std::string> Chapters;
    std::vector<std::string> Pictures;
    std::optional<std::string> Ending;
};

struct SearchOptions {
    std::string Entrance = "1";
    // The game's pictures; each must be reachable (pictures that lines show are too).
    std::vector<std::string> Pictures;
    // A folder whose counters grow without end has no end of states: the search stops
    // here and says so, rather than taking all memory.
    std::size_t MaxStates = 1'000'000;
    // Each chapter is flattened with the chapters its links splice in, so a long chain of
    // links costs its length squared in lines: past this many the search stops and says so.
    std::size_t MaxLines = 1'000'000;
};

struct ReachReport {
    std::size_t Chapters = 0; // chapters in the folder
    std::size_t States = 0;   // story states the search visited
    // Every play-through kept, in the order found: first the ones that together enter
    // every reachable chapter, then one per chapter, ending and picture not yet covered.
    std::vector<Run> Runs;
    // Id -> index into Runs; chapters and pictures in number order, endings too.
    std::vector<std::pair<std::string, std::size_t>> ChapterRuns;
    std::vector<std::pair<std::string, std::size_t>> EndingRuns;
    std::vector<std::pair<std::string, std::size_t>> PictureRuns;
    // What cannot be reached or played, one sentence each.
    std::vector<std::string> Problems;
};

// Searches the story of `tables` (a folder loaded without problems, or the search meets
// the faults check reports) and assembles the report. Chapters that only a chapter link
// splices in are left out unless a branch point enters them too.
ReachReport FindWays(const Storyboard::PlotScriptTables& tables, const SearchOptions& options = {});

// The answers of a shortest way from the entrance of `options` into `chapter` (the
// search stops once it enters it), or nothing with the reason in `problem`.
std::optional<std::vector<std::optional<std::int32_t>>> ShortestWay(const Storyboard::PlotScriptTables& tables,
                                                                    const SearchOptions& options,
                                                                    const std::string& chapter, std::string& problem);

} // namespace Larkspur::Reach
