/*
 * Explores the story as a graph of states, a chapter plus the counters that still matter there,
 * and turns the finds into concrete playthroughs. The constructor flattens the chapters into facts
 * and computes in m_Live which counter values later checks can tell apart; Explore then searches
 * breadth first from the entrance, with Step producing the moves out of a state. Run follows
 * parent links back from states to build runs for chapters, endings and pictures, while WayTo
 * reads the answers off a single chain. Both call Explore, which appends to m_States, so one
 * Search object serves one call.
 */
#include "story/reach/StorySearch.h"

#include "story/errors/StoryErrors.h"
#include "story/state/StoryRules.h"
#include "story/storyboard/DecisionMap.h"
#include "story/storyboard/FlagMap.h"
#include "story/storyboard/IntimacyMap.h"
#include "story/utility/AsciiText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

namespace Larkspur::Reach {

using Storyboard::Line;
using Storyboard::Trigger;

namespace {

// How a state was entered from its parent.
constexpr std::int32_t kByCheck = -2;   // a flag or intimacy check, or a decision without branches
// Branch answers are indexes from 0 up, so the negative markers cannot clash with them.
constexpr std::int32_t kByDefault = -1; // the default of a decision with branches
// Brannoc's lead among the flags of ComputeLiveFlags; no flag id is empty.
const std::string kLead;
// Changes still ahead when a ring of chapters can repeat them.
constexpr std::int64_t kUnbounded = std::int64_t{1} << 40;

// What a chapter is, once flattened: the same for every state that enters it.
struct ChapterFacts {
    // Set as the last step of ReadFacts. A chapter where reading failed keeps false and then
    // offers no moves, so a way ends there.
    bool Playable = false;
    std::shared_ptr<const std::vector<Line>> Lines;
    std::vector<std::string> Pictures;
    std::optional<std::string> Ending;
    // The branch point: (answer, target chapter id) per way on, in the engine's order.
    std::vector<std::pair<std::int32_t, std::string>> Decisions;
    // Null when the chapter ends in a decision or an ending; Decisions is empty when this is set.
    Storyboard::TriggerPtr Check;
    // What entering the chapter adds to the counters and to Brannoc's lead, from the
    // story rules applied once: both only ever add up.
    std::map<std::string, std::int32_t> FlagChanges;
    std::int32_t DiffChange = 0;
};

// A position in the search. The counters are those held before the chapter's own changes, and Step
// clamps what it passes on to the ranges m_Live gives for that chapter. Parent and Answer tell how
// the state was first found and do not take part in its identity.
struct State {
    std::int32_t Chapter = 0;
    std::int32_t Diff = 0;                                   // Brannoc's score minus Sillo's
    std::vector<std::pair<std::string, std::int32_t>> Flags; // the live ones, by id
    std::int32_t Parent = -1;
    std::int32_t Answer = kByCheck;
};

struct Move {
    std::int32_t Answer;
    std::int32_t Next; // a state index, or -1 for a state the search never made
};

// Number order for ids that are numbers ("9" before "10"), others first in their order.
bool NumberBefore(const std::string& a, const std::string& b)
{
    auto digits = [](const std::string& id) {
        return !id.empty() && std::all_of(id.begin(), id.end(), Corvel::Utility::AsciiText::IsDigit);
    };
    const bool da = digits(a);
    const bool db = digits(b);
    // A name sorts before a number whichever side it is on, and two names count as equal, so a
    // stable sort leaves them in the order they came.
    if (da != db) {
        return db;
    }
    if (!da) {
        return false;
    }
    // Compared as text without leading zeros, so long ids cannot overflow: "007" becomes "7",
    // which is shorter than "10" and so comes first. An id of zeros alone becomes empty and comes
    // before other numbers.
    const std::string_view sa = std::string_view(a).substr(std::min(a.find_first_not_of('0'), a.size()));
    const std::string_view sb = std::string_view(b).substr(std::min(b.find_first_not_of('0'), b.size()));
    return sa.size() != sb.size() ? sa.size() < sb.size() : sa < sb;
}

class Search {
public:
    Search(const Storyboard::PlotScriptTables& tables, const SearchOptions& options)
        : m_Tables(tables), m_Options(options), m_Ids(tables.Chapters->ChapterIds())
    {
        // Filled before the facts are read because ComputeLiveFlags, at the end, resolves branch
        // targets through it.
        for (std::size_t i = 0; i < m_Ids.size(); ++i) {
            m_Index.emplace(m_Ids[i], static_cast<std::int32_t>(i));
        }
        m_Facts.resize(m_Ids.size());
        std::size_t lines = 0;
        for (std::size_t i = 0; i < m_Ids.size(); ++i) {
            ReadFacts(static_cast<std::int32_t>(i));
            lines += m_Facts[i].Lines ? m_Facts[i].Lines->size() : 0;
            // Checked after each chapter, so the total can pass the limit by the last chapter's
            // lines. m_Live stays empty then, which is why Run and WayTo test m_TooLarge before
            // they explore.
            if (lines > m_Options.MaxLines) {
                m_Problems.push_back("The chapters flatten into more than " + std::to_string(m_Options.MaxLines) +
                                     " lines (chapter links splice whole chains in): the search stops here.");
                m_TooLarge = true;
                return;
            }
        }
        ComputeLiveFlags();
    }

