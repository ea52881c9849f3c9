/*
 * Drives the running story: it loads the plot script tables, builds a UserState from the save or
 * from chapter "1", and turns the story's events into chat messages, panels, achievement checks,
 * credits and saves. Jumping to a chapter, switching the language, reloading the scripts and
 * restarting all replace the state with a new one. A replacement clears the shared scheduler,
 * builds the state and passes it to SetState, which attaches m_Story to it, so the subscriptions
 * made in Init outlast the swap. The state, m_Tables and m_LoadedFolder must stay in step, so a
 * failed swap rebuilds the old story from a copy of its data.
 */
#include "runtime/state/StateMaster.h"

#include "runtime/bundles/CGMaster.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/core/ManagerHooks.h"
#include "runtime/core/PathConfig.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/SceneTracker.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/save/SaveLoadGame.h"
#include "runtime/time/LocalTime.h"
#include "runtime/time/TimeMaster.h"
#include "story/errors/StoryErrors.h"
#include "story/storyboard/PlotScriptCheck.h"
#include "story/utility/ChronoTaskExecutor.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace Ossel {

using Larkspur::UserState;
using Larkspur::Storyboard::PlotScriptLoader;
using Larkspur::Storyboard::PlotScriptLoadResult;

namespace {
constexpr const char* kEnglishFolder = "EnglishPlotScripts";
constexpr const char* kEntranceChapter = "1";

Platform::IPreferenceStore& Prefs() { return *PlatformServices::Get().Preferences; }
bool DevBuild() { return PlatformServices::Get().Host.DevelopmentBuild; }
void ClearScheduler() { Corvel::Utility::ChronoTaskExecutor::Instance().Clear(); }

Larkspur::DateTime GameTime()
{
    // While no TimeMaster exists, the local time of the platform clock stands in.
    auto* clock = TimeMaster::Existing();
    return clock != nullptr ? clock->GameTime() : LocalNow(*PlatformServices::Get().Clock);
}

// The language chosen when the current language's folder is missing.
SystemLanguage FallbackLanguage(SystemLanguage system)
{
    // A system language outside the four listed, Japanese for example, gives ChineseTraditional.
    switch (system) {
    case SystemLanguage::English:
    case SystemLanguage::French:
    case SystemLanguage::German:
    case SystemLanguage::ChineseSimplified:
        return system;
    default:
        return SystemLanguage::ChineseTraditional;
    }
}

void ShowPanel(const char* name, const std::any& param = {})
{
    if (auto* panels = IPanelHost::Current()) {
        panels->ShowPanel(name, param);
    }
}

template <class Screen> Screen* FindScreen(const char* name)
{
    // Null when there is no panel host, when the panel is not found and when it is not a Screen,
    // so callers have a single check to make.
    auto* panels = IPanelHost::Current();
    return panels == nullptr ? nullptr : dynamic_cast<Screen*>(panels->FindPanel(name));
}

bool GlobalTrue(const UserState* state, const char* key)
{
    // No state, and a variable that is not in the table, both count as false.
    if (state == nullptr) {
        return false;
    }
    const auto& globals = state->GlobalVariables();
    auto it = globals.find(key);
    return it != globals.end() && it->second;
}
} // namespace

StateMaster::~StateMaster()
{
    // The handlers refer to this driver: break them before the state goes.
    m_Connections.clear();
}

void StateMaster::Init()
{
    SingletonBase::Init();
    // The steps below run once. The tables come first because InitState builds from them, and
    // m_IsInit is set last, so an attempt that threw is made again in full by the next call.
    if (m_IsInit) {
        return;
    }
    LoadStatePlotScript();
    InitState();
    m_NewMessageBuffer.clear();
    Messages.clear();
    ShadowDevilMessages.clear();
    Subscribe();
    EventHandler::Register(this, EventID::OnJumpProgress);
    EventHandler::Register(this, EventID::OnReconstructState);
    EventHandler::Register(this, EventID::OnSwitchLanguage);
    EventHandler::Register(this, EventID::OnSelectChoice);
    m_IsInit = true;
}

// Logs the problems but does not throw; the caller has to check Ok() before it uses the tables.
PlotScriptLoadResult StateMaster::LoadFolder(const std::string& folder) const
{
    auto result = PlotScriptLoader::Load(*PlatformServices::Get().Package, folder);
    for (const auto& problem : result.Problems) {
        Platform::Log::Error("story: {}/{}: {}", folder, problem.File, problem.Message);
    }
    return result;
}

