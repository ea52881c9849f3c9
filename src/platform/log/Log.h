#pragma once

// The debug log. Every layer above the story engine writes here:
//
//   Platform::Log::Info("Got {} achievements", count);
//   Platform::Log::Warning("bundles: [cg/7] missing");
//   Platform::Log::Error("State save failed: {}", reason);
//   Platform::Log::Dev("<<<< S A V I N G  G A M E >>>>");  // development builds only
//
// Lines go to one spdlog logger ("ossel"), which prints to stderr by
// default. Tests and the headless player attach extra sinks (RecordingLogSink)
// to read what was written. Format strings follow fmt.

#include <memory>
#include <string_view>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/sink.h>

namespace Platform::Log {

// The game's logger (created on first use).
spdlog::logger& Logger();

// Adds a sink to the logger (tests, the headless player's dump); the sink
// sees every line from now on.
void AddSink(std::shared_ptr<spdlog::sinks::sink> sink);
// Removes a sink added with AddSink.
void RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink);

// Whether this is a development build: development-only lines are written
// only then. Defaults to true in builds without NDEBUG.
bool IsDevelopmentBuild();
void SetDevelopmentBuild(bool development);

template <class... Args> void Info(spdlog::format_string_t<Args...> format, Args&&... args)
{
    Logger().info(format, std::forward<Args>(args)...);
}

template <class... Args> void Warning(spdlog::format_string_t<Args...> format, Args&&... args)
{
    Logger().warn(format, std::forward<Args>(args)...);
}

template <class... Args> void Error(spdlog::format_string_t<Args...> format, Args&&... args)
{
    Logger().error(format, std::forward<Args>(args)...);
}

// An information line written in development builds only.
template <class... Args> void Dev(spdlog::format_string_t<Args...> format, Args&&... args)
{
    if (IsDevelopmentBuild()) {
        Logger().info(format, std::forward<Args>(args)...);
    }
}

// Plain-text forms, for messages that are data rather than format strings.
inline void InfoText(std::string_view text) { Logger().info("{}", text); }
inline void WarningText(std::string_view text) { Logger().warn("{}", text); }
inline void ErrorText(std::string_view text) { Logger().error("{}", text); }
inline void DevText(std::string_view text)
{
    if (IsDevelopmentBuild()) {
        Logger().info("{}", text);
    }
}

} // namespace Platform::Log
