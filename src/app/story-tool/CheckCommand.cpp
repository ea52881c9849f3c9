/*
 * Adds the check subcommand, which runs the table checks on one plot-script folder. CLI11 fills a
 * shared argument struct while it parses, then calls back into RunCheck, whose return value
 * becomes the tool's exit code. RunCheck loads the folder, hands the result to the checker
 * together with the pictures the achievements use, and writes what comes back.
 */
#include "CheckCommand.h"

#include "JsonLines.h"
#include "achievements/AchievementRules.h"
#include "story/storyboard/PlotScriptCheck.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/PlotScriptSource.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Ossel::StoryTool {

namespace {

struct CheckArguments {
    std::string Directory;
    bool Strict = false;
};

int RunCheck(const CheckArguments& arguments, std::ostream& out)
{
    // With the error_code overload a path that cannot be examined counts as no folder instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(arguments.Directory, error)) {
        WriteJsonLine(out, {{"error", "Plot-script folder not found: " + arguments.Directory}});
        return 2;
    }
    const Larkspur::Storyboard::DirectoryPlotScriptSource source(arguments.Directory);
    const auto loaded = Larkspur::Storyboard::PlotScriptLoader::Load(source);
    Larkspur::Storyboard::CheckOptions options;
    // The rules give pictures as numbers and the checker takes ids as text, so 7 is passed as "7".
    for (const int picture : AchievementRules::Pictures()) {
        options.Pictures.push_back(std::to_string(picture));
    }
    const auto report = Larkspur::Storyboard::CheckPlotScripts(loaded, options);
    for (const auto& problem : report.Problems) {
        WriteJsonLine(out, {{"chapter", problem.Chapter}, {"error", problem.Message}});
    }
    for (const auto& warning : report.Warnings) {
        WriteJsonLine(out, {{"chapter", warning.Chapter}, {"warning", warning.Message}});
    }
    WriteJsonLine(
        out,
        {{"chapters", report.Chapters}, {"problems", report.Problems.size()}, {"warnings", report.Warnings.size()}});
    // Two warnings and no problem give 0, or 1 with --strict.
    const bool failed = !report.Problems.empty() || (arguments.Strict && !report.Warnings.empty());
    return failed ? 1 : 0;
}

} // namespace

void RegisterCheckCommand(CLI::App& app, ToolContext& context)
{
    // The callback runs after this function has returned, so the captured shared_ptr keeps the
    // parsed values alive.
    auto arguments = std::make_shared<CheckArguments>();
    CLI::App* command = app.add_subcommand("check", "Check every table of one plot-script folder");
    command->add_option("DIR", arguments->Directory, "plot-script folder")->required();
    command->add_flag("--strict", arguments->Strict, "fail on warnings too");
    command->callback([arguments, &context] { context.ExitCode = RunCheck(*arguments, context.Out); });
}

} // namespace Ossel::StoryTool
