// ossel-story: the story engine without window, sound or wall clock, for authors checking
// their plot scripts and for deterministic replays. Output is JSON lines on stdout.

#include "CheckCommand.h"
#include "CsvCommand.h"
#include "DiffCommand.h"
#include "GraphCommand.h"
#include "ReachCommand.h"
#include "SimulateCommand.h"
#include "StoryCommand.h"
#include "TriggerCommand.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

namespace {

using Ossel::StoryTool::CommandRegistrar;

// One line per subcommand.
constexpr CommandRegistrar kCommands[] = {
    Ossel::StoryTool::RegisterCsvCommand,   Ossel::StoryTool::RegisterTriggerCommand,
    Ossel::StoryTool::RegisterCheckCommand, Ossel::StoryTool::RegisterSimulateCommand,
    Ossel::StoryTool::RegisterReachCommand, Ossel::StoryTool::RegisterDiffCommand,
    Ossel::StoryTool::RegisterGraphCommand,
};

constexpr int kUsageError = 2;

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"ossel-story: the Ossel story engine on the command line"};
    app.require_subcommand(1);
    Ossel::StoryTool::ToolContext context{std::cout};
    for (const CommandRegistrar registrar : kCommands) {
        registrar(app, context);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : kUsageError;
    } catch (const std::exception& error) {
        std::cerr << "ossel-story: " << error.what() << '\n';
        return kUsageError;
    }
    return context.ExitCode;
}
