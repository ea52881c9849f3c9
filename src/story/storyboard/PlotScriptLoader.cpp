/*
 * Turns one plot-script folder into the seven story tables. Load drives a Loading helper, which
 * fetches each file through the source, parses it and appends problems to the result being built.
 * The chapter files go into one map and the reply files into another; the tables with a file of
 * their own follow, decisions first, since they are built with the finished replies. Each table
 * pointer is set even when its file failed, so callers can look things up without testing for
 * null.
 */
#include "story/storyboard/PlotScriptLoader.h"

#include "story/errors/StoryErrors.h"
#include "story/utility/AsciiText.h"
#include "story/utility/Csv.h"
#include "story/utility/DebugLog.h"
#include "story/utility/Utf8Text.h"

#include <map>
#include <optional>

namespace Larkspur::Storyboard {

using Corvel::Utility::Csv;
using Corvel::Utility::CsvPtr;
using Corvel::Utility::CsvSlice;
using Corvel::Utility::DebugLog;

namespace {

// An empty folder must add no slash: "/a.csv" would count as an absolute path and replace the root
// of a file-system source instead of extending it.
std::string Join(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : folder + "/" + name;
}

// Carries the source, folder and result through one load. Source and result are held by reference,
// so both must outlive this object.
class Loading {
public:
    Loading(const PlotScriptSource& source, std::string folder, PlotScriptLoadResult& result)
        : m_Source(source), m_Folder(std::move(folder)), m_Result(result)
    {
    }

    // The whole-table view of a folder-relative file, or nothing (the problem is listed).
    std::optional<CsvSlice> Read(const std::string& file, int nColumn)
    {
        std::string bytes;
        std::string error;
        // The source needs the joined path, while problems keep the path relative to the folder.
        if (!m_Source.TryRead(Join(m_Folder, file), bytes, error)) {
            Report(PlotScriptProblem::Kind::ReadFailure, file, error);
            return std::nullopt;
        }
        CsvPtr table;
        std::string reason;
        if (!Csv::TryParse(Corvel::Utility::Utf8Text::FromBytes(bytes), nColumn, table, &reason)) {
            Report(PlotScriptProblem::Kind::ReadFailure, file, "Unable to parse CSV " + file + ": " + reason + ".");
            return std::nullopt;
        }
        return table->Slice();
    }

    // A table built from `file`, or from no rows when the file or the build failed.
    template <class Table, class Build>
    std::shared_ptr<const Table> BuildTable(const std::string& file, int nColumn, Build build)
    {
        const std::optional<CsvSlice> view = Read(file, nColumn);
        if (view) {
            try {
                return build(*view);
            } catch (const StoryError& error) {
                Report(PlotScriptProblem::Kind::ContentError, file, error.what());
            }
        }
        // Reached when the read failed or the first build threw. This call lies outside the try,
        // so `build` must accept a view without rows: an error thrown here would end the whole
        // load.
        return build(CsvSlice{});
    }

    void Report(PlotScriptProblem::Kind kind, const std::string& file, const std::string& message)
    {
        // Read failures name their file already; a table that failed to build does not.
        const bool nameFile = kind == PlotScriptProblem::Kind::ContentError && !file.empty();
        // Only the log line gets the path prefix; the listed problem keeps the bare message, with
        // the file in its own field.
        DebugLog::Write(DebugLog::Level::Error, nameFile ? Join(m_Folder, file) + ": " + message : message);
        m_Result.Problems.push_back({kind, file, message});
    }

private:
    const PlotScriptSource& m_Source;
    std::string m_Folder;
    PlotScriptLoadResult& m_Result;
};

} // namespace

std::string PlotScriptLoader::ResponseKey(const std::string& fileName)
{
    // Cutting at the last dot keeps digits of the extension out of the key. Inner dots vanish but
    // zeros stay: "Reply1.02.csv" gives "102", while "7.csv" and "007.csv" give different keys.
    const std::size_t dot = fileName.rfind('.');
    const std::string stem = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    std::string key;
    for (const char ch : stem) {
        if (Corvel::Utility::AsciiText::IsDigit(ch)) {
            key.push_back(ch);
        }
    }
    return key;
}

PlotScriptLoadResult PlotScriptLoader::Load(const PlotScriptSource& source, const std::string& folder)
{
    PlotScriptLoadResult result;
    Loading loading(source, folder, result);
    PlotScriptTables& tables = result.Tables;

    std::vector<CsvSlice> chapterFiles;
    for (const std::string& name : source.ListCsv(folder)) {
        if (auto view = loading.Read(name, ChapterMap::EXPECTED_NCOL)) {
            chapterFiles.push_back(std::move(*view));
            // Grows in step with chapterFiles, so both hold the same files in the same order; a
            // file that failed is in neither.
            result.ChapterFiles.push_back(name);
        }
    }
    try {
        tables.Chapters = std::make_shared<const ChapterMap>(std::move(chapterFiles));
    } catch (const StoryError& error) {
        // The map spans all chapter files, so the fault is listed without a file name and costs
        // every chapter, not just those of one file.
        loading.Report(PlotScriptProblem::Kind::ContentError, "", error.what());
        tables.Chapters = std::make_shared<const ChapterMap>(std::vector<CsvSlice>{});
    }

    std::map<std::string, CsvSlice> replies;
    const std::string responseFolder = Join(folder, RESPONSE_FOLDER);
    if (source.IsDirectory(responseFolder)) {
        for (const std::string& name : source.ListCsv(responseFolder)) {
            const std::string file = Join(RESPONSE_FOLDER, name);
            auto view = loading.Read(file, 6);
            if (!view) {
                continue;
            }
            const std::string key = ResponseKey(name);
            // emplace keeps the first entry. "Reply007.csv" sorts before "Response007.csv", so it
            // owns key "007" and the second file is listed as a duplicate. ReplyFiles is filled
            // only on success and thus names the file whose rows are in use.
            if (!replies.emplace(key, std::move(*view)).second) {
                loading.Report(PlotScriptProblem::Kind::ContentError, file, DuplicateKeyError(key).what());
            } else {
                result.ReplyFiles.emplace(key, file);
            }
        }
    }
    tables.Responses = std::make_shared<const ResponseMap>(std::move(replies));

    // Must come after Responses is set: the builder hands that pointer to the decision map, in the
    // fallback without rows too.
    tables.Decisions =
        loading.BuildTable<DecisionMap>(DECISION_FILE, DecisionMap::EXPECTED_NCOL, [&](const CsvSlice& view) {
            return std::make_shared<const DecisionMap>(view, tables.Responses);
        });
    tables.Flags = loading.BuildTable<FlagMap>(
        FLAG_FILE, FlagMap::EXPECTED_NCOL, [](const CsvSlice& view) { return std::make_shared<const FlagMap>(view); });
    tables.Intimacies =
        loading.BuildTable<IntimacyMap>(INTIMACY_FILE, IntimacyMap::EXPECTED_NCOL,
                                        [](const CsvSlice& view) { return std::make_shared<const IntimacyMap>(view); });
    tables.IntimacyChanges = loading.BuildTable<IntimacyChangeMap>(
        INTIMACY_TRIGGER_FILE, IntimacyChangeMap::EXPECTED_NCOL,
        [](const CsvSlice& view) { return std::make_shared<const IntimacyChangeMap>(view); });
    tables.Cutscenes =
        loading.BuildTable<CutsceneMap>(CUTSCENE_FILE, CutsceneMap::EXPECTED_NCOL,
                                        [](const CsvSlice& view) { return std::make_shared<const CutsceneMap>(view); });
    return result;
}

} // namespace Larkspur::Storyboard
