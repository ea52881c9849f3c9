#pragma once

// The speech service of the desktop: speech-dispatcher, through its client
// library. The connection is opened on the first utterance. When no speech
// service can be reached, or it refuses an utterance, the game says so once
// in the log and reads nothing more for the rest of the run: read-aloud is a
// help, never a reason to interrupt play.

#include <map>
#include <memory>
#include <string>

#include "platform/speech/SpeechService.h"

namespace Platform {

class SpeechDispatcherService final : public ISpeechService {
public:
    SpeechDispatcherService();
    SpeechDispatcherService(const SpeechDispatcherService&) = delete;
    SpeechDispatcherService& operator=(const SpeechDispatcherService&) = delete;
    ~SpeechDispatcherService() override;

    void Speak(const Utterance& utterance) override;
    void StopAll() override;

    // False once the service could not be reached or failed: nothing is read.
    bool Available() const { return !m_Silenced; }

private:
    bool Connect();
    void Silence(const std::string& reason);
    // Switches the voice to `language` where the service has one for it.
    void UseLanguage(const std::string& language);
    std::string VoiceLanguageFor(const std::string& language);

    // The open connection; the client library's own type stays out of this header.
    struct Connection;
    std::unique_ptr<Connection> m_Connection;
    bool m_Silenced = false;
    std::string m_Language;
    // The service's own name of the voice language that reads a language
    // (empty: none does), asked once per language.
    std::map<std::string, std::string> m_VoiceLanguage;
};

} // namespace Platform
