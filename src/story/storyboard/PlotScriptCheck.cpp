#include "story/storyboard/PlotScriptCheck.h"

#include "story/errors/StoryErrors.h"
#include "story/utility/AsciiText.h"

#include <set>

namespace Larkspur::Storyboard {

using Corvel::Utility::AsciiText;

namespace {

constexpr const char* kEntranceChapter = "1";

class Checker {
public:
    Checker(const PlotScriptTables& tables, CheckReport& report) : m_Tables(tables), m_Report(report) {}

    void CheckChapter(const std::string& chapterId)
    {
        try {
            (void)(*m_Tables.Chapters)[chapterId];
        } catch (const StoryError& error) {
            Problem(chapterId, error.what());
        }
        const Corvel::Utility::CsvSlice rows = m_Tables.Chapters->ChapterRows(chapterId);
        for (int row = 0; row < rows.NRow(); ++row) {
            TriggerPtr trigger;
            try {
                if (!Trigger::TryParse(rows.Get(row, ChapterMap::COL_LINE_TRIGGER), trigger)) {
                    continue;
                }
            } catch (const StoryError&) {
                // The flattening above reported it; the rest of the row is still read.
                continue;
            }
            if (!trigger) {
                continue;
            }
            CheckReference(chapterId, *trigger);
            // Rows after a link or a branch point are never played.
            if (trigger->IsTerminating() || trigger->As<ChapterTrigger>()) {
                return;
            }
        }
    }

    void CheckReachability()
    {
        for (const std::string& chapterId : m_Tables.Chapters->ChapterIds()) {
            if (chapterId != kEntranceChapter && m_Reached.count(chapterId) == 0) {
                Problem(chapterId, "Chapter #" + chapterId + " is never reached: no chapter, branch or check leads to it.");
            }
        }
    }

private:
    void CheckReference(const std::string& chapterId, const Trigger& trigger)
    {
        // No default: a new trigger kind has to say here what it refers to.
        switch (trigger.Kind()) {
        case Trigger::TriggerKind::Chapter:
            m_Reached.insert(trigger.As<ChapterTrigger>()->ChapterId);
            break;
        case Trigger::TriggerKind::Decision:
            CheckDecision(chapterId, trigger.As<DecisionTrigger>()->DecisionId);
            break;
        case Trigger::TriggerKind::StateCheck:
            CheckFlag(chapterId, trigger.As<StateCheckTrigger>()->StateCheckId);
            break;
        case Trigger::TriggerKind::IntimacyCheck:
            CheckIntimacy(chapterId, trigger.As<IntimacyCheckTrigger>()->IntimacyCheckID);
            break;
        case Trigger::TriggerKind::Cutscene:
            CheckCutscene(chapterId, trigger.As<CutsceneTrigger>()->CutsceneId);
            break;
        // Endings, music, pictures, flags, controls and special events name
        // nothing another table has to hold.
        case Trigger::TriggerKind::Ending:
        case Trigger::TriggerKind::Bgm:
        case Trigger::TriggerKind::CG:
        case Trigger::TriggerKind::Flag:
        case Trigger::TriggerKind::Control:
        case Trigger::TriggerKind::SpecialEvent:
            break;
        }
    }

