#pragma once

#include "StoryCommand.h"

namespace Ossel::StoryTool {

// `ossel-story diff DIR_A DIR_B [--update]`: compares plot-script folder DIR_B with DIR_A.
//
// Without --update DIR_B is a translation of DIR_A and must share its structure (only
// texts differ): one {"file":..,"row":..,"column":..,"difference":..} line per difference
// (row and column 1-based, 0 for the whole file). With --update DIR_B is a new release of
// DIR_A: one {"chapter":..,"change":"added"|"removed"|"changed"} line per chapter whose
// rows changed and one {"file":..,"change":"changed"} line per other table or reply file
// that did. Both modes then print one {"chapter":..,"stranded":..} line per saved
// progress point of DIR_A that DIR_B can no longer restore, and a last
// {"differences":N,"stranded":S} line. Exits 1 when S is not 0, or without --update when
// N is not 0; else 0; 2 when a folder is missing.
void RegisterDiffCommand(CLI::App& app, ToolContext& context);

} // namespace Ossel::StoryTool