// Tries up to three folders: that of the current language, that of the fallback language if the
// first is missing, and the English one if the folder chosen so far is missing or does not load.
// The members are set at the very end, so a throw leaves the previous tables and folder name as
// they were.
void StateMaster::LoadStatePlotScript()
{
    auto& services = PlatformServices::Get();
    auto* language = LanguageMaster::Instance();
    std::string folder = language->FolderPath();
    if (!services.Package->IsDirectory(folder)) {
        Platform::Log::Error("{}/{}/doesn't exist.", services.Host.DataPath, folder);
        // The switch announces itself on the bus; this load already serves it.
        m_OwnSwitch = true;
        language->SwitchLanguage(FallbackLanguage(services.Host.Language));
        m_OwnSwitch = false;
        folder = language->FolderPath();
    }

    std::optional<PlotScriptLoadResult> result;
    if (services.Package->IsDirectory(folder)) {
        result = LoadFolder(folder);
    }
    // If the English folder itself was the one that failed, it is not tried twice; its failure is
    // reported below.
    if ((!result || !result->Ok()) && folder != kEnglishFolder) {
        Platform::Log::Error("story: {} cannot be loaded; loading {} instead", folder, kEnglishFolder);
        folder = kEnglishFolder;
        // Dropped so that a missing English folder is reported as missing, not with the problems
        // of the folder tried before it.
        result.reset();
        if (services.Package->IsDirectory(folder)) {
            result = LoadFolder(folder);
        }
    }
    if (!result) {
        throw StoryLoadError("The story cannot be loaded: " + services.Host.DataPath + "/" + folder +
                             "/ doesn't exist.");
    }
    if (!result->Ok()) {
        const auto& problem = result->Problems.front();
        throw StoryLoadError("The story cannot be loaded: " + folder + "/" + problem.File + ": " + problem.Message);
    }
    m_Tables = result->Tables;
    m_LoadedFolder = folder;
}

void StateMaster::InitState()
{
    auto& prefs = Prefs();
    // False only if "skip" is non-zero and "endchapter" is not 1: skip 1 with endchapter 0 gives
    // false, skip 1 with endchapter 1 gives true, and skip 0 gives true whatever endchapter holds.
    const bool wait = !(prefs.GetInt("skip", 0) != 0 && prefs.GetInt("endchapter", 0) != 1);
    auto& storage = *PlatformServices::Get().Storage;

    // Starts from no state, so the test of m_State below tells whether the restore worked.
    SetState(nullptr);
    std::string restoreError;
    if (storage.Exists(PathConfig::SaveDataPath)) {
        if (auto data = SaveLoadGame::LoadData()) {
            try {
                ClearScheduler();
                // The clock must know the time of the last progression entry before the state is
                // built. An empty list has no back() to read, so it is skipped.
                if (!data->Progression.empty()) {
                    TimeMaster::Instance()->NotBefore(data->Progression.back()->InitTime);
                }
                SetState(std::make_unique<UserState>(m_Tables, *data, wait));
            } catch (const std::exception& e) {
                SetState(nullptr);
                // Only noted here: whether the save or the content is at fault shows when chapter
                // "1" is tried below.
                restoreError = e.what();
            }
        }
    }
    if (!m_State) {
        // A story that cannot even begin is the content's fault: the save,
        // which may be perfectly good, stays where it is for the fixed
        // content to continue.
        try {
            ClearScheduler();
            SetState(std::make_unique<UserState>(m_Tables, kEntranceChapter, GameTime(), wait));
        } catch (const std::exception& e) {
            SetState(nullptr);
            ClearScheduler();
            // Tells content without the entrance chapter apart from content whose entrance chapter
            // threw while being built.
            const bool missing = !m_Tables.Chapters || !m_Tables.Chapters->Contains(kEntranceChapter);
            throw StoryLoadError("The story cannot start: " + m_LoadedFolder + " has " +
                                 (missing ? std::string("no chapter \"1\"")
                                          : std::string("a chapter \"1\" that cannot be played: ") + e.what()));
        }
        // Stays empty when there was no save file or when LoadData returned nothing, and then no
        // file is set aside here.
        if (!restoreError.empty()) {
            // The story starts, so it is the save that no longer fits it (ids
            // removed by an update): keep it from the new game's saves.
            Platform::DamagedFile damage;
            damage.Name = std::string(PathConfig::SaveDataPath).substr(1);
            damage.Reason = restoreError;
            damage.KeptAs = SaveLoadGame::SetAside(PathConfig::SaveDataPath, restoreError);
            SaveLoadGame::NoteDamage(std::move(damage));
        }
    }

    std::optional<std::vector<std::string>> unlocked;
    if (storage.Exists(PathConfig::SaveUnlockedPath)) {
        unlocked = SaveLoadGame::LoadUnlockedChapter();
    }
    // A missing file and one that yields no list end the same way, with only the entrance chapter
    // unlocked.
    if (unlocked) {
        UnlockChapters = std::move(*unlocked);
    } else {
        Platform::Log::Info("creating a new chapter file");
        UnlockChapters = {kEntranceChapter};
    }
}

