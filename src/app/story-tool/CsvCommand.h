#pragma once

#include "StoryCommand.h"

namespace Ossel::StoryTool {

// `ossel-story csv FILE COLUMNS`: parses FILE as the game does and prints
// {"ok":true,"rows":[[...],...]} or {"ok":false}; an unreadable file prints
// {"ok":false,"error":...} and exits 2.
void RegisterCsvCommand(CLI::App& app, ToolContext& context);

} // namespace Ossel::StoryTool
