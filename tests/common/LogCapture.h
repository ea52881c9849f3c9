#pragma once

// Records what the debug log receives while the object lives:
//
//   LogCapture log;
//   DoSomething();
//   EXPECT_TRUE(log.Contains("Fail to load AssetBundle!"));

#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/log/RecordingLogSink.h"

class LogCapture {
public:
    LogCapture() : m_Sink(std::make_shared<Platform::RecordingLogSink>()) { Platform::Log::AddSink(m_Sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Platform::Log::RemoveSink(m_Sink); }

    // True when a line with exactly this text was logged.
    bool Contains(const std::string& text) const { return m_Sink->Contains(text); }
    // True when some logged line contains `fragment`.
    bool ContainsFragment(const std::string& fragment) const
    {
        for (const auto& line : m_Sink->Lines()) {
            if (line.text.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The texts logged so far, in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& line : m_Sink->Lines()) {
            texts.push_back(line.text);
        }
        return texts;
    }
    Platform::RecordingLogSink& Sink() { return *m_Sink; }

private:
    std::shared_ptr<Platform::RecordingLogSink> m_Sink;
};
