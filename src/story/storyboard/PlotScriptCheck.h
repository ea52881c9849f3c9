#pragma once

#include "story/storyboard/PlotScriptLoader.h"

#include <string>
#include <vector>

namespace Larkspur::Storyboard {

// One finding in a plot-script folder: the chapter concerned ("" for a file or a table)
// and the message (the engine's own where the engine raised it).
struct CheckFinding {
    std::string Chapter;
    std::string Message;

    bool operator==(const CheckFinding&) const = default;
};

// What the game knows beyond the folder: the picture ids its album shows. A picture that
// no line of the folder shows is a warning; with no ids given there is none.
struct CheckOptions {
    std::vector<std::string> Pictures;
};

struct CheckReport {
    int Chapters = 0;
    // What the game cannot play: a folder with any of these must not ship.
    std::vector<CheckFinding> Problems;
    // What is most likely a slip but plays: chapters nothing leads to (authors enter
    // some by a chapter jump), flags only written or only read, unused decisions,
    // cutscenes, reply files and pictures.
    std::vector<CheckFinding> Warnings;
};

// Everything an author should fix before the game can play a folder, found without
// playing it.
//
// Problems: the loading problems (one per file or table; a table that failed is then
// left out of the lookups, so that one fault gives one line); every chapter flattened,
// a fault reported with the chapter whose own rows hold it; every decision, reply,
// flag-check, intimacy-check and cutscene id a chapter's played rows refer to, looked up
// as the story state would, with the chapters they lead to; and the rings of chapters
// that enter each other at one instant, with no wait between (a check, or a default with
// no wait), which would hang the game.
//
// Warnings: the chapters that nothing leads to (no chapter link, no branch or default
// of a used decision, no used flag or intimacy row), the entrance "1" excepted, left out
// while a table they could be reached through failed; a flag that lines change but no
// check reads, or that a check reads but no line changes; a decision, cutscene or reply
// file that no chapter uses; a picture of `options` that no line shows.
//
// Findings come in that order, chapters in file order.
CheckReport CheckPlotScripts(const PlotScriptLoadResult& loaded, const CheckOptions& options = {});

} // namespace Larkspur::Storyboard
