/*
 * Runs a play-through by turning an entered chapter into timed tasks that raise events, and moves
 * on when its closing branch point is answered, defaulted or checked. _PushProgress is the hub:
 * _PushLines schedules the lines and leaves their list and total duration in _LinesInLastChap and
 * _ChapDuration, from which _PushNextDefault schedules what ends the chapter. The tasks for
 * defaults and checks call TryRespond and TryVariableCheck, which enter the next chapter through
 * _PushProgress again. While a chapter is being entered its progress is not yet in _Progression,
 * so the size of that list is its index. _BuildProgress replays a saved history through the same
 * _PushLines.
 */
#include "story/state/UserState.h"

#include "story/state/StoryRules.h"

#include "story/errors/StoryErrors.h"
#include "story/storyboard/ChapterMap.h"
#include "story/storyboard/DecisionMap.h"
#include "story/storyboard/FlagMap.h"
#include "story/storyboard/IntimacyChangeMap.h"
#include "story/storyboard/IntimacyMap.h"
#include "story/utility/AsciiText.h"

#include <stdexcept>

namespace Larkspur {

using Corvel::Utility::AsciiText;
using Corvel::Utility::ChronoTask;
using Corvel::Utility::ChronoTaskPtr;
using Corvel::Utility::ChronoTaskTriggerEventArgs;
using Storyboard::BgmTrigger;
using Storyboard::CGTrigger;
using Storyboard::ControlTrigger;
using Storyboard::CutsceneTrigger;
using Storyboard::DecisionTrigger;
using Storyboard::EndingTrigger;
using Storyboard::IntimacyCheckTrigger;
using Storyboard::Line;
using Storyboard::SpecialEventTrigger;
using Storyboard::StateCheckTrigger;
using Storyboard::Trigger;

namespace {

// The picture id is filled only for a line with a picture trigger; for any other line CGId keeps
// its initial value.
Message MessageFromLine(const Line& line, DateTime time)
{
    Message message;
    message.Type = line.Type;
    message.Time = time;
    message.Text = line.Text;
    message.Speaker = line.Speaker;
    if (line.Trigger)
        if (const auto* cg = line.Trigger->As<CGTrigger>()) message.CGId = cg->CGId;
    return message;
}

// The branch at an answer position; a position the decision does not have is an error
// naming where the answer came from (a saved progress, a caller's answer).
const Storyboard::Branch& BranchAt(const Storyboard::Decision& decision, std::int32_t answer, const char* param,
                                   const std::string& chapterId)
{
    // With three branches the answers 0 to 2 pass, while -1 and 3 throw.
    if (answer < 0 || static_cast<std::size_t>(answer) >= decision.Branches.size())
        throw ArgumentOutOfRangeError(param, "Answer " + std::to_string(answer) +
                                                 " is not a branch of the decision of chapter " + chapterId + ".");
    return decision.Branches[static_cast<std::size_t>(answer)];
}

// One shared empty list, so that _LinesInLastChap can be dereferenced even before a chapter has
// been laid out.
const std::shared_ptr<const std::vector<Line>>& NoLines()
{
    static const auto none = std::make_shared<const std::vector<Line>>();
    return none;
}

} // namespace

// --- Construction and restore ---------------------------------------------------------

UserState::UserState(Tables tables, const std::string& entranceChapterId, DateTime now, bool waitTime)
    : _Tables(std::move(tables)), _Performances(std::make_shared<std::vector<Storyboard::Performance>>()),
      _LinesInLastChap(NoLines()), _WaitTime(waitTime)
{
    // Both scores must be set before the first chapter is entered: _PushProgress may already raise
    // one of them, and a later assignment would wipe that out.
    _IntimacyValues[Character::Brannoc] = 0;
    _IntimacyValues[Character::Sillo] = 0;
    _PushProgress(now, entranceChapterId);
    // The anchor is the same object as the first entry, not a copy, so an answer TryRespond
    // records there shows in both.
    _AnchorProgress = _Progression.front();
}

UserState::UserState(Tables tables, std::shared_ptr<Progress> anchorProgress,
                     const std::vector<std::shared_ptr<Progress>>& progression,
                     const std::map<std::string, std::int32_t>& states, const std::map<std::string, bool>& endings,
                     const std::map<std::string, bool>& cgs, const std::map<Character, std::int32_t>& intimacies,
                     const std::map<std::string, bool>& globalVariables, bool waitTime)
    : _Tables(std::move(tables)), _Performances(std::make_shared<std::vector<Storyboard::Performance>>()),
      _LinesInLastChap(NoLines()), _States(states), _CGs(cgs), _Endings(endings), _IntimacyValues(intimacies),
      _GlobalVariables(globalVariables), _WaitTime(waitTime)
{
    // All checks come before _BuildProgress, which dereferences the entries, reads the last one
    // without testing for an empty list, and schedules tasks as it goes.
    if (!anchorProgress) throw std::invalid_argument("A restored story needs its anchor progress.");
    if (progression.empty()) throw std::invalid_argument("A restored story needs at least one progress.");
    for (const auto& progress : progression)
        if (!progress) throw std::invalid_argument("A restored progression holds an empty entry.");
    _BuildProgress(progression);
    _AnchorProgress = std::move(anchorProgress);
}

UserState::UserState(Tables tables, const UserStateData& data, bool waitTime)
    : UserState(std::move(tables), data.AnchorProgress, data.Progression, data.States, data.Endings, data.CGs,
                data.Intimacies, data.GlobalVariables, waitTime)
{
}

UserStateDataRef UserState::Data()
{
    return UserStateDataRef{_AnchorProgress, _Progression, _States, _Endings, _CGs, _IntimacyValues, _GlobalVariables};
}

void UserState::_BuildProgress(const std::vector<std::shared_ptr<Progress>>& saved)
{
    const std::size_t n = saved.size();
    _Progression.clear();
    _Progression.reserve(n + 4);
    _ProgressIndex.clear();
    _ProgressIndex.reserve(n + 4);
    _Performances = std::make_shared<std::vector<Storyboard::Performance>>();
    _MsgCount = 0;
    // Stops one short of the end, because the last chapter is still running and is entered by
    // _PushProgress below. With a single saved entry the loop does nothing.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const std::shared_ptr<Progress>& progress = saved[k];
        // Taken before the chapter's lines are counted, so it is the index of the chapter's first
        // message. If the first chapter has five messages and an answer, they are 0 to 5 and the
        // second chapter starts at 6.
        _ProgressIndex.push_back(_MsgCount);
        _PushLines(progress->InitTime, progress->ChapterId, _WaitTime, true, false);
        const auto* decision =
            _LinesInLastChap->back().Trigger ? _LinesInLastChap->back().Trigger->As<DecisionTrigger>() : nullptr;
        // A progress left through its default has no ResponseIndex, so it adds no answer message
        // and takes no index.
        if (decision && progress->ResponseIndex) {
            const auto d = _Tables.Decisions->Shared(decision->DecisionId);
            const auto& reply = BranchAt(*d, *progress->ResponseIndex, "ResponseIndex", progress->ChapterId).Response;
            // The answer keeps the message index and chapter it had when first played.
            const std::int32_t messageIndex = _MsgCount++;
            // TryRespond passes the time of the answer on as the start time of the next chapter,
            // so the next entry's InitTime is when this answer was given.
            const DateTime at = saved[k + 1]->InitTime;
            Message message;
            message.Type = MessageType::AutoSent;
            message.Time = at;
            message.Text = reply.Text();
            _ScheduleMessage(at, static_cast<std::int32_t>(k), messageIndex, std::move(message));
        }
        // Appended only after the chapter's tasks are scheduled, since _PushLines takes the list's
        // size as the chapter's position, which must equal k here.
        _Progression.push_back(progress);
    }
    // Makes a new Progress from the saved time and chapter, with no answer recorded; the saved
    // object itself does not join _Progression.
    _PushProgress(saved.back()->InitTime, saved.back()->ChapterId, true);
}

