// History and prediction queries of UserState: recomputed from the progression and the
// tables on every call, changing nothing.

#include "story/state/UserState.h"

#include "story/storyboard/ChapterMap.h"
#include "story/storyboard/DecisionMap.h"
#include "story/storyboard/FlagMap.h"
#include "story/storyboard/IntimacyChangeMap.h"
#include "story/storyboard/IntimacyMap.h"

#include <algorithm>
#include <limits>
#include <set>

namespace Larkspur {

using Storyboard::CGTrigger;
using Storyboard::DecisionTrigger;
using Storyboard::FlagTrigger;
using Storyboard::IntimacyCheckTrigger;
using Storyboard::Line;
using Storyboard::StateCheckTrigger;

namespace {

// A prediction that keeps finding new states (a loop of defaults that raises a flag it
// never checks) is cut after this many continuations.
constexpr std::size_t MaxPredictedChapters = 10000;

// The first position whose first message index is not below `value` (the first of
// repeated entries).
std::size_t LowerBound(const std::vector<std::int32_t>& index, std::int32_t value)
{
    return static_cast<std::size_t>(std::lower_bound(index.begin(), index.end(), value) - index.begin());
}

// The prediction's lines in the order it walks them. Every line keeps its own entry,
// also when another shares its send time: two messages due at one instant are two
// notifications, and a text-less music line must not take the place of the message
// sent with it. Entries point into the chapters they came from, which the list keeps
// alive, so each line is copied once, into a result of its final size.
class UnsentLineList {
public:
    // Lines put from now on may come from `lines`.
    void Keep(std::shared_ptr<const std::vector<Line>> lines) { m_Chapters.push_back(std::move(lines)); }

    void Put(DateTime time, const Line& line) { m_Lines.emplace_back(time, &line); }

    UnsentLines Take() const
    {
        UnsentLines result;
        result.reserve(m_Lines.size());
        for (const auto& [time, line] : m_Lines) result.emplace_back(time, *line);
        return result;
    }

private:
    std::vector<std::shared_ptr<const std::vector<Line>>> m_Chapters;
    std::vector<std::pair<DateTime, const Line*>> m_Lines;
};

// a + b for non-negative values, held at the largest 32-bit value instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<std::int32_t>::max()));
}

// Where a prediction stands when it moves on to a chapter. Only the two companions'
// scores change during a prediction, so they stand for the whole intimacy map.
struct PredictionPoint {
    std::string Chapter;
    std::vector<std::pair<std::string, std::int32_t>> States;
    std::int32_t Brannoc = 0;
    std::int32_t Sillo = 0;

    auto operator<=>(const PredictionPoint&) const = default;
};

} // namespace

void UserState::_GetProgressMessages(std::size_t position, std::optional<std::int32_t> count,
                                     std::vector<Message>& messages) const
{
    const Progress& progress = *_Progression[position];
    const auto chapter = _Tables.Chapters->Flattened(progress.ChapterId);
    const std::vector<Line>& lines = *chapter;
    const std::int32_t wanted =
        count ? *count : static_cast<std::int32_t>(lines.size()) + (progress.ResponseIndex ? 1 : 0);
    std::int32_t produced = 0;
    DateTime time = progress.InitTime;
    for (const Line& line : lines) {
        if (produced >= wanted) break;
        time += line.WaitBeforeSend;
        Message message;
        message.Type = line.Type;
        message.Time = time;
        message.Text = line.Text;
        message.Speaker = line.Speaker;
        if (line.Trigger)
            if (const auto* cg = line.Trigger->As<CGTrigger>()) message.CGId = cg->CGId;
        messages.push_back(std::move(message));
        ++produced;
    }
    if (produced < wanted && progress.ResponseIndex) {
        const auto* decision = lines.back().Trigger ? lines.back().Trigger->As<DecisionTrigger>() : nullptr;
        if (!decision) return;
        const auto d = _Tables.Decisions->Shared(decision->DecisionId);
        const std::int32_t answer = *progress.ResponseIndex;
        if (answer < 0 || static_cast<std::size_t>(answer) >= d->Branches.size()) return;
        const auto& reply = d->Branches[static_cast<std::size_t>(answer)].Response;
        Message message;
        message.Type = MessageType::AutoSent;
        message.Time = progress.InitTime + reply.Delays.WaitBeforeResponse;
        message.Text = reply.Text();
        messages.push_back(std::move(message));
    }
}

