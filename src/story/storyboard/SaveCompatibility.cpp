#include "story/storyboard/SaveCompatibility.h"

#include "story/errors/StoryErrors.h"

#include "story/storyboard/Line.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace Larkspur::Storyboard {

namespace {

// How a chapter's branch point looks to a replayed answer.
struct Ending {
    std::string Error;                   // why the chapter does not play, "" when it does
    std::optional<std::size_t> Branches; // set when the chapter ends in a decision
};

// The branch point each chapter's played rows end in, its chapter links followed. A chain
// of links is walked once for all its chapters: flattening every chapter of a long chain
// anew would cost the chain's length squared in lines.
class Endings {
public:
    explicit Endings(const PlotScriptTables& tables) : m_Tables(tables) {}

    const Ending& Of(const std::string& chapterId)
    {
        if (const auto kept = m_Kept.find(chapterId); kept != m_Kept.end()) {
            return kept->second;
        }
        std::vector<std::string> walk;
        std::unordered_set<std::string> onWalk;
        Ending found;
        for (std::string id = chapterId;;) {
            if (const auto kept = m_Kept.find(id); kept != m_Kept.end()) {
                found = kept->second;
                break;
            }
            if (!onWalk.insert(id).second) {
                found.Error = InvalidOperationError("Ring reference between chapters.").what();
                break;
            }
            if (!walk.empty() && !m_Tables.Chapters->Contains(id)) {
                found.Error = "Chapter #" + walk.back() + " links to chapter #" + id + ", which does not exist.";
                break;
            }
            walk.push_back(id);
            std::optional<std::string> link;
            if (ReadOwnRows(id, found, link); !link) {
                break;
            }
            id = *link;
        }
        for (const std::string& id : walk) {
            m_Kept.emplace(id, found);
        }
        return m_Kept.at(chapterId);
    }

private:
    // Reads a chapter's own rows up to its branch point (which fills `ending`) or its link
    // (which sets `link`).
    void ReadOwnRows(const std::string& chapterId, Ending& ending, std::optional<std::string>& link) const
    {
        try {
            const auto rows = m_Tables.Chapters->ChapterRows(chapterId);
            for (int row = 0; row < rows.NRow(); ++row) {
                const Line line = Line::FromRow(rows, row);
                if (!line.Trigger) {
                    continue;
                }
                if (const auto* next = line.Trigger->As<ChapterTrigger>()) {
                    link = next->ChapterId;
                    return;
                }
                if (line.Trigger->IsTerminating()) {
                    if (const auto* decision = line.Trigger->As<DecisionTrigger>()) {
                        ReadDecision(decision->DecisionId, ending);
                    }
                    return;
                }
            }
            ending.Error = KeyNotFoundError("Chapter #" + chapterId + " is not short-circuiting.").what();
        } catch (const StoryError& error) {
            ending.Error = error.what();
        }
    }

    // Named as check names it: the engine's lookup message does not say what it looked up.
    void ReadDecision(const std::string& decisionId, Ending& ending) const
    {
        const std::string what = "Decision #" + decisionId;
        if (!m_Tables.Decisions->Contains(decisionId)) {
            ending.Error = what + " has no row in " + PlotScriptLoader::DECISION_FILE + ".";
            return;
        }
        try {
            ending.Branches = m_Tables.Decisions->Shared(decisionId)->Branches.size();
        } catch (const StoryError& error) {
            const std::string message = error.what();
            ending.Error = message.rfind("Decision #", 0) == 0 ? message : what + ": " + message;
        }
    }

    const PlotScriptTables& m_Tables;
    std::unordered_map<std::string, Ending> m_Kept;
};

std::string Branches(std::size_t count) { return std::to_string(count) + (count == 1 ? " branch" : " branches"); }

} // namespace

std::vector<StrandedSave> FindStrandedSaves(const PlotScriptTables& before, const PlotScriptTables& after)
{
    std::vector<StrandedSave> stranded;
    Endings oldEndings(before);
    Endings newEndings(after);
    for (const std::string& chapterId : before.Chapters->ChapterIds()) {
        const std::string chapter = "Chapter #" + chapterId;
        if (!after.Chapters->Contains(chapterId)) {
            stranded.push_back({chapterId, chapter + " is gone: a save that entered it cannot be restored."});
            continue;
        }
        const Ending& was = oldEndings.Of(chapterId);
        if (!was.Error.empty()) {
            continue;
        }
        const Ending& now = newEndings.Of(chapterId);
        if (!now.Error.empty()) {
            const bool stop = now.Error.back() == '.';
            stranded.push_back({chapterId, chapter + " no longer plays: " + now.Error + (stop ? "" : ".") +
                                               " A save that entered it cannot be restored."});
        } else if (was.Branches && !now.Branches) {
            stranded.push_back(
                {chapterId, chapter + " no longer ends in a decision: a save that answered it cannot be restored."});
        } else if (was.Branches && *was.Branches != *now.Branches) {
            stranded.push_back({chapterId, "The decision of chapter #" + chapterId + " has " + Branches(*now.Branches) +
                                               " instead of " + std::to_string(*was.Branches) +
                                               ": a save that answered it replays another answer."});
        }
    }
    return stranded;
}

} // namespace Larkspur::Storyboard
