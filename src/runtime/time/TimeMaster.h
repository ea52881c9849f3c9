#pragma once

// TimeMaster: the game clock. The story's timeline starts at the very first
// run on this device and follows the wall clock from then on, on every
// screen: every fixed step advances it, and each frame compares the wall
// clock with what the steps covered, so that time the frames did not cover
// (a desktop sleep, a suspended or stalled process, a window the system
// stopped drawing) is caught up in one step, as time away is. Screens that
// freeze the story stop it; start-up and the title screen only hold it. It keeps counting while the application is
// closed: the time away is added at the next start. Every advance ticks the
// one scheduler (ChronoTaskExecutor), so due tasks fire in due-time order,
// and the clock publishes on the bus whether the companions are online.
//
// Elapsed wall time is counted in UTC from a high-water mark of the wall
// time the game has seen: a daylight-saving change does not move it, and a
// clock set back then restored does not count the gap as time away (while
// the wall clock is behind the mark, the mark moves on with the frames).
//
// Preferences: "FirstTime" (first run, local date-time text to the second),
// "TotalTime" (Timer, ticks as decimal text), "QuitTime" (local wall clock at
// the last focus loss, date-time text) and "QuitTimeUtc" (the high-water
// mark at the last focus loss, UTC date-time text). Stored times that do not
// read back or are out of range are logged and replaced by the wall clock
// since the first run; the saved story then keeps the timeline from running
// backwards (NotBefore).

#include "runtime/core/SingletonBase.h"
#include "story/time/DateTime.h"
#include "story/time/TimeSpan.h"

#include <optional>
#include <string>

namespace Ossel {

class TimeMaster : public SingletonBase<TimeMaster> {
public:
    // Restores the first-run time and the accumulated time, adding the time
    // since the stored high-water mark; on the first run stores "FirstTime".
    // The clock is held from here until a screen starts it.
    void Init() override;

    // Advances the clock by `delta` and fires every due task; does nothing
    // while the clock is stopped. Sends OnOnline / OnOffline on a change.
    void Tick(Larkspur::TimeSpan delta);

    // One fixed step of the platform: Tick, counted as covered wall time.
    void Step(Larkspur::TimeSpan delta);

    // Once per frame, after its fixed steps, with the frame's length:
    // catches up the wall time the steps did not cover and moves the
    // high-water mark.
    void FollowWallClock(Larkspur::TimeSpan frame);

    // The saved story reached `time`: the clock never starts behind it.
    void NotBefore(Larkspur::DateTime time);

    // Stops the story without letting the clock fall behind the wall clock
    // (start-up, the title screen): the clock follows the wall clock but
    // fires nothing until a screen starts it; the tasks that fell due then
    // fire at once, in order, as after time away, so that the story's events
    // happen in the chat, not under the title.
    void Hold();

    // m_FirstRunTime + Timer: the current time of the story engine.
    Larkspur::DateTime GameTime() const { return m_FirstRunTime + Timer; }

    // Re-synchronises the clock with the wall clock (after a chapter jump).
    void UpdateGameTime();

    // Focus loss stores "QuitTime", "QuitTimeUtc" and "TotalTime". The game
    // keeps running unfocused, so focus regained adds nothing: the frames
    // counted the time, and a suspension shows as a wall-clock jump.
    void OnApplicationFocus(bool focused);

    Larkspur::DateTime FirstRunTime() const { return m_FirstRunTime; }

    // Game time elapsed since the first run.
    Larkspur::TimeSpan Timer;
    // Whether the clock runs; false after start-up (held) until a screen
    // starts it.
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
    // The latest wall time seen (UTC), moved on by the frames while the wall
    // clock is behind it.
    Larkspur::DateTime m_WallSeen;
    // Wall time since the last frame that the fixed steps covered.
    Larkspur::TimeSpan m_Stepped;
    // Wall time the steps did not cover, not yet caught up.
    Larkspur::TimeSpan m_Uncovered;
    // Held (see Hold).
    bool m_Held = false;
};

} // namespace Ossel
