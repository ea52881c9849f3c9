#pragma once

#include "StoryCommand.h"

namespace Ossel::StoryTool {

// `ossel-story reach DIR [--verify] [--max-states N]`: for every chapter, ending, picture
// and achievement of one plot-script folder, the answers (a `simulate` answer list) of a
// play-through that reaches it, found by the story engine itself; an achievement that
// needs several play-throughs gets a list of them. Prints one JSON line per chapter,
// ending, picture and achievement, one {"error":..} line per thing that cannot be
// reached or per run the simulator disagrees with (--verify replays every run through
// `simulate`), and a last summary line. Exits 0 when everything is reachable (and
// confirmed), 1 when not, 2 when DIR is not a folder or does not load.
void RegisterReachCommand(CLI::App& app, ToolContext& context);

} // namespace Ossel::StoryTool
