#pragma once

#include "StoryCommand.h"

namespace Ossel::StoryTool {

// `ossel-story check DIR`: loads one plot-script folder as the game does and prints one
// {"chapter":..,"error":..} line per problem and a last {"chapters":N,"problems":M} line;
// exits 0 without problems, 1 with, 2 when DIR is not a folder.
void RegisterCheckCommand(CLI::App& app, ToolContext& context);

} // namespace Ossel::StoryTool