    ReachReport Run()
    {
        ReachReport report;
        report.Chapters = m_Ids.size();
        const auto entrance = m_Index.find(m_Options.Entrance);
        if (m_TooLarge) {
            report.Problems = m_Problems;
            return report;
        }
        if (entrance == m_Index.end()) {
            m_Problems.push_back("The entrance chapter #" + m_Options.Entrance + " does not exist.");
            report.Problems = m_Problems;
            return report;
        }
        Explore(entrance->second);
        report.States = m_States.size();

        // Play from the entrance, towards chapters not entered yet, until a run adds none.
        for (;;) {
            // State 0 is the entrance. Each call prefers chapters that earlier runs have not
            // entered; m_Covered only grows and cannot exceed the number of chapters, so the loop
            // ends.
            const std::size_t before = m_Covered.size();
            RunTo(0);
            if (m_Covered.size() == before) {
                break;
            }
        }
        std::vector<std::string> order = m_Ids;
        std::stable_sort(order.begin(), order.end(), NumberBefore);
        for (const std::string& id : order) {
            const std::int32_t chapter = m_Index.at(id);
            const std::int32_t first = m_FirstState[static_cast<std::size_t>(chapter)];
            // Two kinds of chapter are skipped without a message: those a link splices into
            // another chapter, whose lines can play there without a state of their own, and those
            // whose failure ReadFacts has already reported.
            if (first < 0) {
                if (m_Spliced.count(id) == 0 && m_Facts[static_cast<std::size_t>(chapter)].Playable) {
                    m_Problems.push_back("Chapter #" + id + " cannot be reached.");
                }
                continue;
            }
            report.ChapterRuns.emplace_back(id, RunHolding(id).value_or(RunTo(first)));
        }

        std::map<std::string, std::size_t> endings;
        std::map<std::string, std::size_t> pictures;
        for (std::size_t state = 0; state < m_States.size(); ++state) {
            const auto chapter = static_cast<std::size_t>(m_States[state].Chapter);
            // Endings and pictures belong to the chapter, not to the counters, so the first state
            // of a chapter is enough. States are in breadth-first order, so an ending shared by
            // two chapters gets its run from the state found earlier.
            if (m_FirstState[chapter] != static_cast<std::int32_t>(state)) {
                continue;
            }
            const ChapterFacts& facts = m_Facts[chapter];
            if (facts.Ending && endings.count(*facts.Ending) == 0) {
                endings.emplace(*facts.Ending, RunTo(static_cast<std::int32_t>(state)));
            }
            for (const std::string& picture : facts.Pictures) {
                if (pictures.count(picture) == 0) {
                    pictures.emplace(picture, RunTo(static_cast<std::int32_t>(state)));
                }
            }
        }
        std::set<std::string> expectedEndings;
        // Pictures named in the options are expected even when no chapter shows them, so they are
        // reported as out of reach too.
        std::set<std::string> expectedPictures(m_Options.Pictures.begin(), m_Options.Pictures.end());
        for (const ChapterFacts& facts : m_Facts) {
            if (facts.Ending) {
                expectedEndings.insert(*facts.Ending);
            }
            expectedPictures.insert(facts.Pictures.begin(), facts.Pictures.end());
        }
        for (const std::string& ending : Sorted(expectedEndings)) {
            if (endings.count(ending) == 0) {
                m_Problems.push_back("Ending #" + ending + " cannot be reached.");
            }
        }
        for (const std::string& picture : Sorted(expectedPictures)) {
            if (pictures.count(picture) == 0) {
                m_Problems.push_back("Picture #" + picture + " cannot be reached.");
            }
        }
        // The pairs hold indexes into report.Runs, so a run serving several endings or pictures is
        // stored once.
        report.EndingRuns = InNumberOrder(endings);
        report.PictureRuns = InNumberOrder(pictures);
        report.Runs = std::move(m_Runs);
        report.Problems = std::move(m_Problems);
        return report;
    }

