#pragma once

// CountdownText: how a timed choice shows the time left before the default
// answer is taken. Players read a clock, not a float: "0:13", "59:41",
// "1:02:05". A second that has begun counts as left, so the display reaches
// "0:00" only when the time is up.

#include <string>

namespace Ossel {

// m:ss under an hour, h:mm:ss from an hour on; negative or not-a-number
// time shows "0:00".
std::string CountdownText(double secondsLeft);

} // namespace Ossel
