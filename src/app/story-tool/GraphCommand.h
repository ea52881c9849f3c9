#pragma once

#include "StoryCommand.h"

namespace Ossel::StoryTool {

// `ossel-story graph DIR [--from CHAPTER [--depth N]] [--svg] [-o FILE]`: the story map
// of one plot-script folder as Graphviz DOT, or with --svg as SVG rendered by the
// Graphviz library; on stdout, or into FILE. --from keeps the chapters at most N ways
// (3 unless given) onwards from CHAPTER. A folder with faults is still drawn (its load
// problems go to the log); a missing folder, an unknown CHAPTER, a map too large to lay
// out at once or a file that cannot be written prints {"error":..} on stdout and exits 2.
void RegisterGraphCommand(CLI::App& app, ToolContext& context);

} // namespace Ossel::StoryTool