    std::optional<std::vector<std::optional<std::int32_t>>> WayTo(const std::string& chapter, std::string& problem)
    {
        const auto entrance = m_Index.find(m_Options.Entrance);
        const auto target = m_Index.find(chapter);
        if (m_TooLarge) {
            // The constructor returns right after noting the size problem, so that message is the
            // last one.
            problem = m_Problems.back();
            return std::nullopt;
        }
        if (entrance == m_Index.end() || target == m_Index.end()) {
            problem = "Chapter #" + (entrance == m_Index.end() ? m_Options.Entrance : chapter) + " does not exist.";
            return std::nullopt;
        }
        // Has to be set before Explore, which stops at the first state in this chapter;
        // breadth-first order makes that a way with the fewest steps.
        m_StopAt = target->second;
        Explore(entrance->second);
        const std::int32_t reached = m_FirstState[static_cast<std::size_t>(target->second)];
        if (reached < 0) {
            // rfind from position 0 tests how the message begins. It separates a search cut off by
            // the state limit, where the chapter may still have a way, from a complete search that
            // found none.
            problem = m_Problems.empty() || m_Problems.back().rfind("The search stopped", 0) != 0
                          ? "Chapter #" + chapter + " cannot be reached from chapter #" + m_Options.Entrance + "."
                          : m_Problems.back();
            return std::nullopt;
        }
        std::vector<std::optional<std::int32_t>> answers;
        // Walks from the target back to state 0, which no answer entered. A way that passes a
        // check, then branch 1, then a default yields branch 1 and an empty answer, since checks
        // ask the player nothing; the reversal below restores playing order.
        for (std::int32_t s = reached; s > 0; s = m_States[static_cast<std::size_t>(s)].Parent) {
            const std::int32_t answer = m_States[static_cast<std::size_t>(s)].Answer;
            if (answer != kByCheck) {
                answers.push_back(answer == kByDefault ? std::nullopt : std::optional<std::int32_t>(answer));
            }
        }
        std::reverse(answers.begin(), answers.end());
        return answers;
    }

private:
    static std::vector<std::string> Sorted(const std::set<std::string>& ids)
    {
        // The set orders ids as text, with "10" before "9", hence the second sort.
        std::vector<std::string> sorted(ids.begin(), ids.end());
        std::stable_sort(sorted.begin(), sorted.end(), NumberBefore);
        return sorted;
    }

    static std::vector<std::pair<std::string, std::size_t>>
    InNumberOrder(const std::map<std::string, std::size_t>& runs)
    {
        std::vector<std::pair<std::string, std::size_t>> sorted(runs.begin(), runs.end());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return NumberBefore(a.first, b.first); });
        return sorted;
    }

