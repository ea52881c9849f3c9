#pragma once

#include "StoryCommand.h"

namespace Ossel::StoryTool {

// `ossel-story check DIR [--strict]`: loads one plot-script folder as the game does and
// prints one {"chapter":..,"error":..} line per problem, one {"chapter":..,"warning":..}
// line per warning and a last {"chapters":N,"problems":M,"warnings":W} line; exits 0
// without problems, 1 with (with --strict also with warnings), 2 when DIR is not a folder.
void RegisterCheckCommand(CLI::App& app, ToolContext& context);

} // namespace Ossel::StoryTool
