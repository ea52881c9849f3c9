/*
 * Range check for story times: returns the span unchanged or throws an error quoting the cell, so
 * it can wrap a parse in place.
 */
#include "story/storyboard/ContentTimes.h"

#include "story/errors/StoryErrors.h"

#include <string>

namespace Larkspur::Storyboard {

TimeSpan CheckedContentTime(TimeSpan span, std::string_view what, std::string_view cell)
{
    // Both limits are themselves accepted: 31536000 seconds passes, 31536001 throws.
    if (span < -MaxContentTime || span > MaxContentTime) {
        const std::string limit = std::to_string(MaxContentTime.Ticks() / TimeSpan::TicksPerSecond);
        throw InvalidOperationError(std::string(what) + " \"" + std::string(cell) + "\" is outside -" + limit + " to " +
                                    limit + " seconds.");
    }
    return span;
}

} // namespace Larkspur::Storyboard