    void ReadFacts(std::int32_t chapter)
    {
        const std::string& id = m_Ids[static_cast<std::size_t>(chapter)];
        ChapterFacts& facts = m_Facts[static_cast<std::size_t>(chapter)];
        // Every link of the chapter's rows, played or not, as the report leaves such chapters out.
        const Corvel::Utility::CsvSlice rows = m_Tables.Chapters->ChapterRows(id);
        for (int row = 0; row < rows.NRow(); ++row) {
            Storyboard::TriggerPtr trigger;
            // Caught per row, so a malformed trigger does not hide the links in later rows.
            try {
                if (Trigger::TryParse(rows.Get(row, Storyboard::ChapterMap::COL_LINE_TRIGGER), trigger) && trigger) {
                    if (const auto* link = trigger->As<Storyboard::ChapterTrigger>()) {
                        m_Spliced.insert(link->ChapterId);
                    }
                }
            } catch (const StoryError&) {
                // The chapter cannot be played: said below, when it is flattened.
            }
        }
        try {
            facts.Lines = m_Tables.Chapters->Flattened(id);
            for (const Line& line : *facts.Lines) {
                if (line.Trigger) {
                    if (const auto* cg = line.Trigger->As<Storyboard::CGTrigger>()) {
                        facts.Pictures.push_back(cg->CGId);
                    }
                }
            }
            std::map<std::string, bool> pictures;
            for (const Line& line : *facts.Lines) {
                StoryRules::ApplyLineEffect(line, facts.FlagChanges, pictures);
            }
            // Starting both scores at 0 leaves the bare increments: 2 for Brannoc and 1 for Sillo
            // make a change of 1. The lead is enough because the check compares the two scores.
            std::map<Character, std::int32_t> intimacies{{Character::Brannoc, 0}, {Character::Sillo, 0}};
            StoryRules::ApplyIntimacyIncrement(*m_Tables.IntimacyChanges, id, intimacies);
            facts.DiffChange = intimacies[Character::Brannoc] - intimacies[Character::Sillo];
            // Relies on the flattened list ending in a line with a trigger, the chapter's branch
            // point.
            const Trigger& end = *facts.Lines->back().Trigger;
            if (const auto* decision = end.As<Storyboard::DecisionTrigger>()) {
                const auto built = m_Tables.Decisions->Shared(decision->DecisionId);
                const bool branches = !built->Branches.empty();
                for (std::size_t i = 0; i < built->Branches.size(); ++i) {
                    facts.Decisions.emplace_back(static_cast<std::int32_t>(i), built->Branches[i].ChapterId);
                }
                if (built->DefaultChapterId) {
                    // With branches on offer, letting the wait run out is the player's choice and
                    // is recorded as an answer; without branches nothing is asked, so the step is
                    // marked like a check.
                    facts.Decisions.emplace_back(branches ? kByDefault : kByCheck, *built->DefaultChapterId);
                }
            } else if (const auto* ending = end.As<Storyboard::EndingTrigger>()) {
                facts.Ending = ending->EndingId;
            } else {
                facts.Check = facts.Lines->back().Trigger;
                // The rows a check selects from must exist before any state reaches it.
                (void)StoryRules::CheckTarget(m_Tables, *facts.Check, {}, {});
            }
            facts.Playable = true;
        } catch (const StoryError& error) {
            m_Problems.push_back("Chapter #" + id + " cannot be played: " + error.what());
        }
    }

    // The chapters a branch point can lead to, whatever the counters hold.
    std::vector<std::int32_t> Successors(const ChapterFacts& facts) const
    {
        std::vector<std::string> targets;
        for (const auto& [answer, target] : facts.Decisions) {
            targets.push_back(target);
        }
        // A check chapter has no decisions, so its two outcomes replace an empty list. Both are
        // listed regardless of the counters, whereas Step follows just the one that holds. Targets
        // that are no known chapter drop out below.
        if (const auto* flag = facts.Check ? facts.Check->As<Storyboard::StateCheckTrigger>() : nullptr) {
            const Storyboard::Flag row = (*m_Tables.Flags)[flag->StateCheckId];
            targets = {row.SatisfiedChapterID, row.UnsatisfiedChapterID};
        } else if (const auto* love = facts.Check ? facts.Check->As<Storyboard::IntimacyCheckTrigger>() : nullptr) {
            const Storyboard::Intimacy row = (*m_Tables.Intimacies)[love->IntimacyCheckID];
            targets = {row.BrannocChapter, row.SilloChapter};
        }
        std::vector<std::int32_t> successors;
        for (const std::string& target : targets) {
            if (const auto found = m_Index.find(target); found != m_Index.end()) {
                successors.push_back(found->second);
            }
        }
        return successors;
    }