void StateMaster::SetState(std::unique_ptr<UserState> state)
{
    // Every state is built after the scheduler was cleared and before the
    // next tick, so the relay is on it before its first task fires.
    m_State = std::move(state);
    if (m_State) {
        m_Story.Attach(*m_State);
    } else {
        m_Story.Detach();
    }
}

// Returns whether the chapter was entered. If it cannot be, the story goes on from a copy of its
// data with its former wait setting. A state must exist when this is called.
bool StateMaster::JumpToChapter(const std::string& chapterId, Larkspur::DateTime now, bool wait)
{
    const auto previous = m_State->Data().Copy();
    const bool previousWait = m_State->WaitTime();
    ClearScheduler();
    bool entered = true;
    try {
        SetState(std::make_unique<UserState>(m_Tables, chapterId, now, wait));
    } catch (const std::exception& e) {
        Platform::Log::Error("story: cannot enter chapter {}: {}", chapterId, e.what());
        // The first clear took away the old state's tasks, and the failed attempt may have queued
        // some of its own. Keeping the old object would therefore not do: the scheduler is emptied
        // again and the state rebuilt from the copy.
        ClearScheduler();
        SetState(std::make_unique<UserState>(m_Tables, previous, previousWait));
        entered = false;
    }
    // Sent after a failed jump too, because the state was rebuilt either way and the chat has to
    // start afresh.
    JumpProgressEvent().Send();
    return entered;
}

void StateMaster::Subscribe()
{
    // Breaks earlier connections first; otherwise a second call would have each event handled
    // twice.
    m_Connections.clear();
    m_Connections.emplace_back(m_Story.MessageReceived.Subscribe(
        [this](UserState&, const Larkspur::MessageReceivedEventArgs& a) { OnMessageReceived(a); }));
    m_Connections.emplace_back(m_Story.ChapterChanged.Subscribe(
        [this](UserState&, const Larkspur::ChapterChangedEventArgs& a) { OnChapterChanged(a); }));
    m_Connections.emplace_back(
        m_Story.Decision.Subscribe([this](UserState&, const Larkspur::DecisionEventArgs& a) { OnDecision(a); }));
    m_Connections.emplace_back(m_Story.DefaultDecision.Subscribe(
        [this](UserState&, const Larkspur::DefaultDecisionEventArgs& a) { OnDefaultDecision(a); }));
    m_Connections.emplace_back(m_Story.EndingReached.Subscribe(
        [this](UserState&, const Larkspur::EndingReachedEventArgs& a) { OnEndingReached(a); }));
    m_Connections.emplace_back(
        m_Story.Cutscene.Subscribe([this](UserState&, const Larkspur::CutsceneEventArgs& a) { OnCutscene(a); }));
}

bool StateMaster::IsDead() const { return GlobalTrue(m_State.get(), "2"); }

bool StateMaster::EndReached() const { return GlobalTrue(m_State.get(), "2") || GlobalTrue(m_State.get(), "3"); }

// Moves the unread messages to the end of Messages in the order they arrived. A chat message is in
// the buffer or in Messages, not in both, so dropping a timeline means clearing both.
void StateMaster::AddUnreadMessage()
{
    while (!m_NewMessageBuffer.empty()) {
        Messages.push_back(std::move(m_NewMessageBuffer.front()));
        m_NewMessageBuffer.pop_front();
    }
}

// Leaves m_NewMessageBuffer alone; callers that must drop unread messages as well empty it
// themselves.
void StateMaster::ClearMessage()
{
    Messages.clear();
    ShadowDevilMessages.clear();
    ReloadUIEvent(false).Send();
}

