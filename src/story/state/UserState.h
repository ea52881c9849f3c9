#pragma once
// The story state machine: the runner of one play-through over the shared, immutable
// story tables.
//
// A UserState holds the progression (every chapter entered, with its start time and the
// answer chosen), the flag counters, pictures, endings, intimacy scores and global
// variables, and turns chapters into timed tasks on the process-wide scheduler
// (Corvel::Utility::ChronoTaskExecutor). When the game clock reaches a task, its handler
// raises one of the twelve typed events below; the story driver and a few screens
// subscribe to them. Nothing here reads a clock: every operation takes the game time.
//
// Sections: construction and restore; chapters and lines (_PushProgress, _PushLines,
// _UpdateState); branch points and answers (_PushNextDefault, TryRespond, ManualRespond,
// TryVariableCheck, TryCutscene); snapshot (Data, _BuildProgress); history and
// prediction (GetMessageRange, GetMessageCount, GetUnsentLines).
//
// Before a new state schedules its tasks the caller clears the scheduler; tasks left over
// from a destroyed state do nothing when they fire. Everything runs on one thread.

#include "story/Character.h"
#include "story/state/Event.h"
#include "story/state/Message.h"
#include "story/state/Progress.h"
#include "story/state/ProgressEventArgs.h"
#include "story/state/UserStateData.h"
#include "story/storyboard/Line.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/time/DateTime.h"
#include "story/time/TimeSpan.h"
#include "story/utility/ChronoTask.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Larkspur {

// The prediction of GetUnsentLines: send time and line, in the order predicted.
using UnsentLines = std::vector<std::pair<DateTime, Storyboard::Line>>;

class UserState {
public:
    using Tables = Storyboard::PlotScriptTables;

    // A default wait of at least LongDefaultThreshold is taken LongDefaultWait after the
    // prompt instead: the player is expected to answer, and the default only keeps a
    // closed game from waiting for ever.
    static constexpr TimeSpan LongDefaultThreshold = TimeSpan::FromSeconds(55);
    static constexpr TimeSpan LongDefaultWait = TimeSpan::FromHours(24);

    // A new story: enters `entranceChapterId` at `now` and makes that first progress the
    // anchor. Throws the tables' lookup errors when the chapter or the ids it refers to
    // (decision, flag row, intimacy row, cutscene) are unknown.
    UserState(Tables tables, const std::string& entranceChapterId, DateTime now, bool waitTime);

    // Rebuilds a saved story by replaying its progression (at least one entry) through
    // `tables`: every message of the history is scheduled again at its first due time,
    // only the last music change survives, and the last chapter is entered again (its
    // branch point is scheduled again, but its line effects and intimacy increment are
    // not applied twice). The maps are copied. Throws std::invalid_argument for an empty
    // progression or no anchor, the tables' lookup errors for ids the tables lack, and
    // ArgumentOutOfRangeError for a saved answer that is not a branch of its decision.
    UserState(Tables tables, std::shared_ptr<Progress> anchorProgress,
              const std::vector<std::shared_ptr<Progress>>& progression,
              const std::map<std::string, std::int32_t>& states, const std::map<std::string, bool>& endings,
              const std::map<std::string, bool>& cgs, const std::map<Character, std::int32_t>& intimacies,
              const std::map<std::string, bool>& globalVariables, bool waitTime);
    // The same from a snapshot record.
    UserState(Tables tables, const UserStateData& data, bool waitTime);

    UserState(const UserState&) = delete;
    UserState& operator=(const UserState&) = delete;
    ~UserState() = default;

    // --- Events (sender: this state) -------------------------------------------------
    Event<UserState, ChapterChangedEventArgs> ChapterChanged;
    Event<UserState, TypingStartedEventArgs> TypingStarted;
    Event<UserState, MessageReceivedEventArgs> MessageReceived;
    Event<UserState, BgmChangedEventArgs> BgmChanged;
    Event<UserState, ControlEventArgs> Control;
    Event<UserState, CutsceneEventArgs> Cutscene;
    Event<UserState, SpecialEventArgs> SpecialEvent;
    Event<UserState, DecisionEventArgs> Decision;
    Event<UserState, DefaultDecisionEventArgs> DefaultDecision;
    Event<UserState, StateCheckEventArgs> StateCheck;
    Event<UserState, IntimacyCheckEventArgs> IntimacyCheck;
    Event<UserState, EndingReachedEventArgs> EndingReached;

    // --- Settings and read access -----------------------------------------------------
    // True: lines use their full waits; false: the short typing waits (skip mode).
    bool WaitTime() const { return _WaitTime; }
    // Affects only chapters entered afterwards.
    void SetWaitTime(bool waitTime) { _WaitTime = waitTime; }

