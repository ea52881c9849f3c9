#pragma once

// A log sink that keeps the lines it receives, with their level, for tests
// and for the headless player's "log" dump (warnings and errors since the
// last dump). Thread-safe.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <spdlog/sinks/base_sink.h>

namespace Platform {

struct LogLine {
    spdlog::level::level_enum level;
    std::string text;
};

class RecordingLogSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Every line received so far.
    std::vector<LogLine> Lines()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return m_Lines;
    }
    // The lines received so far, and forgets them.
    std::vector<LogLine> Take()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::exchange(m_Lines, {});
    }
    // True when a line with exactly this text was received.
    bool Contains(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const LogLine& line : m_Lines) {
            if (line.text == text) {
                return true;
            }
        }
        return false;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        m_Lines.push_back(LogLine{msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::vector<LogLine> m_Lines;
};

} // namespace Platform
