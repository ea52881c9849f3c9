#pragma once

#include "story/time/TimeSpan.h"

#include <string_view>

namespace Larkspur::Storyboard {

// How far a wait or typing time of a plot script may reach, either way (a negative wait
// sends a line before the one above it). The shipped story waits ten hours at most; a
// year leaves authors every pacing they could want, and keeps a forged or mistyped cell
// ("9e11") from moving a line past the ends of the calendar.
inline constexpr TimeSpan MaxContentTime = TimeSpan::FromDays(365);

// Returns `span` read from `cell`; throws InvalidOperationError when it lies outside
// -MaxContentTime ... MaxContentTime:
// "<what> "<cell>" is outside -31536000 to 31536000 seconds.".
TimeSpan CheckedContentTime(TimeSpan span, std::string_view what, std::string_view cell);

} // namespace Larkspur::Storyboard