// --- Chapters and lines ---------------------------------------------------------------

template <typename TAction> ChronoTaskPtr UserState::_Schedule(DateTime at, TAction action, bool keepWaiting)
{
    // The order matters: the waiting flag and the handler are in place before Register hands the
    // task over. The returned handle lets the caller unregister the task later.
    auto task = ChronoTask::Create(this, at);
    task->KeepWaiting = keepWaiting;
    // Must be a weak reference. A shared one held by the handler would keep the token alive, the
    // expiry test would never succeed, and the action would use its captured raw state pointer
    // after the state is gone.
    std::weak_ptr<int> alive = _Alive;
    task->AddTrigger([alive, action = std::move(action)](void*, const ChronoTaskTriggerEventArgs& args) {
        if (alive.expired()) return;
        action(args);
    });
    task->Register();
    return task;
}

void UserState::_ScheduleMessage(DateTime at, std::int32_t progressIndex, std::int32_t messageIndex, Message message)
{
    _Schedule(at, [this, progressIndex, messageIndex, message = std::move(message)](const auto& args) {
        MessageReceivedEventArgs e;
        e.Time = args.ExpectedTriggerTime;
        e.ProgressIndex = progressIndex;
        e.MessageIndex = messageIndex;
        e.Message = message;
        MessageReceived.Raise(*this, e);
    });
}