void StateMaster::OnMessageReceived(const Larkspur::MessageReceivedEventArgs& args)
{
    const auto& message = args.Message;
    // Done before the branch on the type, so a picture in a notification is unlocked too, even if
    // the notification itself is dropped.
    if (message.CGId && !message.CGId->empty()) {
        CGMaster::Instance()->UnlockCG(*message.CGId);
    }
    if (message.Type == Larkspur::MessageType::Notification) {
        // Until WaitToSendNotification has set framePassed, notifications are dropped, not kept
        // for later.
        if (framePassed) {
            ShadowDevilMessages.push_back(message);
            // A rebuilt state delivers its history again. Old notifications go back into the list
            // without a banner: with m_ReplayedUntil at 10:00, one from 10:00 stays silent and one
            // from 10:01 is shown.
            if (!m_ReplayedUntil || message.Time > *m_ReplayedUntil) {
                ShowNotificationEvent(&args).Send();
            }
        }
        return;
    }
    LatestMessage = message;
    m_NewMessageBuffer.push_back(message);
}

void StateMaster::OnChapterChanged(const Larkspur::ChapterChangedEventArgs& args)
{
    // Any other time, even an earlier one, starts a new count.
    if (args.Time != m_LastChapterTime) {
        m_LastChapterTime = args.Time;
        m_ChaptersAtOneMoment = 0;
    }
    // Exactly MaxChaptersAtOneMoment chapters may share one moment. The next one throws before it
    // is unlocked.
    if (++m_ChaptersAtOneMoment > MaxChaptersAtOneMoment) {
        // Thrown through the scheduler's tick, which the clock catches and stops.
        m_StoppedInALoop = true;
        throw Larkspur::TimelessLoopError("More than " + std::to_string(MaxChaptersAtOneMoment) +
                                          " chapters entered at one moment after chapter " + args.ChapterId +
                                          ": the story loops without waiting.");
    }
    UnlockAnchor(args.ChapterId);
}

void StateMaster::UnlockAnchor(const std::string& chapterId)
{
    if (DevBuild()) {
        Platform::Log::Error("unlock chapter: {}", chapterId);
    }
    auto* achievements = ManagerHooks::Get().Achievements;
    // Keeps UnlockChapters free of duplicates and limits CheckReveiew to the first unlock; the two
    // checks further down run on every entry.
    if (std::find(UnlockChapters.begin(), UnlockChapters.end(), chapterId) == UnlockChapters.end()) {
        if (achievements != nullptr) {
            achievements->CheckReveiew(chapterId);
        }
        UnlockChapters.push_back(chapterId);
    }
    if (achievements != nullptr) {
        achievements->CheckEndOfChapter(chapterId);
        achievements->CheckProgress(chapterId);
    }
    // Every entry to this chapter asks for the credits; CreditsRoutine decides whether they play.
    if (chapterId == "3030") {
        StartCredits();
    }
}

void StateMaster::OnDecision(const Larkspur::DecisionEventArgs& args)
{
    const auto& scene = SceneTracker::ActiveScene();
    if (scene == SceneTracker::ScrollScene) {
        // Stops a presentation still in its one-second wait, so of two decisions in quick
        // succession only the later one is shown.
        m_Routines.Stop(m_Current);
        m_Current = m_Routines.Start(PresentDecision(args));
    } else if (scene == SceneTracker::FancyScene) {
        if (auto* achievements = ManagerHooks::Get().Achievements) {
            achievements->ReportAC1();
        }
        // The panel is shown before the event goes out, so it can already be there to receive the
        // branches.
        ShowPanel(UINameConfig::FancyChoicePanel);
        CreateChoiceEvent(&args).Send();
    }
}

// Takes the arguments by value because the routine outlives the call that raised the decision:
// after the wait a reference could point to something gone. The event carries a pointer to this
// copy, which lives as long as the routine.
Platform::Routine StateMaster::PresentDecision(Larkspur::DecisionEventArgs args)
{
    co_await Platform::WaitSeconds{1.0f};
    // The scene may have changed during the wait. The bottom bar belongs to the scroll scene only,
    // but the choice is announced in either case.
    if (SceneTracker::ActiveScene() == SceneTracker::ScrollScene) {
        ShowBottomEvent(true, UINameConfig::ChoicePanel, false).Send();
    }
    CreateChoiceEvent(&args).Send();
}