std::vector<Message> UserState::GetMessageRange(std::int32_t& start, std::int32_t& count) const
{
    std::vector<Message> messages;
    if (_ProgressIndex.empty()) return messages;
    start = std::max(start, 0);
    count = std::max(count, 0);

    std::size_t first = LowerBound(_ProgressIndex, start);
    if (first == _ProgressIndex.size() || _ProgressIndex[first] != start) {
        first = first == 0 ? 0 : first - 1;
        const std::int32_t moved = start - _ProgressIndex[first];
        start -= moved;
        count = SaturatingAdd(count, moved);
    }

    const std::int32_t end = SaturatingAdd(start, count);
    std::size_t last = LowerBound(_ProgressIndex, end);
    std::int32_t inLast = 0;
    if (last == _ProgressIndex.size() || _ProgressIndex[last] != end) {
        last = last == 0 ? 0 : last - 1;
        inLast = end - _ProgressIndex[last];
    }

    // A caller asking for "everything" passes a huge count; room beyond the history's
    // messages would only be an allocation that can fail.
    messages.reserve(static_cast<std::size_t>(std::min(count, _MsgCount)));
    for (std::size_t position = first; position < last; ++position)
        _GetProgressMessages(position, std::nullopt, messages);
    if (last < _Progression.size()) _GetProgressMessages(last, inLast, messages);
    return messages;
}

std::int32_t UserState::GetMessageCount(DateTime now) const
{
    TimeSpan elapsed = now - _Progression.back()->InitTime;
    std::int32_t inChapter = 0;
    if (elapsed > _ChapDuration) {
        inChapter = static_cast<std::int32_t>(_LinesInLastChap->size());
    } else {
        for (const Line& line : *_LinesInLastChap) {
            if (elapsed <= TimeSpan::Zero()) break;
            elapsed -= line.WaitBeforeSend;
            ++inChapter;
        }
    }
    return inChapter + _ProgressIndex.back();
}

UnsentLines UserState::GetUnsentLines(DateTime now) const
{
    UnsentLineList result;
    if (_Progression.empty()) return result.Take();
    std::map<std::string, std::int32_t> states = _States;
    std::map<Character, std::int32_t> intimacy = _IntimacyValues;
    std::set<PredictionPoint> seen;

    std::string chapter = _Progression.back()->ChapterId;
    const DateTime base = _Progression.back()->InitTime;
    TimeSpan offset = TimeSpan::Zero();
    for (std::size_t continued = 0; continued <= MaxPredictedChapters; ++continued) {
        const auto lines = _Tables.Chapters->Flattened(chapter);
        result.Keep(lines);
        // The copies already hold the current chapter's effects, applied when it was
        // entered; a chapter walked into after it adds its own once, as entering it will.
        const bool entered = continued == 0;
        if (!entered) {
            const Character riser = (*_Tables.IntimacyChanges)[chapter];
            if (riser == Character::Brannoc || riser == Character::Sillo) intimacy[riser] += 1;
        }
        std::optional<std::string> next;
        for (const Line& line : *lines) {
            offset += line.WaitBeforeSend;
            const DateTime sendTime = base + offset;
            const Storyboard::TriggerPtr& trigger = line.Trigger;
            if (sendTime > now) result.Put(sendTime, line);
            if (!trigger) continue;
            if (const auto* flag = trigger->As<FlagTrigger>()) {
                if (!entered) states[flag->FlagId] += flag->State ? 1 : -1;
            } else if (const auto* decisionTrigger = trigger->As<DecisionTrigger>()) {
                const auto decision = _Tables.Decisions->Shared(decisionTrigger->DecisionId);
                if (!decision->DefaultChapterId) return result.Take();
                offset += decision->WaitTilDefault < LongDefaultThreshold ? decision->WaitTilDefault : LongDefaultWait;
                next = *decision->DefaultChapterId;
                break;
            } else if (const auto* stateCheck = trigger->As<StateCheckTrigger>()) {
                const Storyboard::Flag row = (*_Tables.Flags)[stateCheck->StateCheckId];
                const auto counter = states.find(stateCheck->FlagId);
                const std::int32_t value = counter == states.end() ? 0 : counter->second;
                next = value > stateCheck->Value ? row.SatisfiedChapterID : row.UnsatisfiedChapterID;
                break;
            } else if (const auto* intimacyCheck = trigger->As<IntimacyCheckTrigger>()) {
                const Storyboard::Intimacy row = (*_Tables.Intimacies)[intimacyCheck->IntimacyCheckID];
                next =
                    intimacy[Character::Brannoc] > intimacy[Character::Sillo] ? row.BrannocChapter : row.SilloChapter;
                break;
            }
        }
        if (!next) return result.Take();
        // The same chapter from the same flags and scores would repeat for ever.
        PredictionPoint point{
            *next, {states.begin(), states.end()}, intimacy[Character::Brannoc], intimacy[Character::Sillo]};
        if (!seen.insert(std::move(point)).second) return result.Take();
        chapter = std::move(*next);
    }
    return result.Take();
}

} // namespace Larkspur