void UserState::_ScheduleTyping(DateTime at)
{
    _Schedule(
        at, [this](const auto& args) { TypingStarted.Raise(*this, TypingStartedEventArgs{args.ExpectedTriggerTime}); });
}

void UserState::_PushProgress(DateTime now, const std::string& chapterId, bool reentering)
{
    // Has to precede _PushLines, which advances _MsgCount: the entry is the index the chapter's
    // first message will get.
    _ProgressIndex.push_back(_MsgCount);
    _ChapDuration = TimeSpan::Zero();
    _LinesInLastChap = NoLines();
    // Rebuilding is false even on re-entry, so the current chapter gets its cutscene and typing
    // tasks again; only the line effects are held back.
    _PushLines(now, chapterId, _WaitTime, false, !reentering);
    // Depends on the duration and lines that _PushLines has just stored, so the two calls cannot
    // be swapped.
    _PushNextDefault(now);

    ChapterChangedEventArgs e;
    e.Time = now;
    // Handlers run before the entry is appended and before the intimacy increment, but after the
    // line effects. For the third chapter they get index 2 while Progression() still holds two
    // entries.
    e.ProgressIndex = static_cast<std::int32_t>(_Progression.size());
    e.ChapterId = chapterId;
    ChapterChanged.Raise(*this, e);

    if (!reentering) StoryRules::ApplyIntimacyIncrement(*_Tables.IntimacyChanges, chapterId, _IntimacyValues);
    _Progression.push_back(std::make_shared<Progress>(Progress{now, chapterId, std::nullopt}));
}

