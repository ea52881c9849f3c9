#pragma once

// GameMaster: the start-up object of the game. At creation it records the
// device, requests the frame rate, adds the save component, clears stale
// notifications and starts the game clock; then it shows the notification
// consent (first run) or the splash screens and starts the managers once
// (InitScrollScene) in their fixed order: bundles, language, story driver,
// pictures, panels, sound. Every fixed step it ticks the game clock; every
// frame it lets the clock follow the wall clock, steps the managers' runner
// (it owns it) and moves the review timer. On focus loss it saves; the game
// runs on unfocused and minimised. The closed-app notifications announce what
// the player cannot see: they are scheduled when the window is minimised (and
// cancelled when it is shown again) and on quitting; focus regained cancels
// them.
//
// The frame driver of the platform calls Create, FixedUpdate, Update,
// OnApplicationFocus, OnApplicationVisible and OnApplicationQuit.

#include "runtime/core/ManagerRunner.h"
#include "runtime/save/SaveLoadGame.h"
#include "story/time/DateTime.h"

#include <memory>
#include <string>

namespace Ossel {

class GameMaster {
public:
    GameMaster();
    ~GameMaster();
    GameMaster(const GameMaster&) = delete;
    GameMaster& operator=(const GameMaster&) = delete;

    // The start-up steps (see the type's description).
    void Create();

    // One fixed step of `stepSeconds` of game speed.
    void FixedUpdate(float stepSeconds);
    // One frame of `dt` seconds.
    void Update(float dt);
    void OnApplicationFocus(bool focused);
    void OnApplicationVisible(bool visible);
    void OnApplicationQuit();

    // Fast-forward: fires the next task ahead of time and moves the clock by
    // the jump (nothing when no task waits).
    static void FFTriger();
    // Starts the managers, once per process lifetime.
    static void InitScrollScene();
    // Schedules the closed-app notifications as of wall-clock `wallNow`.
    static void AndroidNotificationMessage(Larkspur::DateTime wallNow);
    // Cancels every scheduled and shown notification.
    static void AndroidCleanNotification();
    // Keeps the end state while "showRestart" is 1 (once per second: clears
    // global variable "1", saves the story and the unlocked chapters).
    void StartEndState();

    // Ends the managers' lifetime and begins a new one, as a fresh process
    // would: every manager, the bus and the scheduler start empty (the
    // headless player's relaunch; tests). Storage and preferences stay.
    static void RelaunchManagers();

    // The managers were started (kept in the game context).
    static bool Loaded();

    int TargetFrameRate = 60;
    std::string Device;
    float reviewTimer = 0.0f;
    SaveLoadGame* saveGameManager() const { return m_SaveGameManager.get(); }

private:
    Platform::Routine StartManagersNextFrame();
    Platform::Routine EndStateRoutine();
    // Schedules the closed-app notifications from now on, in place of any
    // this object scheduled before; false when the story does not run yet.
    bool AnnounceUpcoming();

    // First, so it outlives every routine started on it.
    ManagerRunner m_Runner;
    std::unique_ptr<SaveLoadGame> m_SaveGameManager;
    ManagerRoutines m_Routines;
    // Notifications scheduled for a minimised window are out.
    bool m_Announced = false;
};

} // namespace Ossel
