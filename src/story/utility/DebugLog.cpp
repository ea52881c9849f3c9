/*
 * Hands each diagnostic line to a replaceable callback shared by the whole process, or to standard
 * error when none is set.
 */
#include "story/utility/DebugLog.h"

#include <iostream>
#include <mutex>
#include <utility>

namespace Corvel::Utility {

namespace {

std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

DebugLog::Sink& CurrentSink()
{
    static DebugLog::Sink sink;
    return sink;
}

} // namespace

DebugLog::Sink DebugLog::SetSink(Sink sink)
{
    std::lock_guard lock(SinkMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

void DebugLog::Write(Level level, std::string_view message)
{
    Sink sink;
    {
        // The sink is copied under the lock but called after it is released. The mutex is not
        // recursive, so a sink that itself calls Write or SetSink would otherwise deadlock.
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(level, message);
        return;
    }
    static constexpr std::string_view kPrefix[] = {"[story] ", "[story] warning: ", "[story] error: "};
    // The level is the index, so the prefixes must stay in the order of the enum.
    std::cerr << kPrefix[static_cast<int>(level)] << message << '\n';
}

} // namespace Corvel::Utility