    const Tables& StoryTables() const { return _Tables; }
    const std::vector<std::shared_ptr<Progress>>& Progression() const { return _Progression; }
    const std::vector<std::int32_t>& ProgressIndex() const { return _ProgressIndex; }
    const std::shared_ptr<Progress>& AnchorProgress() const { return _AnchorProgress; }
    std::int32_t MsgCount() const { return _MsgCount; }
    TimeSpan ChapDuration() const { return _ChapDuration; }
    const std::vector<Storyboard::Line>& LinesInLastChap() const { return *_LinesInLastChap; }
    // The pending performances of the current cutscene (the list TryCutscene drains).
    const std::vector<Storyboard::Performance>& Performances() const { return *_Performances; }
    const std::map<std::string, std::int32_t>& States() const { return _States; }
    const std::map<std::string, bool>& CGs() const { return _CGs; }
    const std::map<std::string, bool>& Endings() const { return _Endings; }
    const std::map<Character, std::int32_t>& IntimacyValues() const { return _IntimacyValues; }
    const std::map<std::string, bool>& GlobalVariables() const { return _GlobalVariables; }
    // The music code of the last BgmChanged this state raised (a restored state raises
    // its history's last one again); none before the first.
    const std::optional<std::string>& LastBgm() const { return _LastBgm; }

    // The snapshot, referring to this state's live fields (writes go through).
    UserStateDataRef Data();

    // --- Answers, checks and cutscenes ----------------------------------------------
    // The player's answer (a position in the decision's branches) or, with none, the
    // default, for the progress at `progressIndex`, counting at `time`. An answer always
    // counts as a message, even when refused. Returns false when the progress is not
    // the last, its chapter does not end in a decision, the choice was not yet offered
    // at `time`, or (without answer) the decision has no default chapter. An answer
    // outside the branches throws ArgumentOutOfRangeError.
    bool TryRespond(DateTime time, std::int32_t progressIndex, std::optional<std::int32_t> answer);
    // The choice panel's countdown ran out: enters the default chapter like TryRespond
    // but without recording the answer; refused like TryRespond for a progress that is
    // no longer the last.
    bool ManualRespond(DateTime time, std::int32_t progressIndex, std::optional<std::int32_t> answer);
    // Runs the flag or intimacy check that ends the chapter at `progressIndex` and enters
    // the chapter it selects; false when that chapter does not end in a check.
    bool TryVariableCheck(DateTime time, std::int32_t progressIndex);
    // A tap on the running cutscene `cutsceneId` after `count` taps: releases the pending
    // performances whose tap count is reached; returns whether any was released.
    bool TryCutscene(DateTime time, const std::string& cutsceneId, std::int32_t count);

    // --- History and prediction (nothing is changed) ------------------------------------
    // The messages of the history from message `start` on, `count` of them. `start`
    // moves back to the first message of its chapter and `count` grows to match.
    std::vector<Message> GetMessageRange(std::int32_t& start, std::int32_t& count) const;
    // The number of messages of the history sent by `now`.
    std::int32_t GetMessageCount(DateTime now) const;
    // The lines that will be sent after `now` if the player does nothing: the current
    // chapter, then the default, flag-check and intimacy-check continuations. Every
    // line has its own entry, also where several share a send time.
    UnsentLines GetUnsentLines(DateTime now) const;

private:
    void _PushProgress(DateTime now, const std::string& chapterId, bool reentering = false);
    void _PushLines(DateTime now, const std::string& chapterId, bool wait, bool rebuilding, bool applyEffects);
    void _UpdateState(const Storyboard::Line& line);
    void _PushNextDefault(DateTime now);
    void _BuildProgress(const std::vector<std::shared_ptr<Progress>>& saved);
    void _GetProgressMessages(std::size_t position, std::optional<std::int32_t> count,
                              std::vector<Message>& messages) const;

    // The decision ending the chapter of the progress at `position`, if it ends in one.
    std::optional<Storyboard::Decision> _DecisionAt(std::size_t position) const;
    bool _IsLastPosition(std::int32_t progressIndex) const;
    // Registers a task at `at` whose handler runs `action` unless this state is gone.
    template <typename TAction>
    Corvel::Utility::ChronoTaskPtr _Schedule(DateTime at, TAction action, bool keepWaiting = false);
    void _ScheduleMessage(DateTime at, std::int32_t progressIndex, std::int32_t messageIndex, Message message);
    void _ScheduleTyping(DateTime at);

    Tables _Tables;
    std::shared_ptr<Progress> _AnchorProgress;
    std::vector<std::shared_ptr<Progress>> _Progression;
    std::vector<std::int32_t> _ProgressIndex;
    std::shared_ptr<std::vector<Storyboard::Performance>> _Performances;
    TimeSpan _ChapDuration;
    // Shared with the chapter table, which keeps every flattened chapter.
    std::shared_ptr<const std::vector<Storyboard::Line>> _LinesInLastChap;
    std::int32_t _MsgCount = 0;
    Corvel::Utility::ChronoTaskPtr _BGMChangeTask;
    Corvel::Utility::ChronoTaskPtr _DefaultResTask;
    Corvel::Utility::ChronoTaskPtr _StateCheckTask;
    Corvel::Utility::ChronoTaskPtr _IntimacyCheckTask;
    std::map<std::string, std::int32_t> _States;
    std::map<std::string, bool> _CGs;
    std::map<std::string, bool> _Endings;
    std::map<Character, std::int32_t> _IntimacyValues;
    std::map<std::string, bool> _GlobalVariables;
    std::optional<std::string> _LastBgm;
    bool _WaitTime = true;
    // Handlers of scheduled tasks hold a weak reference to this token, so a task that
    // outlives its state does nothing instead of touching freed memory.
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

} // namespace Larkspur
