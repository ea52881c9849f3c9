#include "screens/chat/CountdownText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace Ossel {

std::string CountdownText(double secondsLeft)
{
    // Beyond a few years nothing readable is left to show; the cap keeps the
    // conversion to an integer defined.
    constexpr double Longest = 99.0 * 24.0 * 3600.0;
    if (!(secondsLeft > 0.0)) {
        return "0:00";
    }
    const auto total = static_cast<std::int64_t>(std::ceil(std::fmin(secondsLeft, Longest)));
    const std::int64_t hours = total / 3600;
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t seconds = total % 60;
    if (hours > 0) {
        return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
    }
    return fmt::format("{}:{:02}", minutes, seconds);
}

} // namespace Ossel