    // Per chapter, what of the counters the story ahead can still tell apart: for each flag
    // that a check at the chapter or after it reads, the range of values those checks can
    // distinguish, and the same for Brannoc's lead when an intimacy check lies ahead. A
    // flag no check ahead reads cannot change where the story goes, and a value so high
    // (or low) that no change still ahead can bring it across a threshold read ahead acts
    // like every value beyond it; states that differ only there are one state. Without
    // this, every flag of an early branch multiplies the rest of the search.
    void ComputeLiveFlags()
    {
        const std::size_t count = m_Ids.size();
        std::vector<std::vector<std::int32_t>> successors(count);
        std::vector<std::vector<std::int32_t>> predecessors(count);
        // (lowest, highest) threshold read at a chapter or after it, per flag; "" for the lead
        std::vector<std::map<std::string, std::pair<std::int32_t, std::int32_t>>> reads(count);
        std::vector<std::int32_t> work;
        for (std::size_t i = 0; i < count; ++i) {
            const ChapterFacts& facts = m_Facts[i];
            if (!facts.Playable) {
                continue;
            }
            successors[i] = Successors(facts);
            for (const std::int32_t next : successors[i]) {
                predecessors[static_cast<std::size_t>(next)].push_back(static_cast<std::int32_t>(i));
            }
            // Seeds the backward pass with each check's own threshold; chapters without a check
            // start with an empty entry.
            if (const auto* flag = facts.Check ? facts.Check->As<Storyboard::StateCheckTrigger>() : nullptr) {
                reads[i].emplace(flag->FlagId, std::make_pair(flag->Value, flag->Value));
                work.push_back(static_cast<std::int32_t>(i));
            } else if (facts.Check && facts.Check->As<Storyboard::IntimacyCheckTrigger>()) {
                reads[i].emplace(kLead, std::make_pair(0, 0)); // Brannoc's chapter when his lead is above 0
                work.push_back(static_cast<std::int32_t>(i));
            }
        }
        // Passes the thresholds back to earlier chapters. A chapter is queued again only when a
        // range was added or widened; ranges stay between the lowest and highest thresholds in the
        // story, so the pass ends even on rings.
        while (!work.empty()) {
            const auto chapter = static_cast<std::size_t>(work.back());
            work.pop_back();
            for (const std::int32_t before : predecessors[chapter]) {
                auto& mine = reads[static_cast<std::size_t>(before)];
                bool grew = false;
                for (const auto& [flag, range] : reads[chapter]) {
                    auto [at, added] = mine.emplace(flag, range);
                    if (!added && (range.first < at->second.first || range.second > at->second.second)) {
                        at->second = {std::min(at->second.first, range.first),
                                      std::max(at->second.second, range.second)};
                        // Reuses the flag to mean changed, so a widened range is passed on like a
                        // new one.
                        added = true;
                    }
                    grew = grew || added;
                }
                if (grew) {
                    work.push_back(before);
                }
            }
        }

        // The most a counter can still rise and fall on a way ahead (the chapter's own
        // changes included, as a state holds the counters before it enters its chapter);
        // a ring of chapters that changes one leaves it unbounded.
        using Spans = std::map<std::string, std::pair<std::int64_t, std::int64_t>>;
        std::vector<Spans> own(count);
        for (std::size_t i = 0; i < count; ++i) {
            for (const auto& [flag, change] : m_Facts[i].FlagChanges) {
                // Splits a change into rise and fall: 3 gives (3, 0) and -2 gives (0, 2).
                own[i][flag] = {std::max(change, 0), std::max(-change, 0)};
            }
            const std::int32_t lead = std::abs(m_Facts[i].DiffChange);
            // The lead's change is counted in both directions, which can only widen the range kept
            // for it.
            own[i][kLead] = {lead, lead};
        }
        std::vector<Spans> ahead = own;
        bool settled = false;
        // Each round carries the spans at least one chapter further back. A way without a ring
        // holds at most count chapters, so spans still growing after count + 1 rounds show a ring
        // that keeps changing a counter, and settled stays false.
        for (std::size_t round = 0; round <= count && !settled; ++round) {
            settled = true;
            for (std::size_t i = 0; i < count; ++i) {
                // The largest rise and the largest fall are taken separately for each flag,
                // possibly from different successors: a bound that may be too wide but not too
                // narrow.
                Spans best;
                for (const std::int32_t next : successors[i]) {
                    for (const auto& [flag, span] : ahead[static_cast<std::size_t>(next)]) {
                        auto& b = best[flag];
                        b = {std::max(b.first, span.first), std::max(b.second, span.second)};
                    }
                }
                for (const auto& [flag, span] : best) {
                    const auto mine = own[i].find(flag);
                    const auto base =
                        mine == own[i].end() ? std::make_pair<std::int64_t, std::int64_t>(0, 0) : mine->second;
                    auto& have = ahead[i][flag];
                    const std::pair<std::int64_t, std::int64_t> total{std::min(base.first + span.first, kUnbounded),
                                                                      std::min(base.second + span.second, kUnbounded)};
                    if (total.first > have.first || total.second > have.second) {
                        have = {std::max(have.first, total.first), std::max(have.second, total.second)};
                        settled = false;
                    }
                }
            }
        }

        m_Live.assign(count, {});
        for (std::size_t i = 0; i < count; ++i) {
            for (const auto& [flag, range] : reads[i]) {
                const auto found = ahead[i].find(flag);
                std::pair<std::int64_t, std::int64_t> span{0, 0};
                // Without a settled result no span can be relied on, so all of them count as
                // unbounded.
                if (!settled) {
                    span = {kUnbounded, kUnbounded};
                } else if (found != ahead[i].end()) {
                    span = found->second;
                }
                // Take a threshold of 2 with a rise of 3 and no fall ahead: the range is -1 to 3.
                // A value of -1 can reach 2 at most and still fails the check, as any lower value
                // does; 3 already passes and cannot fall back. The + 1 is there because a check is
                // passed above its threshold, not at it.
                const auto low = static_cast<std::int64_t>(range.first) - span.first;
                const auto high = static_cast<std::int64_t>(range.second) + span.second + 1;
                // An unbounded span puts the ends far outside 32 bits; Narrow then gives the
                // type's own limits, and clamping to them changes nothing.
                m_Live[i].emplace(flag, std::make_pair(Narrow(low), Narrow(high)));
            }
        }
    }

