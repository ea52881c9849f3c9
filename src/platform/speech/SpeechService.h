#pragma once

// Read-aloud output of the system's speech service. The game talks to this
// interface; the desktop build uses SpeechDispatcherService, tests use
// RecordingSpeechService.

#include <string>

namespace Platform {

struct Utterance {
    std::string text;
    // The language of the text as a tag ("en", "ja", "zh-CN"): a voice of
    // that language reads it where one is installed, else the default voice.
    std::string language;

    bool operator==(const Utterance&) const = default;
};

class ISpeechService {
public:
    virtual ~ISpeechService() = default;
    // Queues the utterance behind those still being read; an earlier one is
    // never cut off by a later one.
    virtual void Speak(const Utterance& utterance) = 0;
    // Stops the utterance being read and drops every queued one.
    virtual void StopAll() = 0;
};

} // namespace Platform
