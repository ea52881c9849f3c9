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
#include "story/storyboard/PlotScriptLoader.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include <ostream>
#include <string>
#include <vector>

namespace Ossel::StoryTool {

// Adds `simulate SCENARIO.json` to the tool.
void RegisterSimulateCommand(CLI::App& app, ToolContext& context);

// Runs the command with its arguments (the scenario path) and prints to `out`;
// returns the exit status.
int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out);

// Plays a scenario already read (its "scripts" relative to `baseDir`), as the command does;
// with `tables`, those stand for the folder "scripts" names (loaded once for many runs).
int RunScenario(const nlohmann::json& scenario, const std::filesystem::path& baseDir, std::ostream& out,
                const Larkspur::Storyboard::PlotScriptTables* tables = nullptr);

} // namespace Ossel::StoryTool
