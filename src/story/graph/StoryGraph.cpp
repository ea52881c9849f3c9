/*
 * Turns loaded story tables into a graph of chapters and ways without playing anything. Builder
 * first reads each chapter's rows until a trigger closes it, noting pictures, cutscenes, an ending
 * or outgoing ways; then it adds placeholder nodes for targets that have no chapter, marks what
 * the entrance reaches and, on request, cuts out the part that starts at one chapter. Ways name
 * chapters by id, and m_Index turns ids into positions in the chapter list. That index matches the
 * list until KeepPart replaces it, so the cut has to be the last step.
 */
#include "story/graph/StoryGraph.h"

#include "story/errors/StoryErrors.h"
#include "story/storyboard/Line.h"
#include "story/utility/AsciiText.h"

#include <cstdint>
#include <deque>
#include <set>
#include <unordered_map>

namespace Larkspur::Graph {

using Corvel::Utility::AsciiText;
using namespace Larkspur::Storyboard;

namespace {

// At most `length` characters of `text` on one line: white space runs become one space,
// and a cut text ends in an ellipsis. Counts UTF-8 code points, so no character is split.
std::string Short(const std::string& text, std::size_t length)
{
    // The pending space is counted together with the character after it. With length 5, "ab  cdef"
    // gives "ab cd" and then the ellipsis, which comes on top of the 5; with length 3, "ab c"
    // stops at "ab" plus the ellipsis, since the space and the c would need two places.
    std::string out;
    std::size_t characters = 0;
    bool space = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (AsciiText::IsWhiteSpace(static_cast<char>(byte))) {
            // White space before the first character sets nothing, and a space still pending at
            // the end is never written, so both ends come out trimmed.
            space = !out.empty();
            continue;
        }
        // UTF-8 continuation bytes have the form 10xxxxxx; they follow their first byte into the
        // output uncounted.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter) {
            if (characters + (space ? 1 : 0) >= length) {
                return out + "\u2026";
            }
            if (space) {
                out.push_back(' ');
                ++characters;
                space = false;
            }
            ++characters;
        }
        out.push_back(static_cast<char>(byte));
    }
    return out;
}

class Builder {
public:
    Builder(const PlotScriptLoadResult& loaded, const GraphOptions& options)
        : m_Tables(loaded.Tables), m_Files(loaded.ChapterFiles), m_Options(options)
    {
    }

    StoryGraph Build()
    {
        for (const std::string& id : m_Tables.Chapters->ChapterIds()) {
            m_Index.emplace(id, m_Graph.Chapters.size());
            m_Graph.Chapters.push_back(Read(id));
        }
        // Gives every target a node, since Onwards looks both ends of a way up with at(), which
        // throws on an unknown id. emplace fails for an id already present, so several ways to one
        // missing chapter share one node.
        for (const Way& way : m_Graph.Ways) {
            if (m_Index.emplace(way.To, m_Graph.Chapters.size()).second) {
                ChapterNode missing;
                missing.Id = way.To;
                missing.Missing = true;
                m_Graph.Chapters.push_back(std::move(missing));
            }
        }
        // Marked on the whole map, so a chapter kept in a part still tells whether the entrance
        // reaches it, even when the entrance itself is cut away.
        MarkReachable();
        if (m_Options.From) {
            KeepPart(*m_Options.From, m_Options.Depth);
        }
        return std::move(m_Graph);
    }

private:
    ChapterNode Read(const std::string& id)
    {
        ChapterNode node;
        node.Id = id;
        const int file = m_Tables.Chapters->MappingOf(id).CsvIndex;
        node.File = file >= 0 && static_cast<std::size_t>(file) < m_Files.size() ? m_Files[file] : "";
        // A StoryError ends the reading but keeps what earlier rows gave, so a broken chapter
        // still shows its opening and pictures.
        try {
            const auto rows = m_Tables.Chapters->ChapterRows(id);
            for (int row = 0; row < rows.NRow(); ++row) {
                const Line line = Line::FromRow(rows, row);
                if (node.Opening.empty() && !AsciiText::IsBlank(line.Text)) {
                    node.Opening = Short(line.Text, m_Options.LabelLength);
                }
                if (!line.Trigger) {
                    continue;
                }
                if (Follow(node, *line.Trigger)) {
                    return node;
                }
            }
            // Reached when no row closed the chapter. The error is built for its text and not
            // thrown.
            node.Error = KeyNotFoundError("Chapter #" + id + " is not short-circuiting.").what();
        } catch (const StoryError& error) {
            node.Error = error.what();
        }
        return node;
    }

