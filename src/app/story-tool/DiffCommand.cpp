/*
 * Compares two plot-script folders and then looks for saves that the second can no longer restore.
 * RunDiff checks both paths, takes the cell-level differences from StructureCompare and loads both
 * folders into tables. Without --update the differences are printed as they come; with it
 * WriteChanges condenses them and the chapter tables into a list of changes. Both ways go on to
 * the stranded-save search, and the two counts decide the exit code.
 */
#include "DiffCommand.h"

#include "JsonLines.h"
#include "StructureCompare.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/PlotScriptSource.h"
#include "story/storyboard/SaveCompatibility.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Ossel::StoryTool {

namespace {

using Larkspur::Storyboard::PlotScriptLoader;
using Larkspur::Storyboard::PlotScriptTables;

struct DiffArguments {
    std::string Before;
    std::string After;
    bool Update = false;
};

// Compares the cells of one chapter by their place within the chapter. WriteChanges calls it only
// for an id that both tables contain.
bool SameRows(const PlotScriptTables& before, const PlotScriptTables& after, const std::string& chapterId)
{
    const auto a = before.Chapters->ChapterRows(chapterId);
    const auto b = after.Chapters->ChapterRows(chapterId);
    // The sizes must agree before the cells are read, because the loops below use the first
    // table's bounds for both.
    if (a.NRow() != b.NRow() || a.NColumn() != b.NColumn()) {
        return false;
    }
    for (int row = 0; row < a.NRow(); ++row) {
        for (int col = 0; col < a.NColumn(); ++col) {
            if (a.Get(row, col) != b.Get(row, col)) {
                return false;
            }
        }
    }
    return true;
}

// The release notes of an update: chapters by id (wherever their rows moved), the other
// tables by file.
std::size_t WriteChanges(const PlotScriptTables& before, const PlotScriptTables& after,
                         const std::vector<StructureCompare::Difference>& differences, std::ostream& out)
{
    std::size_t changes = 0;
    // With chapters 1, 2, 3 before and 1, 3, 4 after, where 3 was edited, this loop writes 2 as
    // removed and 3 as changed, the next one writes 4 as added, and the count is 3.
    for (const std::string& id : before.Chapters->ChapterIds()) {
        if (!after.Chapters->Contains(id)) {
            WriteJsonLine(out, {{"chapter", id}, {"change", "removed"}});
            ++changes;
        } else if (!SameRows(before, after, id)) {
            WriteJsonLine(out, {{"chapter", id}, {"change", "changed"}});
            ++changes;
        }
    }
    for (const std::string& id : after.Chapters->ChapterIds()) {
        if (!before.Chapters->Contains(id)) {
            WriteJsonLine(out, {{"chapter", id}, {"change", "added"}});
            ++changes;
        }
    }
    std::set<std::string> files;
    for (const auto& difference : differences) {
        // Only file names with a slash are taken from the differences. The set lets a file through
        // once, so forty changed cells in one file make one line and add one to the count.
        if (difference.File.find('/') != std::string::npos && files.insert(difference.File).second) {
            WriteJsonLine(out, {{"file", difference.File}, {"change", "changed"}});
            ++changes;
        }
    }
    return changes;
}

int RunDiff(const DiffArguments& arguments, std::ostream& out)
{
    for (const std::string* folder : {&arguments.Before, &arguments.After}) {
        std::error_code error;
        if (!std::filesystem::is_directory(*folder, error)) {
            WriteJsonLine(out, {{"error", "Plot-script folder not found: " + *folder}});
            return 2;
        }
    }
    const auto differences = StructureCompare::Compare(arguments.Before, arguments.After);
    const auto before = PlotScriptLoader::Load(Larkspur::Storyboard::DirectoryPlotScriptSource(arguments.Before));
    const auto after = PlotScriptLoader::Load(Larkspur::Storyboard::DirectoryPlotScriptSource(arguments.After));

    std::size_t counted = 0;
    // What is counted depends on the mode: lines of the change list with --update, single
    // structural differences without it.
    if (arguments.Update) {
        counted = WriteChanges(before.Tables, after.Tables, differences, out);
    } else {
        for (const auto& difference : differences) {
            WriteJsonLine(out, {{"file", difference.File},
                                {"row", difference.Row},
                                {"column", difference.Column},
                                {"difference", difference.Message}});
        }
        counted = differences.size();
    }
    // Tables go in the order before, after: the saves belong to the first folder and are tried
    // against the second.
    const auto stranded = Larkspur::Storyboard::FindStrandedSaves(before.Tables, after.Tables);
    for (const auto& save : stranded) {
        WriteJsonLine(out, {{"chapter", save.Chapter}, {"stranded", save.Reason}});
    }
    WriteJsonLine(out, {{"differences", counted}, {"stranded", stranded.size()}});
    // An update with 12 changes and no stranded save exits 0, while 12 differences without
    // --update exit 1. A stranded save fails either way.
    const bool failed = !stranded.empty() || (!arguments.Update && counted != 0);
    return failed ? 1 : 0;
}

} // namespace

void RegisterDiffCommand(CLI::App& app, ToolContext& context)
{
    auto arguments = std::make_shared<DiffArguments>();
    CLI::App* command =
        app.add_subcommand("diff", "Compare the structure of two plot-script folders and the saves they share");
    command->add_option("DIR_A", arguments->Before, "the reference folder (English, or the previous release)")
        ->required();
    command->add_option("DIR_B", arguments->After, "the folder compared with it (a translation, or the update)")
        ->required();
    command->add_flag("--update", arguments->Update,
                      "DIR_B is a new release: list what changed, fail only on stranded saves");
    command->callback([arguments, &context] { context.ExitCode = RunDiff(*arguments, context.Out); });
}

} // namespace Ossel::StoryTool
