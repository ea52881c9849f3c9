#pragma once

#include <CLI/CLI.hpp>

#include <ostream>

namespace Ossel::StoryTool {

// What every subcommand of `ossel-story` shares: where its JSON lines go and the exit
// status it leaves (0 success, 1 problems found, 2 usage or loading error, 3 engine error
// during a simulation).
struct ToolContext {
    std::ostream& Out;
    int ExitCode = 0;
};

// Adds one subcommand to the tool. The subcommand's callback runs the command, writes to
// context.Out and sets context.ExitCode; main lists every registrar once.
using CommandRegistrar = void (*)(CLI::App& app, ToolContext& context);

} // namespace Ossel::StoryTool
