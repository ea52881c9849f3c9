/*
 * Runs the game's life from start-up to quitting: it starts the managers, drives them by fixed
 * step and by frame, and schedules or cancels notifications as the window comes and goes. Create
 * must come first, since it initialises the clock and decides whether the managers start on a
 * later frame or wait for a separate InitScrollScene call. The ManagersStarted flag in the game
 * context guards that start and also gates the announcements. Per-frame code reaches the clock,
 * story driver and sound through Existing(), so it works before they exist.
 */
#include "runtime/game/GameMaster.h"

#include "runtime/bundles/ABMaster.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/core/GameContext.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/core/ManagerHooks.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/SceneTracker.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/EventHandler.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/notify/ClosedAppNotifications.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/LocalTime.h"
#include "runtime/time/TimeMaster.h"
#include "story/utility/ChronoTaskExecutor.h"

#include "platform/log/Log.h"

namespace Ossel {

bool GameMaster::Loaded() { return GameContext::Current().ManagersStarted; }

namespace {
void ShowPanel(const char* name)
{
    // Without a panel host the request is dropped, and start-up goes on with no screen shown.
    if (auto* panels = IPanelHost::Current()) {
        panels->ShowPanel(name, {});
    }
}
} // namespace

GameMaster::GameMaster() = default;

GameMaster::~GameMaster() = default;

void GameMaster::Create()
{
    auto& services = PlatformServices::Get();
    Device = services.Host.DeviceModel;
    // Lowered so that InitScrollScene passes its guard for this start-up.
    GameContext::Current().ManagersStarted = false;
    reviewTimer = 0.0f;
    m_SaveGameManager = std::make_unique<SaveLoadGame>();
    AndroidCleanNotification();
    // The clock is initialised before IsFirstTime is read, both just below and later in
    // LanguageMaster::Init, which picks the language by it.
    TimeMaster::Instance()->Init();
    // On a first run nothing here starts the managers: Loaded() stays false until InitScrollScene
    // is called, and until then no closed-app notification is scheduled by AnnounceUpcoming.
    if (TimeMaster::Instance()->IsFirstTime) {
        ShowPanel(UINameConfig::NotificationConfirmation);
    } else {
        m_Routines.Start(StartManagersNextFrame());
        ShowPanel(UINameConfig::SplashScreenPanel);
        ShowPanel(UINameConfig::CorvelSplash);
    }
    // Over the first screens: the player learns before playing that nothing
    // will be kept.
    SaveLoadGame::ReportUnusableFolder();
}

Platform::Routine GameMaster::StartManagersNextFrame()
{
    // The wait puts the managers' start on a later frame, after Create has asked for the splash
    // panels.
    co_await Platform::NextFrame{};
    InitScrollScene();
}

void GameMaster::InitScrollScene()
{
    if (Loaded()) {
        return;
    }
    auto& services = PlatformServices::Get();
    // Channels are registered before the flag below turns true. AnnounceUpcoming does nothing
    // until then, so what it schedules finds its channel registered.
    for (const auto& channel : ClosedAppNotifications::Channels()) {
        services.Notifications->RegisterChannel(channel);
    }
    // Set before the Init calls, so a call that comes back here from one of them returns at the
    // guard instead of starting the managers twice.
    GameContext::Current().ManagersStarted = true;
    ABMaster::Instance()->Init();
    LanguageMaster::Instance()->Init();
    StateMaster::Instance()->Init();
    CGMaster::Instance()->Init();
    auto& hooks = ManagerHooks::Get();
    if (hooks.InitPanels) {
        hooks.InitPanels();
    }
    // Every stored file has been read by now: the player learns which were
    // damaged and what became of them.
    SaveLoadGame::ReportDamage();
    if (hooks.InitSound) {
        hooks.InitSound();
    }
}

void GameMaster::RelaunchManagers()
{
    if (auto& relaunchUpper = ManagerHooks::Get().RelaunchPanels) {
        relaunchUpper();
    }
    SoundMaster::Relaunch();
    // The driver before the rest: its state's tasks and bus entries go with it.
    StateMaster::Relaunch();
    CGMaster::Relaunch();
    LanguageMaster::Relaunch();
    ABMaster::Relaunch();
    TimeMaster::Relaunch();
    // The bus goes after the panels and managers, so observers destroyed along the way can still
    // take themselves off its lists.
    EventHandler::Relaunch();
    Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
    // With the flag down, the next InitScrollScene starts the managers again.
    GameContext::Current().ManagersStarted = false;
}

void GameMaster::FixedUpdate(float stepSeconds)
{
    Larkspur::TimeSpan step;
    // A step that cannot be expressed as a TimeSpan is dropped whole, and the game clock stays
    // where it was.
    if (!Larkspur::TimeSpan::TryFromSeconds(stepSeconds, step)) {
        return;
    }
    TimeMaster::Instance()->Step(step);
}

void GameMaster::Update(float dt)
{
    Larkspur::TimeSpan frame;
    // Only the wall-clock follow depends on the conversion. If dt does not convert, the trackers,
    // managers and routines below still receive the raw value.
    if (auto* clock = TimeMaster::Existing(); clock != nullptr && Larkspur::TimeSpan::TryFromSeconds(dt, frame)) {
        clock->FollowWallClock(frame);
    }
    SceneTracker::Advance(dt);
    if (auto* driver = StateMaster::Existing()) {
        driver->Update(dt);
    }
    // The music routines need each frame's dt for their fades.
    if (auto* sound = SoundMaster::Existing()) {
        sound->Update(dt);
    }
    m_Runner.Step(dt);
    reviewTimer += dt;
    // The timer sums frame times, so a draw takes place once more than 420 seconds (seven minutes)
    // have passed. Only a draw of 1 asks for a review, and without a random source the draw stays
    // 0. The timer restarts from zero whatever the outcome.
    if (reviewTimer > 420.0f) {
        auto& random = PlatformServices::Get().Host.Random;
        const int draw = random ? random(2) : 0;
        auto* achievements = ManagerHooks::Get().Achievements;
        if (draw == 1 && achievements != nullptr) {
            achievements->RequestReview();
        }
        reviewTimer = 0.0f;
    }
}

void GameMaster::OnApplicationFocus(bool focused)
{
    auto* clock = TimeMaster::Existing();
    // The clock is told only of the loss, the story driver of both changes. Preferences are saved
    // after both have reacted, so values they set while reacting are included.
    if (!focused) {
        if (clock != nullptr) {
            clock->OnApplicationFocus(false);
        }
        if (auto* driver = StateMaster::Existing()) {
            driver->OnApplicationFocus(false);
        }
        PlatformServices::Get().Preferences->Save();
        return;
    }
    AndroidCleanNotification();
    if (auto* driver = StateMaster::Existing()) {
        driver->OnApplicationFocus(true);
    }
}

void GameMaster::OnApplicationVisible(bool visible)
{
    // A minimised window shows nothing: what arrives meanwhile is announced
    // as if the game were closed, and taken back once the chat is in sight.
    if (!visible) {
        // The result records whether scheduling was attempted. If the story was not running,
        // m_Announced is false and showing the window again cancels nothing.
        m_Announced = AnnounceUpcoming();
    } else if (m_Announced) {
        AndroidCleanNotification();
        m_Announced = false;
    }
}

bool GameMaster::AnnounceUpcoming()
{
    auto* clock = TimeMaster::Existing();
    // The clock must exist and be timing, and the managers must have started, or there is nothing
    // to announce.
    if (clock == nullptr || !clock->Timing || !Loaded()) {
        return false;
    }
    // This is the path of a game that was minimised and then quits: the old set is cancelled
    // before a new one is scheduled from the present time, so no message is announced twice.
    if (m_Announced) {
        // What was announced when the window went down has partly arrived since.
        AndroidCleanNotification();
        m_Announced = false;
    }
    try {
        AndroidNotificationMessage(LocalNow(*PlatformServices::Get().Clock));
    } catch (const std::exception& e) {
        Platform::Log::Error("notifications: scheduling stopped: {}", e.what());
    }
    // True even after an exception, because some notifications may have gone out before it. The
    // caller then still cancels them when the window is shown.
    return true;
}

void GameMaster::OnApplicationQuit()
{
    // An unfocused window still shows the chat: only a closed game (or a
    // minimised window) leaves messages the player cannot see.
    AnnounceUpcoming();
    if (auto* bundles = ABMaster::Existing()) {
        bundles->OnApplicationQuit();
    }
}

void GameMaster::FFTriger()
{
    auto* clock = TimeMaster::Instance();
    // The task is fired while the clock still shows the old time. The clock then moves by the
    // returned jump, so it catches up with the task only afterwards.
    const auto jump = Corvel::Utility::ChronoTaskExecutor::Instance().TickNext(clock->GameTime());
    clock->Tick(jump);
}

void GameMaster::AndroidNotificationMessage(Larkspur::DateTime wallNow)
{
    auto* driver = StateMaster::Existing();
    auto* clock = TimeMaster::Existing();
    if (driver == nullptr || driver->State() == nullptr || clock == nullptr) {
        return;
    }
    // One reading of the game time both selects the unsent lines and goes to Schedule, so the two
    // agree.
    const auto gameTime = clock->GameTime();
    auto* language = LanguageMaster::Existing();
    ClosedAppNotifications::Schedule(*PlatformServices::Get().Notifications, driver->State()->GetUnsentLines(gameTime),
                                     gameTime, wallNow,
                                     language != nullptr ? language->Language : SystemLanguage::English);
}

void GameMaster::AndroidCleanNotification() { PlatformServices::Get().Notifications->CancelAll(); }

void GameMaster::StartEndState() { m_Routines.Start(EndStateRoutine()); }

Platform::Routine GameMaster::EndStateRoutine()
{
    auto& prefs = *PlatformServices::Get().Preferences;
    // The preference is read again on each pass, so the loop ends at the first check that finds
    // another value. A missing key counts as 0 and ends it before anything is saved.
    while (prefs.GetInt("showRestart", 0) == 1) {
        if (auto* driver = StateMaster::Existing(); driver != nullptr && driver->State() != nullptr) {
            auto& globals = driver->State()->Data().GlobalVariables;
            // The variable is cleared only if it is present; find avoids creating an entry in the
            // saved data.
            if (auto it = globals.find("1"); it != globals.end()) {
                it->second = false;
            }
        }
        SaveLoadGame::SaveState();
        SaveLoadGame::SaveUnlockedChapter();
        co_await Platform::WaitSeconds{1.0f};
    }
}

} // namespace Ossel