    // Notes what the trigger shows or where it leads; true when the chapter's played rows
    // end with it.
    bool Follow(ChapterNode& node, const Trigger& trigger)
    {
        switch (trigger.Kind()) {
        case Trigger::TriggerKind::CG:
            node.Pictures.push_back(trigger.As<CGTrigger>()->CGId);
            return false;
        case Trigger::TriggerKind::Cutscene:
            node.Cutscenes.push_back(trigger.As<CutsceneTrigger>()->CutsceneId);
            return false;
        case Trigger::TriggerKind::Chapter:
            Add(node.Id, trigger.As<ChapterTrigger>()->ChapterId, WayKind::Link, "");
            return true;
        case Trigger::TriggerKind::Ending:
            node.Ending = trigger.As<EndingTrigger>()->EndingId;
            return true;
        case Trigger::TriggerKind::Decision:
            AddDecision(node.Id, trigger.As<DecisionTrigger>()->DecisionId);
            return true;
        case Trigger::TriggerKind::StateCheck:
            AddFlagCheck(node.Id, *trigger.As<StateCheckTrigger>());
            return true;
        case Trigger::TriggerKind::IntimacyCheck:
            AddIntimacyCheck(node.Id, trigger.As<IntimacyCheckTrigger>()->IntimacyCheckID);
            return true;
        case Trigger::TriggerKind::Bgm:
        case Trigger::TriggerKind::Control:
        case Trigger::TriggerKind::SpecialEvent:
        case Trigger::TriggerKind::Flag:
            return false;
        }
        return false;
    }

    // Read from the table's cells, so that a decision whose replies are broken still shows
    // where it leads.
    void AddDecision(const std::string& from, const std::string& decisionId)
    {
        const DecisionMap& decisions = *m_Tables.Decisions;
        // An unknown id adds no ways; the chapter then simply ends here on the map.
        if (!decisions.Contains(decisionId)) {
            return;
        }
        const auto& csv = decisions.Csv();
        const int row = decisions.RowOf(decisionId);
        const std::pair<int, int> branches[] = {
            {DecisionMap::COL_BRANCH_CHAPTER_ID_0, DecisionMap::COL_BRANCH_TEXT_0},
            {DecisionMap::COL_BRANCH_CHAPTER_ID_1, DecisionMap::COL_BRANCH_TEXT_1},
        };
        for (const auto& [chapterColumn, textColumn] : branches) {
            const std::string& target = csv.Get(row, chapterColumn);
            if (!AsciiText::IsBlank(target)) {
                Add(from, target, WayKind::Branch, Short(csv.Get(row, textColumn), m_Options.LabelLength));
            }
        }
        const std::string& fallback = csv.Get(row, DecisionMap::COL_DEFAULT_CHAPTER_ID);
        if (!AsciiText::IsBlank(fallback)) {
            Add(from, fallback, WayKind::Default, "default");
        }
    }

    void AddFlagCheck(const std::string& from, const StateCheckTrigger& check)
    {
        if (!m_Tables.Flags->Contains(check.StateCheckId)) {
            return;
        }
        const Flag row = (*m_Tables.Flags)[check.StateCheckId];
        const std::string flag = "flag " + check.FlagId;
        const std::string value = std::to_string(check.Value);
        if (row.SatisfiedChapterID == row.UnsatisfiedChapterID) {
            Add(from, row.SatisfiedChapterID, WayKind::FlagCheck, "");
            return;
        }
        // The limit itself does not satisfy the check: with value 2, a flag at 2 takes the second
        // way and a flag at 3 the first.
        Add(from, row.SatisfiedChapterID, WayKind::FlagCheck, flag + " > " + value);
        Add(from, row.UnsatisfiedChapterID, WayKind::FlagCheck, flag + " \u2264 " + value);
    }

