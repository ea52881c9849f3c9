// The authors' commands on an arbitrary plot-script folder: the input is cut at NUL bytes
// into two chapter files, a reply file and the five tables. Loading, the check, the story
// map (whole, a part, its DOT text), the reachability search (bounded in states) and the
// saves a second version strands must end without a crash or an exception, and the map
// must hold together: every way joins two of its chapters, and its DOT text quotes every
// author's text whole.
#include "story/graph/StoryGraph.h"
#include "story/graph/StoryGraphDot.h"
#include "story/reach/StorySearch.h"
#include "story/storyboard/PlotScriptCheck.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/SaveCompatibility.h"
#include "story/utility/DebugLog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace Larkspur::Storyboard;

class FuzzFolder : public PlotScriptSource {
public:
    explicit FuzzFolder(std::map<std::string, std::string> files) : m_Files(std::move(files)) {}
    bool IsDirectory(const std::string&) const override { return true; }
    std::vector<std::string> ListCsv(const std::string& folder) const override
    {
        std::vector<std::string> names;
        const std::string prefix = folder.empty() ? "" : folder + "/";
        for (const auto& [path, bytes] : m_Files) {
            if (path.compare(0, prefix.size(), prefix) == 0 && path.find('/', prefix.size()) == std::string::npos) {
                names.push_back(path.substr(prefix.size()));
            }
        }
        return names;
    }
    bool TryRead(const std::string& path, std::string& bytes, std::string& error) const override
    {
        const auto found = m_Files.find(path);
        if (found == m_Files.end()) {
            error = "missing " + path;
            return false;
        }
        bytes = found->second;
        return true;
    }

private:
    std::map<std::string, std::string> m_Files;
};

void CheckGraph(const Larkspur::Graph::StoryGraph& graph)
{
    std::set<std::string> ids;
    for (const auto& chapter : graph.Chapters) {
        ids.insert(chapter.Id);
    }
    for (const auto& way : graph.Ways) {
        if (ids.count(way.From) == 0 || ids.count(way.To) == 0) {
            std::abort();
        }
    }
    const std::string dot = Larkspur::Graph::ToDot(graph);
    if (dot.rfind("digraph story {\n", 0) != 0 || dot.size() < 2 || dot.compare(dot.size() - 2, 2, "}\n") != 0) {
        std::abort();
    }
    // No author's text ends a DOT string early or spans a line: every line closes the
    // strings it opens.
    bool inString = false;
    for (std::size_t i = 0; i < dot.size(); ++i) {
        if (inString && dot[i] == '\\') {
            ++i;
        } else if (dot[i] == '"') {
            inString = !inString;
        } else if (dot[i] == '\n' && inString) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto quiet = Corvel::Utility::DebugLog::SetSink([](auto, std::string_view) {});
    (void)quiet;
    static const char* const kFiles[] = {
        "Day1.csv",
        "Day2.csv",
        "PlayerResponse/Response1.csv",
        PlotScriptLoader::DECISION_FILE,
        PlotScriptLoader::FLAG_FILE,
        PlotScriptLoader::INTIMACY_FILE,
        PlotScriptLoader::INTIMACY_TRIGGER_FILE,
        PlotScriptLoader::CUTSCENE_FILE,
    };
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> files;
    std::size_t start = 0;
    for (const char* file : kFiles) {
        if (start > input.size()) {
            break;
        }
        const std::size_t end = std::min(input.find('\0', start), input.size());
        files[file] = std::string(input.substr(start, end - start));
        start = end + 1;
    }

    const auto loaded = PlotScriptLoader::Load(FuzzFolder(files));
    const auto report = CheckPlotScripts(loaded, CheckOptions{{"1", "2"}});
    if (report.Chapters != static_cast<int>(loaded.Tables.Chapters->ChapterIds().size())) {
        std::abort();
    }

    CheckGraph(Larkspur::Graph::BuildStoryGraph(loaded));
    Larkspur::Graph::GraphOptions part;
    part.From = "1";
    part.Depth = 2;
    CheckGraph(Larkspur::Graph::BuildStoryGraph(loaded, part));

    Larkspur::Reach::SearchOptions search;
    search.MaxStates = 2000;
    const auto ways = Larkspur::Reach::FindWays(loaded.Tables, search);
    for (const auto& runs : {ways.ChapterRuns, ways.EndingRuns, ways.PictureRuns}) {
        for (const auto& [id, run] : runs) {
            if (run >= ways.Runs.size()) {
                std::abort();
            }
        }
    }

    // The second version drops the second day.
    files.erase("Day2.csv");
    const auto update = PlotScriptLoader::Load(FuzzFolder(files));
    (void)FindStrandedSaves(loaded.Tables, update.Tables);
    return 0;
}
