#include "story/storyboard/PlotScriptCheck.h"

#include "story/errors/StoryErrors.h"
#include "story/utility/AsciiText.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Larkspur::Storyboard {

using Corvel::Utility::AsciiText;

namespace {

constexpr const char* kEntranceChapter = "1";

class Checker {
public:
    Checker(const PlotScriptTables& tables, CheckReport& report) : m_Tables(tables), m_Report(report) {}

    void CheckChapter(const std::string& chapterId)
    {
        const Outline& outline = OutlineOf(chapterId);
        if (outline.Open) {
            Problem(chapterId, KeyNotFoundError("Chapter #" + chapterId + " is not short-circuiting.").what());
        } else if (outline.Error) {
            Problem(chapterId, *outline.Error);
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
                Problem(chapterId,
                        "Chapter #" + chapterId + " is never reached: no chapter, branch or check leads to it.");
            }
        }
    }

    // Chapters whose branch point enters the next one at the instant they are entered, in a
    // ring: the story would enter them again and again without the clock moving. In skip
    // mode the typing times stand for the waits, so a ring without typing times hangs too.
    void CheckInstantRings()
    {
        std::set<std::vector<std::string>> reported;
        ReportRings(false, "without a wait", reported);
        ReportRings(true, "without a typing time (in skip mode)", reported);
    }

private:
    // What flattening a chapter gives, without keeping its lines: a chain of many thousand
    // linked chapters is summed once, in linear time, instead of flattened from each of them.
    struct Outline {
        std::optional<std::string> Error; // the error flattening raises
        bool Open = false;                // the lines end without a branch point
        TimeSpan Waits;                   // sum of the waits before send
        TimeSpan Typing;                  // sum of the typing times
        TriggerPtr End;                   // the branch point
    };

    // A chapter's own rows up to its link or branch point.
    struct Segment {
        Outline Own;
        std::optional<std::string> Link;
    };

    Segment ReadSegment(const std::string& chapterId) const
    {
        Segment segment;
        try {
            const Corvel::Utility::CsvSlice rows = m_Tables.Chapters->ChapterRows(chapterId);
            for (int row = 0; row < rows.NRow(); ++row) {
                const Line line = Line::FromRow(rows, row);
                segment.Own.Waits += line.WaitBeforeSend;
                segment.Own.Typing += line.WaitTyping;
                if (line.Trigger && line.Trigger->IsTerminating()) {
                    segment.Own.End = line.Trigger;
                    return segment;
                }
                if (const auto* link = line.Trigger ? line.Trigger->As<ChapterTrigger>() : nullptr) {
                    segment.Link = link->ChapterId;
                    return segment;
                }
            }
            segment.Own.Open = true;
        } catch (const StoryError& error) {
            segment.Own.Error = error.what();
        }
        return segment;
    }

    // Walks the chain of links from `chapterId` up to a chapter already outlined, a branch
    // point, an error or a ring, then outlines every chapter of the walk back to front.
    const Outline& OutlineOf(const std::string& chapterId)
    {
        if (const auto kept = m_Outlines.find(chapterId); kept != m_Outlines.end()) {
            return kept->second;
        }
        std::vector<std::string> walk;
        std::vector<Segment> segments;
        std::unordered_set<std::string> onWalk;
        Outline next;
        for (std::string id = chapterId;;) {
            if (const auto kept = m_Outlines.find(id); kept != m_Outlines.end()) {
                next = kept->second;
                break;
            }
            if (!onWalk.insert(id).second) {
                next.Error = InvalidOperationError("Ring reference between chapters.").what();
                break;
            }
            walk.push_back(id);
            segments.push_back(ReadSegment(id));
            if (!segments.back().Link) {
                break;
            }
            id = *segments.back().Link;
        }
        for (std::size_t i = walk.size(); i-- > 0;) {
            Outline outline = segments[i].Own;
            if (segments[i].Link) {
                const TimeSpan waits = outline.Waits + next.Waits;
                const TimeSpan typing = outline.Typing + next.Typing;
                outline = next;
                outline.Waits = waits;
                outline.Typing = typing;
            }
            next = m_Outlines.insert_or_assign(walk[i], std::move(outline)).first->second;
        }
        return m_Outlines.at(chapterId);
    }

    // The chapters a branch point enters at the instant it is reached.
    std::vector<std::string> InstantSuccessors(const Trigger& end) const
    {
        if (const auto* check = end.As<StateCheckTrigger>()) {
            if (m_Tables.Flags->Contains(check->StateCheckId)) {
                const Flag flag = (*m_Tables.Flags)[check->StateCheckId];
                return {flag.SatisfiedChapterID, flag.UnsatisfiedChapterID};
            }
        } else if (const auto* intimacy = end.As<IntimacyCheckTrigger>()) {
            if (m_Tables.Intimacies->Contains(intimacy->IntimacyCheckID)) {
                const Intimacy row = (*m_Tables.Intimacies)[intimacy->IntimacyCheckID];
                return {row.BrannocChapter, row.SilloChapter};
            }
        } else if (const auto* decision = end.As<DecisionTrigger>()) {
            try {
                const auto built = m_Tables.Decisions->Shared(decision->DecisionId);
                if (built->DefaultChapterId && built->WaitBeforePromt == TimeSpan::Zero() &&
                    built->WaitTilDefault == TimeSpan::Zero()) {
                    return {*built->DefaultChapterId};
                }
            } catch (const StoryError&) {
                // Reported with the chapter that refers to it.
            }
        }
        return {};
    }

