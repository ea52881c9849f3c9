#pragma once

#include "story/storyboard/PlotScriptLoader.h"

#include <string>
#include <vector>

namespace Larkspur::Storyboard {

// One problem found in a plot-script folder: the chapter concerned ("" for a file or a
// table) and the message (the engine's own where the engine raised it).
struct CheckProblem {
    std::string Chapter;
    std::string Error;
};

struct CheckReport {
    int Chapters = 0;
    std::vector<CheckProblem> Problems;
};

// Everything an author should fix before the game can play a folder, found without
// playing it: the loading problems; every chapter flattened; every decision, reply,
// flag-check, intimacy-check and cutscene id a chapter refers to looked up as the story
// state would, with the chapters they lead to; the chapters that nothing leads to (no
// chapter link, no branch or default of a used decision, no used flag or intimacy row),
// the entrance "1" excepted; and the rings of chapters that enter each other at one
// instant, with no wait between (a check, or a default with no wait), which would hang
// the game. Problems come in that order, chapters in file order.
CheckReport CheckPlotScripts(const PlotScriptLoadResult& loaded);

} // namespace Larkspur::Storyboard
