#pragma once

// StateMaster: the story driver. Owns the story tables of the current
// language and the current UserState, and connects them to the screens.
//
// Sections: start (Init, LoadStatePlotScript, InitState); run time (message
// arrival and the unread queue, notices, chapter unlocking, decisions per
// theme, defaults, endings and the credits, cutscenes); bus reactions
// (language switch by replay, jump progress, reconstruct, select choice);
// saving on focus loss; RestartGame and DeleteSaveData.
//
// Loading reads the plot-script folder of the current language through the
// package reader. When a table cannot be read or the folder is missing, the
// English folder is loaded instead; when that fails too, Init throws
// StoryLoadError naming the file, and the game stops with that message.

#include "runtime/core/ManagerRunner.h"
#include "runtime/core/SingletonBase.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/state/StoryEvents.h"
#include "story/state/Message.h"
#include "story/state/UserState.h"
#include "story/storyboard/PlotScriptLoader.h"

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Ossel {

// The story could not be loaded in any language; the message names the file.
class StoryLoadError : public std::runtime_error {
public:
    explicit StoryLoadError(const std::string& message) : std::runtime_error(message) {}
};

class StateMaster : public SingletonBase<StateMaster>, public IEventObserver {
public:
    ~StateMaster() override;

    // Loads the tables, creates the story state (new at chapter "1" or
    // rebuilt from "/data.bin"), reads the unlock list, subscribes to the
    // state and registers on the bus. Once only.
    void Init() override;

    // Reads every table of the current language (falling back to English).
    // Throws StoryLoadError when no folder can be loaded.
    void LoadStatePlotScript();

    // Creates the story state and the unlock list. Throws StoryLoadError,
    // leaving the save files untouched, when the tables cannot start a story
    // at chapter "1".
    void InitState();

    // The current story state (never null after Init).
    Larkspur::UserState* State() const { return m_State.get(); }
    // The events of the current story state, whichever it is: every holder
    // of story-state callbacks subscribes here, once, and so follows every
    // replacement of the state.
    StoryEvents& Story() { return m_Story; }
    // Makes `state` the current one (a chapter jump or re-anchor builds it
    // after clearing the scheduler, then sends OnJumpProgress).
    void SetState(std::unique_ptr<Larkspur::UserState> state);
    // A chapter jump: clears the scheduler and enters `chapterId` at game
    // time `now` in a new story state, then sends OnJumpProgress. A chapter
    // that cannot be entered (broken content) is logged, the story goes on
    // from where it was, rebuilt from its data with its tasks scheduled
    // again, and false comes back (OnJumpProgress is sent all the same, since
    // the state was rebuilt).
    bool JumpToChapter(const std::string& chapterId, Larkspur::DateTime now, bool wait);
    const Larkspur::Storyboard::PlotScriptTables& Tables() const { return m_Tables; }
    // Reads the plot-script folder in play again (an author changed it) and rebuilds the
    // story from its snapshot against the new tables, as a language switch does, the
    // screens told as for one. A folder that does not load, or that cannot restore the
    // snapshot, leaves the running story as it was; the problems are logged and shown in
    // a banner, and so are the faults the story check finds in a folder that reloads.
    // Returns the problems that stopped the reload (none: reloaded).
    std::vector<std::string> ReloadPlotScripts();
    // Shows `text` as a system notice in the in-app banner, not in the chat (for the
    // authors' tools: what stopped a reload).
    void ShowBanner(const std::string& text);
    // The plot-script folder the tables came from.
    const std::string& LoadedFolder() const { return m_LoadedFolder; }

    // Moves every unread message, in order, to the end of Messages.
    void AddUnreadMessage();
    // Empties Messages and the notice list (not the unread queue) and sends
    // OnReloadUI without jumping to the end.
    void ClearMessage();
    // Records a reached chapter (achievement checks, credits at "3030").
    void UnlockAnchor(const std::string& chapterId);
    // A new game from chapter "1"; unlocked chapters stay.
    void RestartGame();
    // Erases every preference, deletes the save files, restarts.
    void DeleteSaveData();
    // Started by the input bars when created: banners allowed after 0.5 s.
    void StartWaitToSendNotification();

    // Saves on focus loss in the chat scenes; logs the unread count on return.
    void OnApplicationFocus(bool focused);
    // Per frame: the fast-forward cooldown.
    void Update(float dt);

    void HandleEvent(const EventData& resp) override;

    bool NewMessage() const { return !m_NewMessageBuffer.empty(); }
    int UnreadMessageCount() const { return static_cast<int>(m_NewMessageBuffer.size()); }
    int ReadMessageCount() const { return static_cast<int>(Messages.size()) - UnreadMessageCount(); }
    // The death ending was reached first (global variable "2").
    bool IsDead() const;
    // Global variable "2" or "3" is true.
    bool EndReached() const;
    const std::deque<Larkspur::Message>& UnreadMessages() const { return m_NewMessageBuffer; }
    // The story entered chapters at one moment without end and was stopped; its
    // state is no longer saved, so the save on disk stays the last sound one.
    bool StoppedInALoop() const { return m_StoppedInALoop; }

    // Saves the story and marks every message as read: after the player's
    // answer has gone into the chat, and when the game loses focus.
    void SaveAfterChoice();

    // More chapters than this entered at one moment is a loop without waits.
    static constexpr int MaxChaptersAtOneMoment = 10000;

    std::vector<Larkspur::Message> Messages;
    std::vector<Larkspur::Message> ShadowDevilMessages;
    Larkspur::Message LatestMessage;
    std::vector<std::string> UnlockChapters;
    bool isEndChapter = false;
    bool framePassed = false;
    float fastForwardTimer = 0.0f;

private:
    void Subscribe();
    // The language switch: loads the new language's tables and replays the
    // snapshot against them. A language whose tables cannot be loaded, or
    // that cannot replay the story, is refused: the story goes on in the
    // tables it had and the language (preference included) goes back.
    void RebuildInCurrentLanguage();
    void StartCredits();
    Larkspur::Storyboard::PlotScriptLoadResult LoadFolder(const std::string& folder) const;

    void OnMessageReceived(const Larkspur::MessageReceivedEventArgs& args);
    void OnChapterChanged(const Larkspur::ChapterChangedEventArgs& args);
    void OnDecision(const Larkspur::DecisionEventArgs& args);
    void OnDefaultDecision(const Larkspur::DefaultDecisionEventArgs& args);
    void OnEndingReached(const Larkspur::EndingReachedEventArgs& args);
    void OnCutscene(const Larkspur::CutsceneEventArgs& args);

    Platform::Routine PresentDecision(Larkspur::DecisionEventArgs args);
    Platform::Routine CreditsRoutine();
    Platform::Routine WaitToSendNotification();

    bool m_IsInit = false;
    // Set while the driver announces a switch it is serving itself.
    bool m_OwnSwitch = false;
    bool m_StoppedInALoop = false;
    Larkspur::DateTime m_LastChapterTime;
    int m_ChaptersAtOneMoment = 0;
    Larkspur::Storyboard::PlotScriptTables m_Tables;
    std::string m_LoadedFolder;
    std::unique_ptr<Larkspur::UserState> m_State;
    StoryEvents m_Story;
    // Notices due up to this game time were shown before the last language
    // switch; its replay lists them again but does not banner them again.
    std::optional<Larkspur::DateTime> m_ReplayedUntil;
    std::deque<Larkspur::Message> m_NewMessageBuffer;
    std::vector<Larkspur::ScopedConnection> m_Connections;
    ManagerRoutines m_Routines;
    Platform::RoutineHandle m_CreditsRoutine;
    Platform::RoutineHandle m_Current;
};

} // namespace Ossel
