/*
 * Holds the process-wide logger and the development flag that Dev and DevText consult before
 * writing.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <atomic>

#include <spdlog/sinks/stdout_color_sinks.h>

namespace Platform::Log {

namespace {

#ifdef NDEBUG
std::atomic<bool> g_Development{false};
#else
std::atomic<bool> g_Development{true};
#endif

} // namespace

spdlog::logger& Logger()
{
    // A function-local static is initialised once even if several threads log first.
    static const std::shared_ptr<spdlog::logger> logger = [] {
        auto created =
            std::make_shared<spdlog::logger>("ossel", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        created->set_level(spdlog::level::info);
        created->set_pattern("[%H:%M:%S.%e] [%l] %v");
        return created;
    }();
    return *logger;
}

void AddSink(std::shared_ptr<spdlog::sinks::sink> sink) { Logger().sinks().push_back(std::move(sink)); }

void RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink)
{
    auto& sinks = Logger().sinks();
    // Matches by pointer, so only the very same sink object goes: all its entries if it was added
    // twice, none if it was never added.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

bool IsDevelopmentBuild() { return g_Development.load(); }

void SetDevelopmentBuild(bool development) { g_Development.store(development); }

} // namespace Platform::Log
