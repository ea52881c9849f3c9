#include "story/storyboard/SaveCompatibility.h"

#include "story/errors/StoryErrors.h"

#include <optional>

namespace Larkspur::Storyboard {

namespace {

// How a chapter's branch point looks to a replayed answer.
struct Ending {
    std::string Error;                   // the engine's message when the chapter does not play
    std::optional<std::size_t> Branches; // set when the chapter ends in a decision
};

Ending EndingOf(const PlotScriptTables& tables, const std::string& chapterId)
{
    Ending ending;
    try {
        const auto lines = tables.Chapters->Flattened(chapterId);
        if (lines->empty() || !lines->back().Trigger) {
            return ending;
        }
        if (const auto* decision = lines->back().Trigger->As<DecisionTrigger>()) {
            if (!tables.Decisions->Contains(decision->DecisionId)) {
                ending.Error =
                    "Decision #" + decision->DecisionId + " has no row in " + PlotScriptLoader::DECISION_FILE + ".";
                return ending;
            }
            try {
                ending.Branches = tables.Decisions->Shared(decision->DecisionId)->Branches.size();
            } catch (const StoryError& error) {
                // Named as check names it: the engine's lookup message does not say what it looked up.
                const std::string what = "Decision #" + decision->DecisionId;
                const std::string message = error.what();
                ending.Error = message.rfind("Decision #", 0) == 0 ? message : what + ": " + message;
            }
        }
    } catch (const StoryError& error) {
        ending.Error = error.what();
    }
    return ending;
}

std::string Branches(std::size_t count) { return std::to_string(count) + (count == 1 ? " branch" : " branches"); }

} // namespace

std::vector<StrandedSave> FindStrandedSaves(const PlotScriptTables& before, const PlotScriptTables& after)
{
    std::vector<StrandedSave> stranded;
    for (const std::string& chapterId : before.Chapters->ChapterIds()) {
        const std::string chapter = "Chapter #" + chapterId;
        if (!after.Chapters->Contains(chapterId)) {
            stranded.push_back({chapterId, chapter + " is gone: a save that entered it cannot be restored."});
            continue;
        }
        const Ending was = EndingOf(before, chapterId);
        if (!was.Error.empty()) {
            continue;
        }
        const Ending now = EndingOf(after, chapterId);
        if (!now.Error.empty()) {
            const bool stop = !now.Error.empty() && now.Error.back() == '.';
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
