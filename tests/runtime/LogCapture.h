/*
 * Replaces spdlog's process-wide default logger with one that writes into memory, and puts the
 * earlier logger back on destruction. The text can then be searched by substring. Captures that
 * overlap must end in reverse order of creation, because each restores the logger it found.
 */
#pragma once

// Captures what the managers write to the debug log while a test runs.

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace OsselTest {

class LogCapture {
public:
    LogCapture()
    {
        m_Sink = std::make_shared<Sink>();
        m_Previous = spdlog::default_logger();
        auto logger = std::make_shared<spdlog::logger>("capture", m_Sink);
        // A new spdlog logger starts at info level, which would drop debug and trace lines before
        // they reach the sink.
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(m_Previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_Sink->Lines; }
    bool Contains(const std::string& text) const
    {
        return std::any_of(Lines().begin(), Lines().end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    std::size_t Count(const std::string& text) const
    {
        return static_cast<std::size_t>(std::count_if(Lines().begin(), Lines().end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    void Clear() { m_Sink->Lines.clear(); }

private:
    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        std::vector<std::string> Lines;
        void sink_it_(const spdlog::details::log_msg& msg) override
        {
            // The payload is a view into spdlog's buffer, so the text is copied. It is the bare
            // message, without time or level.
            Lines.emplace_back(msg.payload.data(), msg.payload.size());
        }
        void flush_() override {}
    };
    std::shared_ptr<Sink> m_Sink;
    // Holding the earlier logger here keeps it alive while it is not the default.
    std::shared_ptr<spdlog::logger> m_Previous;
};

} // namespace OsselTest
