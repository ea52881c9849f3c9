#pragma once
// `ossel-story simulate SCENARIO.json`: plays a story deterministically on a virtual
// game clock and prints every event of the story state and every call the driver makes
// as one JSON line, then the final snapshot. The scenario names the plot-script folder,
// how decisions are answered, how cutscenes are tapped and a list of timed actions
// (restore, language switch, chapter jump, countdown expiry, waiting flag, queries).
//
// Exit status: 0 after a finished run, 2 for a usage or loading error, 3 when the story
// engine raised an error (its message is the last line printed).

#include "StoryCommand.h"

#include <ostream>
#include <string>
#include <vector>

namespace Ossel::StoryTool {

// Adds `simulate SCENARIO.json` to the tool.
void RegisterSimulateCommand(CLI::App& app, ToolContext& context);

// Runs the command with its arguments (the scenario path) and prints to `out`;
// returns the exit status.
int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out);

} // namespace Ossel::StoryTool
