#pragma once

// TimeMaster: the game clock. The story's timeline starts at the very first
// run on this device and advances with every fixed step while the clock runs;
// screens that freeze the story stop it. It keeps counting while the
// application is closed: the time away is added when the game comes back.
// Every advance ticks the one scheduler (ChronoTaskExecutor), so due tasks
// fire in due-time order, and the clock publishes on the bus whether the
// companions are online.
//
// Preferences: "FirstTime" (first run, date-time text to the second),
// "TotalTime" (Timer, ticks as decimal text), "QuitTime" (wall clock at the
// last focus loss, date-time text).

#include "runtime/core/SingletonBase.h"
#include "story/time/DateTime.h"
#include "story/time/TimeSpan.h"

#include <optional>
#include <string>

namespace Ossel {

class TimeMaster : public SingletonBase<TimeMaster> {
public:
    // Restores the first-run time and the accumulated time, adding the time
    // since the stored quit time; on the first run stores "FirstTime".
    void Init() override;

    // Advances the clock by `delta` and fires every due task; does nothing
    // while the clock is stopped. Sends OnOnline / OnOffline on a change.
    void Tick(Larkspur::TimeSpan delta);

    // m_FirstRunTime + Timer: the current time of the story engine.
    Larkspur::DateTime GameTime() const { return m_FirstRunTime + Timer; }

    // Re-synchronises the clock with the wall clock (after a chapter jump).
    void UpdateGameTime();

    // Focus loss stores "QuitTime" and "TotalTime"; focus regained ticks the
    // time away (nothing while the clock is stopped).
    void OnApplicationFocus(bool focused);

    Larkspur::DateTime FirstRunTime() const { return m_FirstRunTime; }

    // Game time elapsed since the first run.
    Larkspur::TimeSpan Timer;
    // Whether the clock runs; false after start-up until a screen starts it.
    bool Timing = false;
    // Last online state published on the bus.
    bool Online = false;
    // True when no first-run time was stored.
    bool IsFirstTime = false;
    // The speed of the platform's fixed steps (1 = real time).
    float TimeScale = 1.0f;

    // The text forms of the stored values; each reads back as written.
    static std::string FormatDateTime(Larkspur::DateTime time);
    static std::optional<Larkspur::DateTime> ParseDateTime(const std::string& text);
    static std::string FormatTimeSpan(Larkspur::TimeSpan span);
    static std::optional<Larkspur::TimeSpan> ParseTimeSpan(const std::string& text);

private:
    Larkspur::DateTime m_FirstRunTime;
};

} // namespace Ossel