    static std::int32_t Narrow(std::int64_t value)
    {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
    }

    // Two states with equal keys are one state. The zero byte ends the flag id and the value has a
    // fixed width, so neighbouring entries cannot run together. The flags have to be sorted by id,
    // as Step leaves them, or equal states would get different keys.
    static std::string KeyOf(const State& state)
    {
        std::string key(2 * sizeof(std::int32_t), '\0');
        std::memcpy(key.data(), &state.Chapter, sizeof(std::int32_t));
        std::memcpy(key.data() + sizeof(std::int32_t), &state.Diff, sizeof(std::int32_t));
        for (const auto& [flag, value] : state.Flags) {
            key += flag;
            key.push_back('\0');
            key.append(reinterpret_cast<const char*>(&value), sizeof(value));
        }
        return key;
    }

    // Enters the state's chapter (its line effects and intimacy increment, as the story
    // state applies them) and lists where its branch point can lead, as states.
    std::vector<std::pair<std::int32_t, State>> Step(const State& state) const
    {
        const ChapterFacts& facts = m_Facts[static_cast<std::size_t>(state.Chapter)];
        std::vector<std::pair<std::int32_t, State>> moves;
        // No moves mean the way stops here, at an ending or a chapter that does not play.
        if (!facts.Playable || facts.Ending) {
            return moves;
        }
        // The counters after the chapter's lines: the state's, with the chapter's changes added.
        std::vector<std::pair<std::string, std::int32_t>> flags;
        flags.reserve(state.Flags.size() + facts.FlagChanges.size());
        auto own = state.Flags.begin();
        // Merges two lists sorted by id. Flags a 1, c 2 and changes b 1, c 3 give a 1, b 1, c 5; a
        // flag the state does not hold counts from 0.
        for (const auto& [flag, change] : facts.FlagChanges) {
            for (; own != state.Flags.end() && own->first < flag; ++own) {
                flags.push_back(*own);
            }
            const bool held = own != state.Flags.end() && own->first == flag;
            flags.emplace_back(flag, (held ? (own++)->second : 0) + change);
        }
        flags.insert(flags.end(), own, state.Flags.end());
        const std::int32_t diff = state.Diff + facts.DiffChange;
        auto enter = [&](std::int32_t answer, const std::string& target) {
            const auto found = m_Index.find(target);
            if (found == m_Index.end()) {
                return;
            }
            State next;
            next.Chapter = found->second;
            const auto& live = m_Live[static_cast<std::size_t>(next.Chapter)];
            const auto lead = live.find(kLead);
            // The ranges are those of the chapter being entered, so the same counters can shrink
            // to different values at different targets. Without an intimacy check ahead the lead
            // is stored as 0 and stops telling states apart.
            next.Diff = lead == live.end() ? 0 : std::clamp(diff, lead->second.first, lead->second.second);
            if (!live.empty()) {
                for (const auto& [flag, value] : flags) {
                    if (const auto range = live.find(flag); range != live.end()) {
                        next.Flags.emplace_back(flag, std::clamp(value, range->second.first, range->second.second));
                    }
                }
            }
            moves.emplace_back(answer, std::move(next));
        };
        // The check reads the counters after this chapter's changes and before clamping for the
        // target. Sillo's score is passed as 0 because the lead alone decides.
        if (facts.Check) {
            const std::map<std::string, std::int32_t> counters(flags.begin(), flags.end());
            const std::map<Character, std::int32_t> intimacies{{Character::Brannoc, diff}, {Character::Sillo, 0}};
            if (const auto target = StoryRules::CheckTarget(m_Tables, *facts.Check, counters, intimacies)) {
                enter(kByCheck, *target);
            }
        }
        for (const auto& [answer, target] : facts.Decisions) {
            enter(answer, target);
        }
        return moves;
    }

