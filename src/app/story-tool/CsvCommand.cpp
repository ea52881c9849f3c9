/*
 * Adds the csv subcommand, which shows how the story's own CSV reader splits a file. The column
 * count is checked first, then the table is read and copied cell by cell into one JSON line, so
 * nothing is printed for a file until it has been read whole.
 */
#include "CsvCommand.h"

#include "JsonLines.h"
#include "story/utility/Csv.h"

#include <limits>
#include <memory>
#include <string>

namespace Ossel::StoryTool {

namespace {

struct CsvOptions {
    std::string File;
    int Columns = 0;
};

int RunCsv(const CsvOptions& options, std::ostream& out)
{
    // Only the upper limit is tested here: CLI11 has already refused negative counts while
    // parsing.
    if (options.Columns > Corvel::Utility::Csv::MAX_COLUMNS) {
        WriteJsonLine(out, {{"ok", false},
                            {"error", "COLUMNS " + std::to_string(options.Columns) + " is above the limit of " +
                                          std::to_string(Corvel::Utility::Csv::MAX_COLUMNS) + " columns"}});
        return 2;
    }
    Corvel::Utility::CsvPtr table;
    std::string error;
    if (!Corvel::Utility::Csv::TryReadFromFile(options.File, options.Columns, table, &error)) {
        // An error text means the reader could not do its work, hence exit code 2. A failure
        // without one is a plain answer about the file, so the command prints it and succeeds.
        if (!error.empty()) {
            WriteJsonLine(out, {{"ok", false}, {"error", error}});
            return 2;
        }
        WriteJsonLine(out, {{"ok", false}});
        return 0;
    }
    nlohmann::json rows = nlohmann::json::array();
    for (int row = 0; row < table->NRow(); ++row) {
        nlohmann::json cells = nlohmann::json::array();
        for (int col = 0; col < table->NColumn(); ++col) {
            cells.push_back((*table)(row, col));
        }
        rows.push_back(std::move(cells));
    }
    WriteJsonLine(out, {{"ok", true}, {"rows", std::move(rows)}});
    return 0;
}

} // namespace

void RegisterCsvCommand(CLI::App& app, ToolContext& context)
{
    auto options = std::make_shared<CsvOptions>();
    CLI::App* command = app.add_subcommand("csv", "Parse one CSV file with a column count");
    command->add_option("FILE", options->File, "CSV file")->required();
    command->add_option("COLUMNS", options->Columns, "number of columns")
        ->required()
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    command->callback([options, &context] { context.ExitCode = RunCsv(*options, context.Out); });
}

} // namespace Ossel::StoryTool
