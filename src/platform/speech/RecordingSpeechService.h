#pragma once

// A speech service that only records: the queue of what it was asked to read
// since the last StopAll, and how often everything was stopped.

#include <vector>

#include "platform/speech/SpeechService.h"

namespace Platform {

class RecordingSpeechService final : public ISpeechService {
public:
    void Speak(const Utterance& utterance) override { m_Queue.push_back(utterance); }
    void StopAll() override
    {
        m_Queue.clear();
        ++m_StopCount;
    }

    // What would still be read, in the order it would be read.
    const std::vector<Utterance>& Queue() const { return m_Queue; }
    int StopCount() const { return m_StopCount; }

private:
    std::vector<Utterance> m_Queue;
    int m_StopCount = 0;
};

} // namespace Platform
