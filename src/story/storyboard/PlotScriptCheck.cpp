#include "story/storyboard/PlotScriptCheck.h"

#include "story/errors/StoryErrors.h"
#include "story/utility/AsciiText.h"

#include <algorithm>
#include <cstdint>
#include <map>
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

// An engine message that does not say what it is about ("Specified argument was out of
// the range of valid values.") gets the decision or cutscene it came from in front.
std::string About(const std::string& what, const std::string& message)
{
    const std::string kind = what.substr(0, what.find(' '));
    return message.rfind(kind, 0) == 0 ? message : what + ": " + message;
}

// The tables that failed to load: each is one problem already, and is not looked up again.
struct LeftOut {
    bool Chapters = false; // a chapter file failed, so a missing chapter may be in it
    bool Decisions = false;
    bool Flags = false;
    bool Intimacies = false;
    bool Cutscenes = false;
    std::set<std::string> ReplyKeys;

    explicit LeftOut(const std::vector<PlotScriptProblem>& problems)
    {
        const std::string replyPrefix = std::string(PlotScriptLoader::RESPONSE_FOLDER) + "/";
        for (const PlotScriptProblem& problem : problems) {
            const std::string& file = problem.File;
            if (file == PlotScriptLoader::DECISION_FILE) {
                Decisions = true;
            } else if (file == PlotScriptLoader::FLAG_FILE) {
                Flags = true;
            } else if (file == PlotScriptLoader::INTIMACY_FILE) {
                Intimacies = true;
            } else if (file == PlotScriptLoader::CUTSCENE_FILE) {
                Cutscenes = true;
            } else if (file.rfind(replyPrefix, 0) == 0) {
                ReplyKeys.insert(PlotScriptLoader::ResponseKey(file.substr(replyPrefix.size())));
            } else if (file.find('/') == std::string::npos) {
                Chapters = true;
            }
        }
    }
};

class Checker {
public:
    Checker(const PlotScriptLoadResult& loaded, CheckReport& report)
        : m_Tables(loaded.Tables), m_LeftOut(loaded.Problems), m_Report(report)
    {
    }

