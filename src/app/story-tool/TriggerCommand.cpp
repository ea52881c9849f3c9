/*
 * Parses one trigger cell from the command line and prints the result as a single JSON line. The
 * registered callback passes the cell to RunTrigger, which turns each outcome of the parser into
 * its own line, and then sets exit status 0.
 */
#include "TriggerCommand.h"

#include "JsonLines.h"
#include "story/errors/StoryErrors.h"
#include "story/storyboard/Trigger.h"

#include <memory>
#include <string>

namespace Ossel::StoryTool {

namespace {

void RunTrigger(const std::string& cell, std::ostream& out)
{
    using Larkspur::Storyboard::Trigger;
    Larkspur::Storyboard::TriggerPtr trigger;
    try {
        if (!Trigger::TryParse(cell, trigger)) {
            WriteJsonLine(out, {{"ok", false}});
            return;
        }
    } catch (const Larkspur::StoryError& error) {
        WriteJsonLine(out, {{"ok", false}, {"error", error.what()}});
        return;
    }
    // A cell can parse and still leave the pointer null; that prints as JSON null.
    nlohmann::json canonical =
        trigger ? nlohmann::json(Larkspur::Storyboard::CanonicalForm(*trigger)) : nlohmann::json();
    WriteJsonLine(out, {{"ok", true}, {"trigger", std::move(canonical)}});
}

} // namespace

void RegisterTriggerCommand(CLI::App& app, ToolContext& context)
{
    // The option is filled during app.parse, after this function has returned, so the callback
    // shares ownership of the string.
    auto cell = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("trigger", "Parse one trigger cell");
    command->add_option("CELL", *cell, "trigger cell")->required();
    command->callback([cell, &context] {
        RunTrigger(*cell, context.Out);
        context.ExitCode = 0;
    });
}

} // namespace Ossel::StoryTool