void StateMaster::OnDefaultDecision(const Larkspur::DefaultDecisionEventArgs&)
{
    // Without this, a choice still waiting to be presented would appear after the default had been
    // taken.
    m_Routines.Stop(m_Current);
    // The event carries no option, which HandleEvent takes as its cue to save.
    SelectChoiceEvent(this, nullptr, std::nullopt).Send();
}

void StateMaster::OnEndingReached(const Larkspur::EndingReachedEventArgs& args)
{
    const std::string& ending = args.EndingId;
    // Ending "3" goes straight to the credits; every other id gets the ending panel, with the id
    // as its parameter, and the animation.
    if (ending != "3") {
        ShowPanel(UINameConfig::EndingPanel, ending);
        EndingAnimationEvent().Send();
    } else {
        Platform::Log::Info("Ending reached {}", ending);
        if (auto* panels = IPanelHost::Current()) {
            panels->SetScreenEffectIntensity(0);
        }
        if (auto* cutscene = FindScreen<ICutsceneScreen>(UINameConfig::CutscenePanel)) {
            cutscene->CancelRunes();
        }
        StartCredits();
    }
    if (ending == "1") {
        Platform::Log::Info("Death ending");
    }
    if (ending == "2") {
        Prefs().SetInt("bonusMenus", 1);
        Prefs().Save();
    }
}

void StateMaster::StartCredits()
{
    // Both ending "3" and chapter "3030" lead here. Stopping the earlier run makes a second
    // request start the routine over instead of running two side by side.
    m_Routines.Stop(m_CreditsRoutine);
    m_CreditsRoutine = m_Routines.Start(CreditsRoutine());
}

Platform::Routine StateMaster::CreditsRoutine()
{
    // The routine sets showRestart in its last step, so once the credits have played, later
    // requests end here until RestartGame puts the value back to 0. They are also skipped when
    // IsDead holds.
    if (IsDead() || Prefs().GetInt("showRestart", 0) != 0) {
        co_return;
    }
    if (auto* sound = ManagerHooks::Get().Sound) {
        sound->StopMusic(true, true);
    }
    Platform::Log::Info("Credits Starting");
    // Saved before the four-second wait, so the bonus menus stay unlocked even if the game is
    // closed during it. The two values at the end are written only once playback has been asked
    // for.
    Prefs().SetInt("bonusMenus", 1);
    Prefs().Save();
    co_await Platform::WaitSeconds{4.0f};
    ShowPanel(UINameConfig::TransitionPanel);
    // Looked up after ShowPanel, so a panel that call creates is found as well.
    if (auto* credits = FindScreen<ICreditsScreen>(UINameConfig::TransitionPanel)) {
        credits->PlaybackCredits();
    }
    Prefs().SetInt("atEnding", 1);
    Prefs().SetInt("showRestart", 1);
    Prefs().Save();
}

void StateMaster::OnCutscene(const Larkspur::CutsceneEventArgs& args)
{
    if (args.CutsceneId != "1") {
        return;
    }
    if (auto* cutscene = FindScreen<ICutsceneScreen>(UINameConfig::CutscenePanel)) {
        cutscene->StartCutscene(args);
    }
}

void StateMaster::HandleEvent(const EventData& resp)
{
    switch (resp.eid) {
    case EventID::OnReconstructState:
        ClearMessage();
        break;
    case EventID::OnSwitchLanguage:
        // m_OwnSwitch is set around switches this class causes itself, while loading, refusing a
        // language or reloading scripts. Those paths build the state on their own, and reacting
        // here would build it a second time.
        if (!m_OwnSwitch) {
            RebuildInCurrentLanguage();
        }
        break;
    case EventID::OnJumpProgress:
        // Unread messages of the abandoned timeline must not reach the new chat.
        m_NewMessageBuffer.clear();
        ClearMessage();
        break;
    case EventID::OnSelectChoice: {
        // A payload-less event of this id carries no option either.
        const auto* choice = dynamic_cast<const SelectChoiceEvent*>(&resp);
        const bool noOption = choice == nullptr || !choice->OptionID;
        // A selection that carries an option does not save here, and neither does any selection in
        // the first second after a scene load.
        if (SceneTracker::SecondsSinceLoad() > 1.0f && noOption) {
            SaveAfterChoice();
        }
        break;
    }
    default:
        break;
    }
}