    void CheckDecision(const std::string& chapterId, const std::string& decisionId)
    {
        const DecisionMap& decisions = *m_Tables.Decisions;
        if (!decisions.Contains(decisionId)) {
            Problem(chapterId, "Decision #" + decisionId + " has no row in " + PlotScriptLoader::DECISION_FILE + ".");
            return;
        }
        const int row = decisions.RowOf(decisionId);
        const auto& csv = decisions.Csv();
        const bool hasBranch = !AsciiText::IsBlank(csv.Get(row, DecisionMap::COL_BRANCH_CHAPTER_ID_0)) ||
                               !AsciiText::IsBlank(csv.Get(row, DecisionMap::COL_BRANCH_CHAPTER_ID_1));
        if (hasBranch && !m_Tables.Responses->Contains(decisionId)) {
            Problem(chapterId, "Decision #" + decisionId + " has no reply file in " + PlotScriptLoader::RESPONSE_FOLDER + "/.");
        } else {
            try {
                (void)decisions[decisionId];
            } catch (const StoryError& error) {
                Problem(chapterId, error.what());
            }
        }
        const std::string what = "Decision #" + decisionId;
        for (const int column : {DecisionMap::COL_BRANCH_CHAPTER_ID_0, DecisionMap::COL_BRANCH_CHAPTER_ID_1,
                                 DecisionMap::COL_DEFAULT_CHAPTER_ID}) {
            const std::string& target = csv.Get(row, column);
            if (!AsciiText::IsBlank(target)) {
                LeadsTo(chapterId, what, target);
            }
        }
    }

    void CheckFlag(const std::string& chapterId, const std::string& flagId)
    {
        if (!m_Tables.Flags->Contains(flagId)) {
            Problem(chapterId, "Flag check #" + flagId + " has no row in " + PlotScriptLoader::FLAG_FILE + ".");
            return;
        }
        const Flag flag = (*m_Tables.Flags)[flagId];
        LeadsTo(chapterId, "Flag check #" + flagId, flag.SatisfiedChapterID);
        LeadsTo(chapterId, "Flag check #" + flagId, flag.UnsatisfiedChapterID);
    }

    void CheckIntimacy(const std::string& chapterId, const std::string& intimacyId)
    {
        if (!m_Tables.Intimacies->Contains(intimacyId)) {
            Problem(chapterId, "Intimacy check #" + intimacyId + " has no row in " + PlotScriptLoader::INTIMACY_FILE + ".");
            return;
        }
        const Intimacy intimacy = (*m_Tables.Intimacies)[intimacyId];
        LeadsTo(chapterId, "Intimacy check #" + intimacyId, intimacy.BrannocChapter);
        LeadsTo(chapterId, "Intimacy check #" + intimacyId, intimacy.SilloChapter);
    }

    void CheckCutscene(const std::string& chapterId, const std::string& cutsceneId)
    {
        if (!m_Tables.Cutscenes->Contains(cutsceneId)) {
            Problem(chapterId, "Cutscene #" + cutsceneId + " has no row in " + PlotScriptLoader::CUTSCENE_FILE + ".");
            return;
        }
        try {
            (void)(*m_Tables.Cutscenes)[cutsceneId];
        } catch (const StoryError& error) {
            Problem(chapterId, error.what());
        }
    }

    void LeadsTo(const std::string& chapterId, const std::string& what, const std::string& target)
    {
        m_Reached.insert(target);
        if (!m_Tables.Chapters->Contains(target)) {
            Problem(chapterId, what + " leads to chapter #" + target + ", which does not exist.");
        }
    }

    void Problem(const std::string& chapterId, const std::string& message) { m_Report.Problems.push_back({chapterId, message}); }

    const PlotScriptTables& m_Tables;
    CheckReport& m_Report;
    std::set<std::string> m_Reached;
};

} // namespace

CheckReport CheckPlotScripts(const PlotScriptLoadResult& loaded)
{
    CheckReport report;
    for (const PlotScriptProblem& problem : loaded.Problems) {
        // Read failures name their file already; a table that failed to build does not.
        const bool nameFile = problem.ProblemKind == PlotScriptProblem::Kind::ContentError && !problem.File.empty();
        report.Problems.push_back({"", nameFile ? problem.File + ": " + problem.Message : problem.Message});
    }
    const PlotScriptTables& tables = loaded.Tables;
    report.Chapters = static_cast<int>(tables.Chapters->ChapterIds().size());
    Checker checker(tables, report);
    for (const std::string& chapterId : tables.Chapters->ChapterIds()) {
        checker.CheckChapter(chapterId);
    }
    checker.CheckReachability();
    return report;
}

} // namespace Larkspur::Storyboard