    void AddIntimacyCheck(const std::string& from, const std::string& intimacyId)
    {
        if (!m_Tables.Intimacies->Contains(intimacyId)) {
            return;
        }
        const Intimacy row = (*m_Tables.Intimacies)[intimacyId];
        // A tie falls to Sillo's chapter, as the second label says.
        Add(from, row.BrannocChapter, WayKind::IntimacyCheck, "Brannoc > Sillo");
        Add(from, row.SilloChapter, WayKind::IntimacyCheck, "Brannoc \u2264 Sillo");
    }

    void Add(const std::string& from, const std::string& to, WayKind kind, std::string label)
    {
        m_Graph.Ways.push_back({from, to, kind, std::move(label)});
    }

    // Chapter index -> the indexes its ways lead to.
    std::vector<std::vector<std::size_t>> Onwards() const
    {
        std::vector<std::vector<std::size_t>> onwards(m_Graph.Chapters.size());
        for (const Way& way : m_Graph.Ways) {
            onwards[m_Index.at(way.From)].push_back(m_Index.at(way.To));
        }
        return onwards;
    }

    // Breadth-first distances from `start` (SIZE_MAX for chapters it never reaches).
    std::vector<std::size_t> Distances(std::size_t start) const
    {
        // Every way counts as one step and the queue is first in, first out, so the first distance
        // written for a chapter is its shortest and is not revised. This also ends the walk on
        // rings.
        const auto onwards = Onwards();
        std::vector<std::size_t> distance(m_Graph.Chapters.size(), SIZE_MAX);
        std::deque<std::size_t> queue{start};
        distance[start] = 0;
        while (!queue.empty()) {
            const std::size_t at = queue.front();
            queue.pop_front();
            for (const std::size_t next : onwards[at]) {
                if (distance[next] == SIZE_MAX) {
                    distance[next] = distance[at] + 1;
                    queue.push_back(next);
                }
            }
        }
        return distance;
    }

    void MarkReachable()
    {
        const auto entrance = m_Index.find(m_Options.Entrance);
        // With an unknown entrance the distances stay at SIZE_MAX and every chapter is marked
        // unreachable.
        std::vector<std::size_t> distance(m_Graph.Chapters.size(), SIZE_MAX);
        if (entrance != m_Index.end()) {
            distance = Distances(entrance->second);
        }
        for (std::size_t i = 0; i < m_Graph.Chapters.size(); ++i) {
            m_Graph.Chapters[i].Reachable = distance[i] != SIZE_MAX;
        }
    }

    void KeepPart(const std::string& from, std::size_t depth)
    {
        const auto start = m_Index.find(from);
        if (start == m_Index.end() || m_Graph.Chapters[start->second].Missing) {
            m_Graph = {};
            return;
        }
        const auto distance = Distances(start->second);
        std::vector<bool> kept(m_Graph.Chapters.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            // Depth 1 keeps the start, at distance 0, and the targets of its own ways, at distance
            // 1.
            kept[i] = distance[i] <= depth;
        }
        StoryGraph part;
        // Runs before the chapters are moved out below: Truncated is set on the old list and
        // travels with the node into the part.
        for (const Way& way : m_Graph.Ways) {
            const std::size_t a = m_Index.at(way.From);
            if (!kept[a]) {
                continue;
            }
            if (kept[m_Index.at(way.To)]) {
                part.Ways.push_back(way);
            } else {
                m_Graph.Chapters[a].Truncated = true;
            }
        }
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (kept[i]) {
                part.Chapters.push_back(std::move(m_Graph.Chapters[i]));
            }
        }
        m_Graph = std::move(part);
    }

    // References into the caller's data: a builder must not outlive the load result or the
    // options.
    const PlotScriptTables& m_Tables;
    const std::vector<std::string>& m_Files;
    const GraphOptions& m_Options;
    StoryGraph m_Graph;
    // Id to position in m_Graph.Chapters, placeholders for missing targets included.
    std::unordered_map<std::string, std::size_t> m_Index;
};

} // namespace

StoryGraph BuildStoryGraph(const PlotScriptLoadResult& loaded, const GraphOptions& options)
{
    return Builder(loaded, options).Build();
}

} // namespace Larkspur::Graph