// Waits add up from line to line, all counted from the chapter's start. With full waits, a line
// with WaitBeforeSend 3 s and WaitTyping 1 s starts typing at 2 s and is sent at 3 s; a following
// line with WaitBeforeSend 2 s is sent at 5 s. Without them the first line is sent at 1 s, and
// typing is announced at the chapter's start for every received line.
void UserState::_PushLines(DateTime now, const std::string& chapterId, bool wait, bool rebuilding, bool applyEffects)
{
    std::shared_ptr<const std::vector<Line>> lines = _Tables.Chapters->Flattened(chapterId);
    TimeSpan offset = TimeSpan::Zero();
    const auto position = static_cast<std::int32_t>(_Progression.size());
    for (const Line& line : *lines) {
        offset += wait ? line.WaitBeforeSend : line.WaitTyping;
        const DateTime sendTime = now + offset;
        const DateTime typingTime = wait ? sendTime - line.WaitTyping : now;
        if (line.Trigger) {
            const auto& trigger = *line.Trigger;
            // No default: a new trigger kind has to say here what a line carrying it schedules.
            switch (trigger.Kind()) {
            case Trigger::TriggerKind::Control: {
                const auto* control = trigger.As<ControlTrigger>();
                // A true variable "3" suppresses control events; a missing or false one lets them
                // through. It is read when the chapter is entered, not when the task fires.
                // TryCutscene sets it when the cutscene with that id is drained, and entering an
                // ending chapter clears it.
                const auto sequence = _GlobalVariables.find("3");
                if (sequence == _GlobalVariables.end() || !sequence->second) {
                    _Schedule(sendTime, [this, position, id = control->ControlId](const auto& args) {
                        ControlEventArgs e;
                        e.Time = args.ExpectedTriggerTime;
                        e.ProgressIndex = position;
                        e.ControlId = id;
                        Control.Raise(*this, e);
                    });
                }
                break;
            }
            case Trigger::TriggerKind::Cutscene: {
                const auto* cutscene = trigger.As<CutsceneTrigger>();
                // A replayed chapter neither raises its cutscenes again nor touches the pending
                // list.
                if (!rebuilding) {
                    // A fresh copy of the table's list, because TryCutscene erases entries as it
                    // releases them and the table must stay whole. It becomes the pending list as
                    // soon as the chapter is entered, ahead of the Cutscene event.
                    _Performances = std::make_shared<std::vector<Storyboard::Performance>>(
                        (*_Tables.Cutscenes)[cutscene->CutsceneId]);
                    _Schedule(sendTime, [this, position, id = cutscene->CutsceneId,
                                         performances = _Performances](const auto& args) {
                        CutsceneEventArgs e;
                        e.Time = args.ExpectedTriggerTime;
                        e.ProgressIndex = position;
                        e.CutsceneId = id;
                        e.Performances = performances;
                        Cutscene.Raise(*this, e);
                    });
                }
                break;
            }
            case Trigger::TriggerKind::Bgm: {
                const auto* bgm = trigger.As<BgmTrigger>();
                // A replayed history keeps only its last music change.
                if (rebuilding && _BGMChangeTask) _BGMChangeTask->Unregister();
                // The handle is kept so that a later music change in the replay can withdraw this
                // one.
                _BGMChangeTask = _Schedule(sendTime, [this, position, id = bgm->BgmId](const auto& args) {
                    BgmChangedEventArgs e;
                    e.Time = args.ExpectedTriggerTime;
                    e.ProgressIndex = position;
                    e.BgmId = id;
                    // Set before raising, so that a handler asking LastBgm() already gets the new
                    // code.
                    _LastBgm = e.BgmId;
                    BgmChanged.Raise(*this, e);
                });
                break;
            }
            case Trigger::TriggerKind::CG: {
                // A picture is a message in its own right, even when the line has no text, so it
                // takes an index here.
                const std::int32_t messageIndex = _MsgCount++;
                if (line.Type == MessageType::Received) _ScheduleTyping(typingTime);
                _ScheduleMessage(sendTime, position, messageIndex, MessageFromLine(line, sendTime));
                break;
            }
            case Trigger::TriggerKind::SpecialEvent: {
                const auto* special = trigger.As<SpecialEventTrigger>();
                _Schedule(sendTime, [this, position, id = special->SpecialEvent](const auto& args) {
                    SpecialEventArgs e;
                    e.Time = args.ExpectedTriggerTime;
                    e.ProgressIndex = position;
                    e.SpecialEventId = id;
                    SpecialEvent.Raise(*this, e);
                });
                break;
            }
            // Flags change the state below; links are followed when the chapter is
            // flattened; branch points are scheduled once the chapter's lines are out.
            case Trigger::TriggerKind::Flag:
            case Trigger::TriggerKind::Chapter:
            case Trigger::TriggerKind::Decision:
            case Trigger::TriggerKind::StateCheck:
            case Trigger::TriggerKind::IntimacyCheck:
            case Trigger::TriggerKind::Ending:
                break;
            }
        }
        // Effects apply at once on entering, not when the line is sent, so a check at the
        // chapter's end sees the effects of all its lines.
        if (applyEffects && !rebuilding) _UpdateState(line);
        // A line with blank text, such as one that only carries a trigger, takes no message index
        // but still adds its wait to the offset.
        if (!AsciiText::IsBlank(line.Text)) {
            const std::int32_t messageIndex = _MsgCount++;
            if (!rebuilding && line.Type == MessageType::Received) _ScheduleTyping(typingTime);
            _ScheduleMessage(sendTime, position, messageIndex, MessageFromLine(line, sendTime));
        }
    }
    // The offset is now the send time of the last line relative to the start; branch points and
    // the time tests of the answers count from it.
    _ChapDuration = offset;
    _LinesInLastChap = std::move(lines);
}