// Carries the story over to the current language by giving a copy of its data to a new state built
// on the new tables. A missing folder, a load problem and a state that throws all fill refusal and
// lead to the same way back. A state must exist.
void StateMaster::RebuildInCurrentLanguage()
{
    auto* language = LanguageMaster::Instance();
    const std::string folder = language->FolderPath();
    const auto data = m_State->Data().Copy();
    const bool wait = m_State->WaitTime();
    // Must be set before the new state delivers its history, since OnMessageReceived compares
    // against it to hold back banners already seen.
    m_ReplayedUntil = GameTime();
    std::string refusal;
    if (!PlatformServices::Get().Package->IsDirectory(folder)) {
        refusal = folder + "/ doesn't exist";
    } else {
        auto result = LoadFolder(folder);
        if (!result.Ok()) {
            refusal = result.Problems.front().File + ": " + result.Problems.front().Message;
        } else {
            try {
                ClearScheduler();
                SetState(std::make_unique<UserState>(result.Tables, data, wait));
                // Taken over only once the state stands, so a throw leaves the old tables for the
                // way back below.
                m_Tables = std::move(result.Tables);
                m_LoadedFolder = folder;
            } catch (const std::exception& e) {
                refusal = e.what();
            }
        }
    }
    if (!refusal.empty()) {
        // The story goes on in the language it was in rather than stopping,
        // and so does the preference: the next launch must load what plays.
        Platform::Log::Error("story: cannot switch to {}: {}; staying in {}", folder, refusal, m_LoadedFolder);
        ClearScheduler();
        // Needed even if the new folder was merely missing and the old state is unharmed: the chat
        // is cleared below, and only a newly built state delivers its history to fill it again.
        SetState(std::make_unique<UserState>(m_Tables, data, wait));
        m_OwnSwitch = true;
        language->RefuseSwitch();
        m_OwnSwitch = false;
    }
    // The replay delivers the whole history again in the new language;
    // unread messages of the old language would show up twice.
    m_NewMessageBuffer.clear();
    ClearMessage();
}

// Loads m_LoadedFolder again and returns the problems, an empty list meaning success. If loading
// reports problems the running story is not touched; if the new state throws, the old story is
// rebuilt on the old tables.
std::vector<std::string> StateMaster::ReloadPlotScripts()
{
    const std::string folder = m_LoadedFolder;
    std::vector<std::string> problems;
    auto result = LoadFolder(folder);
    for (const auto& problem : result.Problems) {
        problems.push_back(problem.File + ": " + problem.Message);
    }
    // Faults that loading does not see stop the story only where they are played, as at
    // a start; the author hears of them now.
    std::vector<std::string> faults;
    if (problems.empty()) {
        for (const auto& finding : Larkspur::Storyboard::CheckPlotScripts(result).Problems) {
            // Faults are logged and shown in the banner, but they neither block the reload nor
            // appear in the returned list.
            faults.push_back((finding.Chapter.empty() ? "" : "chapter " + finding.Chapter + ": ") + finding.Message);
            Platform::Log::Error("story: {}: {}", folder, faults.back());
        }
        const auto data = m_State->Data().Copy();
        const bool wait = m_State->WaitTime();
        m_ReplayedUntil = GameTime();
        ClearScheduler();
        try {
            SetState(std::make_unique<UserState>(result.Tables, data, wait));
            m_Tables = std::move(result.Tables);
        } catch (const std::exception& e) {
            problems.push_back(e.what());
            ClearScheduler();
            SetState(std::make_unique<UserState>(m_Tables, data, wait));
        }
        m_NewMessageBuffer.clear();
        ClearMessage();
        // The screens drop what they show of the old state, as after a language switch;
        // this manager has rebuilt the story already.
        m_OwnSwitch = true;
        // Sent even if the state had to be rebuilt on the old tables, because the state and the
        // chat were replaced in that case too.
        SwitchLanguageEvent(LanguageMaster::Instance()->Language).Send();
        m_OwnSwitch = false;
    }
    const auto more = [](const std::vector<std::string>& list) {
        // One entry adds nothing; with three, the text shows the first and then " (and 2 more)".
        return list.size() > 1 ? " (and " + std::to_string(list.size() - 1) + " more)" : std::string();
    };
    // Tested again because building the state may have added a problem since the first test.
    if (problems.empty()) {
        Platform::Log::Info("story: {} reloaded", folder);
        if (!faults.empty()) {
            ShowBanner(folder + " reloaded, with faults: " + faults.front() + more(faults));
        }
        return problems;
    }
    for (const auto& problem : problems) {
        Platform::Log::Error("story: {} not reloaded: {}", folder, problem);
    }
    ShowBanner(folder + " not reloaded: " + problems.front() + more(problems));
    return problems;
}