    void Explore(std::int32_t entrance)
    {
        m_FirstState.assign(m_Ids.size(), -1);
        State start;
        start.Chapter = entrance;
        m_Known.emplace(KeyOf(start), 0);
        m_States.push_back(std::move(start));
        bool stopped = false;
        // m_States is also the queue: new states are appended and the loop catches up with them.
        // It uses an index because push_back can move the elements.
        for (std::size_t i = 0; i < m_States.size(); ++i) {
            const auto chapter = static_cast<std::size_t>(m_States[i].Chapter);
            if (m_FirstState[chapter] < 0) {
                m_FirstState[chapter] = static_cast<std::int32_t>(i);
                if (m_States[i].Chapter == m_StopAt) {
                    return;
                }
            }
            for (auto& [answer, next] : Step(m_States[i])) {
                // Leaves just the inner loop: states already stored are still visited, so the
                // first entries of their chapters are recorded, but none are added.
                if (m_States.size() >= m_Options.MaxStates) {
                    stopped = true;
                    break;
                }
                next.Parent = static_cast<std::int32_t>(i);
                next.Answer = answer;
                // The size is the index the new state will get. If the key is known, the earlier
                // state keeps its parent, which lies on a way with no more steps.
                if (m_Known.emplace(KeyOf(next), static_cast<std::int32_t>(m_States.size())).second) {
                    m_States.push_back(std::move(next));
                }
            }
        }
        if (stopped) {
            // WayTo recognises this message by its opening words, so the two texts must change
            // together.
            m_Problems.push_back("The search stopped after " + std::to_string(m_Options.MaxStates) +
                                 " story states; what it did not visit is not in the report.");
        }
    }

    std::vector<Move> MovesOf(std::int32_t state) const
    {
        std::vector<Move> moves;
        // The moves are worked out anew, as Explore stores one parent per state and not all the
        // ways out of it; a state that the limit kept out is not in m_Known and gives -1.
        for (const auto& [answer, next] : Step(m_States[static_cast<std::size_t>(state)])) {
            const auto found = m_Known.find(KeyOf(next));
            moves.push_back({answer, found == m_Known.end() ? -1 : found->second});
        }
        return moves;
    }

    // The first run kept that enters the chapter.
    std::optional<std::size_t> RunHolding(const std::string& chapter) const
    {
        for (std::size_t i = 0; i < m_Runs.size(); ++i) {
            const auto& chapters = m_Runs[i].Chapters;
            if (std::find(chapters.begin(), chapters.end(), chapter) != chapters.end()) {
                return i;
            }
        }
        return std::nullopt;
    }