void UserState::_UpdateState(const Line& line) { StoryRules::ApplyLineEffect(line, _States, _CGs); }

// --- Branch points and answers --------------------------------------------------------

void UserState::_PushNextDefault(DateTime now)
{
    // A chapter must end in a line with a trigger that leads on or ends the story; anything else
    // throws here, on entering, instead of leaving the play-through stuck.
    if (_LinesInLastChap->empty() || !_LinesInLastChap->back().Trigger)
        throw InvalidOperationError("Unexpected non-short-circuiting trigger.");
    const DateTime end = now + _ChapDuration;
    const auto position = static_cast<std::int32_t>(_Progression.size());
    const Line& last = _LinesInLastChap->back();
    const auto& trigger = *last.Trigger;

    if (const auto* decisionTrigger = trigger.As<DecisionTrigger>()) {
        Storyboard::Decision decision = (*_Tables.Decisions)[decisionTrigger->DecisionId];
        const DateTime prompt = end + decision.WaitBeforePromt;
        // Copied now, because the last line belongs to _LinesInLastChap, which may be another
        // chapter's list when the prompt fires.
        const bool rune = last.Rune;
        const bool hasDefault = decision.DefaultChapterId.has_value();
        // A wait of 54 s is used as it is, while 55 s or more becomes 24 hours, counted from the
        // prompt.
        const TimeSpan defaultWait =
            decision.WaitTilDefault < LongDefaultThreshold ? decision.WaitTilDefault : LongDefaultWait;
        _Schedule(prompt, [this, position, decision, rune](const auto& args) {
            DecisionEventArgs e;
            e.Time = args.ExpectedTriggerTime;
            e.ProgressIndex = position;
            e.Decision = decision;
            e.Rune = rune;
            Decision.Raise(*this, e);
        });
        if (!hasDefault) {
            // Drops the handle of an earlier decision, so that TryRespond does not unregister a
            // task unrelated to this one.
            _DefaultResTask.reset();
            return;
        }
        _DefaultResTask = _Schedule(
            prompt + defaultWait,
            [this, position, decision = std::move(decision)](const auto& args) {
                DefaultDecisionEventArgs e;
                e.Time = args.ExpectedTriggerTime;
                e.ProgressIndex = position;
                e.Decision = decision;
                DefaultDecision.Raise(*this, e);
                // The position was fixed when the chapter was entered, so if the story has moved
                // on by now, TryRespond refuses and no chapter is entered twice.
                TryRespond(args.ExpectedTriggerTime, position, std::nullopt);
            },
            true);
    } else if (const auto* stateCheck = trigger.As<StateCheckTrigger>()) {
        (void)(*_Tables.Flags)[stateCheck->StateCheckId];
        _StateCheckTask = _Schedule(end, [this, position, flagId = stateCheck->FlagId](const auto& args) {
            StateCheckEventArgs e;
            e.Time = args.ExpectedTriggerTime;
            e.ProgressIndex = position;
            e.FlagID = flagId;
            StateCheck.Raise(*this, e);
            TryVariableCheck(args.ExpectedTriggerTime, position);
        });
    } else if (const auto* intimacyCheck = trigger.As<IntimacyCheckTrigger>()) {
        (void)(*_Tables.Intimacies)[intimacyCheck->IntimacyCheckID];
        _IntimacyCheckTask = _Schedule(end, [this, position, id = intimacyCheck->IntimacyCheckID](const auto& args) {
            IntimacyCheckEventArgs e;
            e.Time = args.ExpectedTriggerTime;
            e.ProgressIndex = position;
            e.IntimacyID = id;
            IntimacyCheck.Raise(*this, e);
            TryVariableCheck(args.ExpectedTriggerTime, position);
        });
    } else if (const auto* ending = trigger.As<EndingTrigger>()) {
        const std::string& id = ending->EndingId;
        // The ending counts as reached on entering its chapter, before the EndingReached event at
        // the chapter's end.
        _Endings[id] = true;
        _GlobalVariables.clear();
        // Variables do not outlast an ending, with one exception: ending "1" leaves "2" set,
        // provided neither ending "2" nor "3" has an entry. The test looks for the key, so an
        // entry holding false counts too.
        if (!_Endings.contains("2") && !_Endings.contains("3") && id == "1") _GlobalVariables["2"] = true;
        _Schedule(end, [this, position, id](const auto& args) {
            EndingReachedEventArgs e;
            e.Time = args.ExpectedTriggerTime;
            e.ProgressIndex = position;
            e.EndingId = id;
            EndingReached.Raise(*this, e);
        });
    } else {
        throw InvalidOperationError("Unexpected non-short-circuiting trigger.");
    }
}

