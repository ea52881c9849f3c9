#pragma once
// The story map: the chapters of one plot-script folder and the ways between them, read
// from the tables as the story state follows them (a chapter's own rows up to its link or
// branch point), for authors to look at.

#include "story/storyboard/PlotScriptLoader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Larkspur::Graph {

enum class WayKind {
    Link,          // a chapter link splices the target in
    Branch,        // a decision's branch, labelled with its choice text
    Default,       // a decision's default, taken after its wait
    FlagCheck,     // one outcome of a flag check
    IntimacyCheck, // one outcome of an intimacy check
};

struct Way {
    std::string From;
    std::string To;
    WayKind Kind = WayKind::Link;
    std::string Label; // the choice text, or the condition of a check's outcome
};

struct ChapterNode {
    std::string Id;
    std::string File;                  // the chapter file it is in (its day)
    std::string Opening;               // the first text of its rows, cut short
    std::optional<std::string> Ending; // the ending it reaches
    std::vector<std::string> Pictures; // pictures its lines show
    std::vector<std::string> Cutscenes;
    bool Reachable = true;  // the entrance leads to it
    bool Missing = false;   // a target no chapter file holds
    std::string Error;      // why its rows do not play, the engine's message
    bool Truncated = false; // a part of the map: it has ways that are left out
};

struct StoryGraph {
    std::vector<ChapterNode> Chapters; // in file order, missing targets after them
    std::vector<Way> Ways;
};

struct GraphOptions {
    std::string Entrance = "1";
    // A part of the map: the chapters at most Depth ways from From (either direction is
    // not followed: only the ways onwards).
    std::optional<std::string> From;
    std::size_t Depth = 0;
    // Texts of labels and openings are cut to this many characters.
    std::size_t LabelLength = 32;
};

// The map of `loaded`: every chapter (file names from loaded.ChapterFiles) and every way
// its rows, its decision and its checks lead (a table that failed gives no ways). Throws
// nothing: faults of a chapter are kept in its Error. With From set and not a chapter,
// the map is empty.
StoryGraph BuildStoryGraph(const Storyboard::PlotScriptLoadResult& loaded, const GraphOptions& options = {});

} // namespace Larkspur::Graph