    // Strongly connected parts (Tarjan, iterative: a chain of many thousand chapters must
    // not exhaust the stack) of the graph of chapters that take no time, joined by the
    // branch points that enter the next chapter at once.
    void ReportRings(bool skipMode, const std::string& how, std::set<std::vector<std::string>>& reported)
    {
        const std::vector<std::string>& ids = m_Tables.Chapters->ChapterIds();
        std::unordered_map<std::string, std::size_t> indexOf;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            indexOf.emplace(ids[i], i);
        }
        std::vector<std::vector<std::size_t>> edges(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const Outline& outline = OutlineOf(ids[i]);
            if (outline.Error || outline.Open || !outline.End ||
                (skipMode ? outline.Typing : outline.Waits) != TimeSpan::Zero()) {
                continue;
            }
            for (const std::string& target : InstantSuccessors(*outline.End)) {
                if (const auto found = indexOf.find(target); found != indexOf.end()) {
                    edges[i].push_back(found->second);
                }
            }
        }
        constexpr std::size_t kUnseen = SIZE_MAX;
        std::vector<std::size_t> order(ids.size(), kUnseen);
        std::vector<std::size_t> low(ids.size(), 0);
        std::vector<bool> onStack(ids.size(), false);
        std::vector<std::size_t> stack;
        std::size_t counter = 0;
        for (std::size_t root = 0; root < ids.size(); ++root) {
            if (order[root] != kUnseen) {
                continue;
            }
            std::vector<std::pair<std::size_t, std::size_t>> calls{{root, 0}};
            while (!calls.empty()) {
                auto& [node, edge] = calls.back();
                if (edge == 0) {
                    order[node] = low[node] = counter++;
                    stack.push_back(node);
                    onStack[node] = true;
                }
                if (edge < edges[node].size()) {
                    const std::size_t target = edges[node][edge++];
                    if (order[target] == kUnseen) {
                        calls.emplace_back(target, 0);
                    } else if (onStack[target]) {
                        low[node] = std::min(low[node], order[target]);
                    }
                    continue;
                }
                const std::size_t done = node;
                calls.pop_back();
                if (!calls.empty()) {
                    low[calls.back().first] = std::min(low[calls.back().first], low[done]);
                }
                if (low[done] != order[done]) {
                    continue;
                }
                std::vector<std::size_t> part;
                std::size_t member = kUnseen;
                do {
                    member = stack.back();
                    stack.pop_back();
                    onStack[member] = false;
                    part.push_back(member);
                } while (member != done);
                const bool selfLoop = std::find(edges[done].begin(), edges[done].end(), done) != edges[done].end();
                if (part.size() > 1 || selfLoop) {
                    ReportRing(part, ids, how, reported);
                }
            }
        }
    }

    void ReportRing(std::vector<std::size_t> part, const std::vector<std::string>& ids, const std::string& how,
                    std::set<std::vector<std::string>>& reported)
    {
        std::sort(part.begin(), part.end());
        std::vector<std::string> names;
        for (const std::size_t i : part) {
            names.push_back(ids[i]);
        }
        if (!reported.insert(names).second) {
            return;
        }
        std::string message;
        if (names.size() == 1) {
            message = "Chapter #" + names[0] + " re-enters itself at one instant " + how + ".";
        } else {
            message = "Chapters";
            for (std::size_t i = 0; i < names.size(); ++i) {
                message += (i == 0 ? " #" : i + 1 == names.size() ? " and #" : ", #") + names[i];
            }
            message += " re-enter each other at one instant " + how + ".";
        }
        Problem(names[0], message);
    }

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
            Problem(chapterId,
                    "Decision #" + decisionId + " has no reply file in " + PlotScriptLoader::RESPONSE_FOLDER + "/.");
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
            Problem(chapterId,
                    "Intimacy check #" + intimacyId + " has no row in " + PlotScriptLoader::INTIMACY_FILE + ".");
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

    void Problem(const std::string& chapterId, const std::string& message)
    {
        m_Report.Problems.push_back({chapterId, message});
    }

    const PlotScriptTables& m_Tables;
    CheckReport& m_Report;
    std::set<std::string> m_Reached;
    std::unordered_map<std::string, Outline> m_Outlines;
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
    checker.CheckInstantRings();
    return report;
}

} // namespace Larkspur::Storyboard