bool UserState::_IsLastPosition(std::int32_t progressIndex) const
{
    // The sign is tested before the cast. With three entries only index 2 passes; an empty
    // progression has no last position.
    return progressIndex >= 0 && static_cast<std::size_t>(progressIndex) + 1 == _Progression.size();
}

std::optional<Storyboard::Decision> UserState::_DecisionAt(std::size_t position) const
{
    const auto lines = _Tables.Chapters->Flattened(_Progression[position]->ChapterId);
    const auto* decision = lines->back().Trigger ? lines->back().Trigger->As<DecisionTrigger>() : nullptr;
    if (!decision) return std::nullopt;
    return (*_Tables.Decisions)[decision->DecisionId];
}

bool UserState::TryRespond(DateTime time, std::int32_t progressIndex, std::optional<std::int32_t> answer)
{
    // Counted before _PushProgress, so the answer's index lies between the old chapter's messages
    // and the new one's, the order _BuildProgress reproduces.
    if (answer) ++_MsgCount;
    if (!_IsLastPosition(progressIndex)) return false;
    Progress& progress = *_Progression[static_cast<std::size_t>(progressIndex)];
    const std::optional<Storyboard::Decision> decision = _DecisionAt(static_cast<std::size_t>(progressIndex));
    if (!decision) return false;
    // _ChapDuration describes only the last chapter, so this test relies on the position check
    // above. For a chapter started at 100 s that lasts 20 s with a 5 s wait before the prompt,
    // answers are refused before 125 s and accepted from then on.
    if (time < progress.InitTime + _ChapDuration + decision->WaitBeforePromt) return false;
    std::string next;
    if (answer) {
        // An invalid answer throws here, before anything is recorded in the progress or the
        // default task is withdrawn.
        next = BranchAt(*decision, *answer, "answer", progress.ChapterId).ChapterId;
        progress.ResponseIndex = *answer;
        if (_DefaultResTask) _DefaultResTask->Unregister();
    } else {
        // Without a default chapter there is nowhere to go: refuse rather than enter "".
        if (!decision->DefaultChapterId) return false;
        next = *decision->DefaultChapterId;
    }
    _PushProgress(time, next);
    return true;
}

