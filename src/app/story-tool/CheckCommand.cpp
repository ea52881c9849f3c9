#include "CheckCommand.h"

#include "JsonLines.h"
#include "story/storyboard/PlotScriptCheck.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/PlotScriptSource.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Ossel::StoryTool {

namespace {

int RunCheck(const std::string& directory, std::ostream& out)
{
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        WriteJsonLine(out, {{"error", "Plot-script folder not found: " + directory}});
        return 2;
    }
    const Larkspur::Storyboard::DirectoryPlotScriptSource source(directory);
    const auto loaded = Larkspur::Storyboard::PlotScriptLoader::Load(source);
    const auto report = Larkspur::Storyboard::CheckPlotScripts(loaded);
    for (const auto& problem : report.Problems) {
        WriteJsonLine(out, {{"chapter", problem.Chapter}, {"error", problem.Error}});
    }
    WriteJsonLine(out, {{"chapters", report.Chapters}, {"problems", report.Problems.size()}});
    return report.Problems.empty() ? 0 : 1;
}

} // namespace

void RegisterCheckCommand(CLI::App& app, ToolContext& context)
{
    auto directory = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("check", "Check every table of one plot-script folder");
    command->add_option("DIR", *directory, "plot-script folder")->required();
    command->callback([directory, &context] { context.ExitCode = RunCheck(*directory, context.Out); });
}

} // namespace Ossel::StoryTool
