#pragma once

#include "StoryCommand.h"

namespace Ossel::StoryTool {

// `ossel-story trigger CELL`: prints {"ok":true,"trigger":<canonical form or null>},
// {"ok":false} for a parse failure or {"ok":false,"error":...} for a malformed state
// check; exits 0 in every case.
void RegisterTriggerCommand(CLI::App& app, ToolContext& context);

} // namespace Ossel::StoryTool