bool UserState::ManualRespond(DateTime time, std::int32_t progressIndex, std::optional<std::int32_t> answer)
{
    // The answer only affects this count: it is not looked up among the branches, so here an
    // out-of-range value does not throw.
    if (answer) ++_MsgCount;
    // An answer to a decision the story already left (the default fired first)
    // would enter the default chapter a second time.
    if (!_IsLastPosition(progressIndex)) return false;
    const Progress& progress = *_Progression[static_cast<std::size_t>(progressIndex)];
    const std::optional<Storyboard::Decision> decision = _DecisionAt(static_cast<std::size_t>(progressIndex));
    if (!decision) return false;
    if (time < progress.InitTime + _ChapDuration + decision->WaitBeforePromt) return false;
    if (!decision->DefaultChapterId) return false;
    _PushProgress(time, *decision->DefaultChapterId);
    return true;
}

// Needs a valid position, but unlike the answer methods tests neither that it is the last nor the
// time; the check tasks call it at the chapter's end.
bool UserState::TryVariableCheck(DateTime time, std::int32_t progressIndex)
{
    if (progressIndex < 0 || static_cast<std::size_t>(progressIndex) >= _Progression.size()) return false;
    const auto lines = _Tables.Chapters->Flattened(_Progression[static_cast<std::size_t>(progressIndex)]->ChapterId);
    const Line& last = lines->back();
    if (!last.Trigger) return false;
    // The saved maps have always held every counter and score a check read, at 0 if unset.
    if (const auto* stateCheck = last.Trigger->As<StateCheckTrigger>()) {
        // Adds a missing counter only; an existing value stays as it is.
        _States.try_emplace(stateCheck->FlagId, 0);
    } else if (last.Trigger->As<IntimacyCheckTrigger>()) {
        _IntimacyValues.try_emplace(Character::Brannoc, 0);
        _IntimacyValues.try_emplace(Character::Sillo, 0);
    }
    const std::optional<std::string> next = StoryRules::CheckTarget(_Tables, *last.Trigger, _States, _IntimacyValues);
    if (!next) return false;
    _PushProgress(time, *next);
    return true;
}

// Releases performances from the front while the tap count suffices, and starts the count again at
// 0 after each. With pending counts 3, 0, 2 and three taps, the first two are released and the
// third waits for two more taps; with two taps nothing is released. A performance without a music
// trigger is removed without raising an event.
bool UserState::TryCutscene(DateTime time, const std::string& cutsceneId, std::int32_t count)
{
    const auto position = static_cast<std::int32_t>(_Progression.size());
    bool released = false;
    // Held by value: a music handler could start another cutscene and replace the list.
    const auto performances = _Performances;
    while (!performances->empty() && count >= performances->front().CountBeforeNext) {
        // Copied out of the list, as the handler raised below may change the list while the
        // trigger is still in use.
        const auto trigger = performances->front().Trigger;
        if (trigger)
            if (const auto* bgm = trigger->As<BgmTrigger>()) {
                BgmChangedEventArgs e;
                e.Time = time;
                e.ProgressIndex = position;
                e.BgmId = bgm->BgmId;
                _LastBgm = e.BgmId;
                BgmChanged.Raise(*this, e);
            }
        // A music handler may itself have drained the list through another call, so it is tested
        // again before erasing.
        if (!performances->empty()) performances->erase(performances->begin());
        released = true;
        count = 0;
    }
    // Marks the cutscene as played once nothing is pending, even if this call released nothing. An
    // existing entry is left alone, whatever its value.
    if (performances->empty() && !cutsceneId.empty() && !_GlobalVariables.contains(cutsceneId))
        _GlobalVariables[cutsceneId] = true;
    return released;
}

} // namespace Larkspur