// Sends the banner directly instead of through OnMessageReceived, so it appears even before
// framePassed is set and is not added to ShadowDevilMessages. The event points to a local object,
// so a receiver must not keep that pointer after Send returns.
void StateMaster::ShowBanner(const std::string& text)
{
    Larkspur::MessageReceivedEventArgs banner;
    banner.Message.Type = Larkspur::MessageType::Notification;
    banner.Message.Time = GameTime();
    banner.Message.Text = text;
    ShowNotificationEvent(&banner).Send();
}

void StateMaster::SaveAfterChoice()
{
    if (DevBuild()) {
        Platform::Log::Info("<<<< S A V I N G  G A M E >>>>");
    }
    if (auto* saves = SaveLoadGame::Current()) {
        saves->SaveGameState();
    }
    // Counts only the messages already moved to Messages; those still in the buffer are unread and
    // left out.
    Prefs().SetInt("ReadMessageCount", static_cast<int>(Messages.size()));
}

void StateMaster::OnApplicationFocus(bool focused)
{
    if (!focused) {
        // Losing focus saves only in the two scenes that play the story.
        const auto& scene = SceneTracker::ActiveScene();
        if (scene == SceneTracker::ScrollScene || scene == SceneTracker::FancyScene) {
            SaveAfterChoice();
        }
        return;
    }
    if (Prefs().HasKey("ReadMessageCount")) {
        Platform::Log::Info("You have {} unread messages.", UnreadMessageCount());
    }
}

// Counts down and comes to rest at 0: from 0.01, a step of 0.016 gives -0.006, and the next call
// gives 0.
void StateMaster::Update(float dt) { fastForwardTimer = fastForwardTimer > 0.0f ? fastForwardTimer - dt : 0.0f; }

// Starts again from the entrance chapter. UnlockChapters is left as it is, so chapters unlocked
// earlier stay open after a restart.
void StateMaster::RestartGame()
{
    auto& prefs = Prefs();
    prefs.SetInt("atEnding", 0);
    prefs.SetInt("showRestart", 0);
    prefs.SetInt("endchapter", 0);
    prefs.Save();
    if (m_State) {
        auto& globals = m_State->Data().GlobalVariables;
        if (auto it = globals.find("1"); it != globals.end()) {
            it->second = false;
        }
    }
    const int skip = prefs.GetInt("skip", 0);
    ClearScheduler();
    // Goes out while the old state is still attached, whereas JumpProgressEvent follows once the
    // new one is in place. The second event also empties the unread buffer, which the first does
    // not.
    ReconstructStateEvent().Send();
    // endchapter was set to 0 above, so the wait rule of InitState comes down to skip alone: 0
    // waits, any other value does not.
    SetState(std::make_unique<UserState>(m_Tables, kEntranceChapter, GameTime(), skip == 0));
    JumpProgressEvent().Send();
    if (auto* settings = FindScreen<ISkipSettingView>(UINameConfig::SettingsPanel)) {
        settings->RefreshSkip();
    }
    // Saved once the new state is in place, so that the files hold the restarted game and not the
    // abandoned one.
    SaveLoadGame::SaveState();
    SaveLoadGame::SaveUnlockedChapter();
    if (auto* sound = ManagerHooks::Get().Sound) {
        sound->StopMusic(true, false);
    }
    ShowPanel(UINameConfig::MainPanel);
}

void StateMaster::DeleteSaveData()
{
    // This removes "skip" as well, so the restart reads 0 for it and the new story waits.
    Prefs().DeleteAll();
    SaveLoadGame::DeleteData();
    // The restart saves the unlocked chapters again: deleted data must not
    // come back with it.
    UnlockChapters = {kEntranceChapter};
    RestartGame();
}

void StateMaster::StartWaitToSendNotification() { m_Routines.Start(WaitToSendNotification()); }

Platform::Routine StateMaster::WaitToSendNotification()
{
    // Notifications raised during this half second are dropped by OnMessageReceived, not shown
    // late.
    co_await Platform::WaitSeconds{0.5f};
    framePassed = true;
}

} // namespace Ossel
