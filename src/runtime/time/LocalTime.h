#pragma once

// The one conversion between the platform's wall-clock times and the story's
// local calendar times (DateTime has no time zone: the story counts in the
// phone's local time), and UTC for counting elapsed wall time. Every manager that reads the wall clock or hands a time
// to the platform goes through here.

#include "platform/core/WallClock.h"
#include "story/time/DateTime.h"

namespace Ossel {

// The local calendar time of a wall-clock time.
Larkspur::DateTime ToLocalDateTime(Platform::WallTime time);
// The wall-clock time of a local calendar time (a time in a daylight-saving
// gap lands as the system's mktime places it).
Platform::WallTime FromLocalDateTime(Larkspur::DateTime time);
// The wall clock now, as local calendar time.
Larkspur::DateTime LocalNow(const Platform::IWallClock& clock);
// The UTC calendar time of a wall-clock time, and the wall clock now in UTC:
// elapsed time is counted on it, so that a daylight-saving or time-zone
// change does not move it.
Larkspur::DateTime ToUtcDateTime(Platform::WallTime time);
Larkspur::DateTime UtcNow(const Platform::IWallClock& clock);

} // namespace Ossel