    // Reaches a state the shortest way, then plays on to an ending, preferring chapters
    // no run has entered yet; the run is kept (once per answer list).
    std::size_t RunTo(std::int32_t target)
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> chain; // (state, answer that entered it)
        // Starts at the target and ends with the entrance, whose Parent is -1.
        for (std::int32_t s = target; s >= 0; s = m_States[static_cast<std::size_t>(s)].Parent) {
            chain.emplace_back(s, m_States[static_cast<std::size_t>(s)].Answer);
        }
        std::reverse(chain.begin(), chain.end());
        // A ring of chapters the player can go round for ever ends the run after as many
        // steps as there are states.
        for (std::size_t steps = 0; steps <= m_States.size(); ++steps) {
            const State& last = m_States[static_cast<std::size_t>(chain.back().first)];
            if (m_Facts[static_cast<std::size_t>(last.Chapter)].Ending) {
                break;
            }
            std::vector<Move> options = MovesOf(chain.back().first);
            options.erase(std::remove_if(options.begin(), options.end(), [](const Move& m) { return m.Next < 0; }),
                          options.end());
            if (options.empty()) {
                break;
            }
            // Takes the first option in an uncovered chapter, otherwise the first option in the
            // engine's order. m_Covered is updated when the run is complete, so this looks at
            // earlier runs alone.
            const auto fresh = std::find_if(options.begin(), options.end(), [&](const Move& m) {
                const auto chapter = m_States[static_cast<std::size_t>(m.Next)].Chapter;
                return m_Covered.count(m_Ids[static_cast<std::size_t>(chapter)]) == 0;
            });
            const Move chosen = fresh != options.end() ? *fresh : options.front();
            chain.emplace_back(chosen.Next, chosen.Answer);
        }
        Reach::Run run;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const auto chapter = static_cast<std::size_t>(m_States[static_cast<std::size_t>(chain[i].first)].Chapter);
            if (i > 0 && chain[i].second != kByCheck) {
                run.Answers.push_back(chain[i].second == kByDefault ? std::nullopt
                                                                    : std::optional<std::int32_t>(chain[i].second));
            }
            run.Chapters.push_back(m_Ids[chapter]);
            const ChapterFacts& facts = m_Facts[chapter];
            run.Pictures.insert(run.Pictures.end(), facts.Pictures.begin(), facts.Pictures.end());
            // Overwritten at each chapter; the last one decides, and it is the only one that can
            // be an ending because endings have no moves.
            run.Ending = facts.Ending;
        }
        m_Covered.insert(run.Chapters.begin(), run.Chapters.end());
        // Branch 0, a default and branch 2 make the key "0,n,2,".
        std::string key;
        for (const auto& answer : run.Answers) {
            key += answer ? std::to_string(*answer) + "," : std::string("n,");
        }
        const auto [kept, added] = m_RunIndex.emplace(key, m_Runs.size());
        if (added) {
            m_Runs.push_back(std::move(run));
        } else {
            // Replaced in place, so indexes handed out for this answer list earlier stay valid.
            m_Runs[kept->second] = std::move(run);
        }
        return kept->second;
    }

    // Tables and options are held by reference and must outlive the search.
    const Storyboard::PlotScriptTables& m_Tables;
    const SearchOptions& m_Options;
    const std::vector<std::string>& m_Ids;
    std::unordered_map<std::string, std::int32_t> m_Index;
    std::vector<ChapterFacts> m_Facts;
    std::set<std::string> m_Spliced;
    bool m_TooLarge = false;
    // per chapter: flag (kLead for Brannoc's lead) -> the values the story ahead tells apart
    std::vector<std::map<std::string, std::pair<std::int32_t, std::int32_t>>> m_Live;
    // Parent, m_Known and m_FirstState refer to states by index, so entries are appended and not
    // removed or reordered.
    std::vector<State> m_States;
    std::unordered_map<std::string, std::int32_t> m_Known;
    std::vector<std::int32_t> m_FirstState;
    std::vector<Reach::Run> m_Runs;
    std::unordered_map<std::string, std::size_t> m_RunIndex;
    std::set<std::string> m_Covered;
    std::vector<std::string> m_Problems;
    std::int32_t m_StopAt = -1; // the chapter whose first entry ends the search
};

} // namespace

ReachReport FindWays(const Storyboard::PlotScriptTables& tables, const SearchOptions& options)
{
    return Search(tables, options).Run();
}

std::optional<std::vector<std::optional<std::int32_t>>> ShortestWay(const Storyboard::PlotScriptTables& tables,
                                                                    const SearchOptions& options,
                                                                    const std::string& chapter, std::string& problem)
{
    return Search(tables, options).WayTo(chapter, problem);
}

} // namespace Larkspur::Reach