    void CheckChapter(const std::string& chapterId)
    {
        const Outline& outline = OutlineOf(chapterId);
        // A fault is the chapter's whose rows hold it, not every chapter linking into it.
        if (outline.Error && outline.ErrorChapter == chapterId) {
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
        // A chapter could be reached through the rows of a table that failed.
        if (m_LeftOut.Chapters || m_LeftOut.Decisions || m_LeftOut.Flags || m_LeftOut.Intimacies) {
            return;
        }
        for (const std::string& chapterId : m_Tables.Chapters->ChapterIds()) {
            if (chapterId != kEntranceChapter && m_Reached.count(chapterId) == 0) {
                Warning(chapterId,
                        "Chapter #" + chapterId + " is never reached: no chapter, branch or check leads to it.");
            }
        }
    }

    void CheckFlagUse()
    {
        for (const auto& [flagId, chapterId] : m_FlagChanged) {
            if (m_FlagChecked.count(flagId) == 0) {
                Warning(chapterId, "Flag #" + flagId + " is changed but no check reads it.");
            }
        }
        for (const auto& [flagId, chapterId] : m_FlagChecked) {
            if (m_FlagChanged.count(flagId) == 0) {
                Warning(chapterId, "Flag #" + flagId + " is checked but no line changes it.");
            }
        }
    }

    // A decision whose reply file exists but is used by no chapter gets one warning, for
    // the decision; a reply file is named only when no decision row has its key.
    void CheckUnused(const PlotScriptLoadResult& loaded, const CheckOptions& options)
    {
        for (const std::string& id : m_Tables.Decisions->Ids()) {
            if (m_UsedDecisions.count(id) == 0) {
                Warning("", "Decision #" + id + " is used by no chapter.");
            }
        }
        if (!m_LeftOut.Decisions) {
            for (const auto& [key, file] : loaded.ReplyFiles) {
                if (!m_Tables.Decisions->Contains(key)) {
                    Warning("", file + " is the reply file of decision #" + key + ", which has no row in " +
                                    PlotScriptLoader::DECISION_FILE + ".");
                }
            }
        }
        for (const std::string& id : m_Tables.Cutscenes->Ids()) {
            if (m_UsedCutscenes.count(id) == 0) {
                Warning("", "Cutscene #" + id + " is used by no chapter.");
            }
        }
        if (options.Pictures.empty()) {
            return;
        }
        for (const std::string& id : options.Pictures) {
            if (m_ShownPictures.count(id) == 0) {
                Warning("", "Picture #" + id + " is shown by no line.");
            }
        }
        const std::set<std::string> known(options.Pictures.begin(), options.Pictures.end());
        for (const auto& [id, chapterId] : m_ShownPictures) {
            if (known.count(id) == 0) {
                Warning(chapterId, "Picture #" + id + " is not one of the game's pictures.");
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
        std::string ErrorChapter;         // the chapter whose own rows hold it ("": none to blame)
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
            segment.Own.Error = KeyNotFoundError("Chapter #" + chapterId + " is not short-circuiting.").what();
        } catch (const StoryError& error) {
            segment.Own.Error = error.what();
        }
        if (segment.Own.Error) {
            segment.Own.ErrorChapter = chapterId;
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
                next.ErrorChapter = id;
                break;
            }
            if (!walk.empty() && !m_Tables.Chapters->Contains(id)) {
                next.Error = "Chapter #" + walk.back() + " links to chapter #" + id + ", which does not exist.";
                // The target may be in a chapter file that failed, which is reported already.
                next.ErrorChapter = m_LeftOut.Chapters ? "" : walk.back();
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
        case Trigger::TriggerKind::StateCheck: {
            const auto* check = trigger.As<StateCheckTrigger>();
            if (!IsPlainJump(*check)) {
                m_FlagChecked.try_emplace(check->FlagId, chapterId);
            }
            CheckFlag(chapterId, check->StateCheckId);
            break;
        }
        case Trigger::TriggerKind::IntimacyCheck:
            CheckIntimacy(chapterId, trigger.As<IntimacyCheckTrigger>()->IntimacyCheckID);
            break;
        case Trigger::TriggerKind::Cutscene:
            CheckCutscene(chapterId, trigger.As<CutsceneTrigger>()->CutsceneId);
            break;
        case Trigger::TriggerKind::CG:
            m_ShownPictures.try_emplace(trigger.As<CGTrigger>()->CGId, chapterId);
            break;
        case Trigger::TriggerKind::Flag:
            m_FlagChanged.try_emplace(trigger.As<FlagTrigger>()->FlagId, chapterId);
            break;
        // Endings, music, controls and special events name nothing another table has to hold.
        case Trigger::TriggerKind::Ending:
        case Trigger::TriggerKind::Bgm:
        case Trigger::TriggerKind::Control:
        case Trigger::TriggerKind::SpecialEvent:
            break;
        }
    }

    void CheckDecision(const std::string& chapterId, const std::string& decisionId)
    {
        m_UsedDecisions.insert(decisionId);
        if (m_LeftOut.Decisions) {
            return;
        }
        const DecisionMap& decisions = *m_Tables.Decisions;
        if (!decisions.Contains(decisionId)) {
            Problem(chapterId, "Decision #" + decisionId + " has no row in " + PlotScriptLoader::DECISION_FILE + ".");
            return;
        }
        const int row = decisions.RowOf(decisionId);
        const auto& csv = decisions.Csv();
        const bool hasBranch = !AsciiText::IsBlank(csv.Get(row, DecisionMap::COL_BRANCH_CHAPTER_ID_0)) ||
                               !AsciiText::IsBlank(csv.Get(row, DecisionMap::COL_BRANCH_CHAPTER_ID_1));
        if (hasBranch && m_LeftOut.ReplyKeys.count(decisionId) != 0) {
            // Its reply file failed to load, which is reported already.
        } else if (hasBranch && !m_Tables.Responses->Contains(decisionId)) {
            Problem(chapterId,
                    "Decision #" + decisionId + " has no reply file in " + PlotScriptLoader::RESPONSE_FOLDER + "/.");
        } else {
            try {
                (void)decisions[decisionId];
            } catch (const StoryError& error) {
                Problem(chapterId, About("Decision #" + decisionId, error.what()));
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

    // A check whose two outcomes are one chapter: authors use it as a jump, and what its
    // flag holds does not matter.
    bool IsPlainJump(const StateCheckTrigger& check) const
    {
        if (!m_Tables.Flags->Contains(check.StateCheckId)) {
            return false;
        }
        const Flag row = (*m_Tables.Flags)[check.StateCheckId];
        return row.SatisfiedChapterID == row.UnsatisfiedChapterID;
    }

    void CheckFlag(const std::string& chapterId, const std::string& flagId)
    {
        if (m_LeftOut.Flags) {
            return;
        }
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
        if (m_LeftOut.Intimacies) {
            return;
        }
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
        m_UsedCutscenes.insert(cutsceneId);
        if (m_LeftOut.Cutscenes) {
            return;
        }
        if (!m_Tables.Cutscenes->Contains(cutsceneId)) {
            Problem(chapterId, "Cutscene #" + cutsceneId + " has no row in " + PlotScriptLoader::CUTSCENE_FILE + ".");
            return;
        }
        try {
            (void)(*m_Tables.Cutscenes)[cutsceneId];
        } catch (const StoryError& error) {
            Problem(chapterId, About("Cutscene #" + cutsceneId, error.what()));
        }
    }

    void LeadsTo(const std::string& chapterId, const std::string& what, const std::string& target)
    {
        m_Reached.insert(target);
        if (!m_LeftOut.Chapters && !m_Tables.Chapters->Contains(target)) {
            Problem(chapterId, what + " leads to chapter #" + target + ", which does not exist.");
        }
    }

    void Problem(const std::string& chapterId, const std::string& message)
    {
        m_Report.Problems.push_back({chapterId, message});
    }

    void Warning(const std::string& chapterId, const std::string& message)
    {
        m_Report.Warnings.push_back({chapterId, message});
    }

    const PlotScriptTables& m_Tables;
    const LeftOut m_LeftOut;
    CheckReport& m_Report;
    std::set<std::string> m_Reached;
    std::set<std::string> m_UsedDecisions;
    std::set<std::string> m_UsedCutscenes;
    // Id -> the first chapter (in file order) that shows, changes or checks it.
    std::map<std::string, std::string> m_ShownPictures;
    std::map<std::string, std::string> m_FlagChanged;
    std::map<std::string, std::string> m_FlagChecked;
    std::unordered_map<std::string, Outline> m_Outlines;
};

} // namespace

CheckReport CheckPlotScripts(const PlotScriptLoadResult& loaded, const CheckOptions& options)
{
    CheckReport report;
    for (const PlotScriptProblem& problem : loaded.Problems) {
        // Read failures name their file already; a table that failed to build does not.
        const bool nameFile = problem.ProblemKind == PlotScriptProblem::Kind::ContentError && !problem.File.empty();
        report.Problems.push_back({"", nameFile ? problem.File + ": " + problem.Message : problem.Message});
    }
    const PlotScriptTables& tables = loaded.Tables;
    report.Chapters = static_cast<int>(tables.Chapters->ChapterIds().size());
    Checker checker(loaded, report);
    for (const std::string& chapterId : tables.Chapters->ChapterIds()) {
        checker.CheckChapter(chapterId);
    }
    checker.CheckInstantRings();
    checker.CheckReachability();
    checker.CheckFlagUse();
    checker.CheckUnused(loaded, options);
    return report;
}

} // namespace Larkspur::Storyboard
