#pragma once

// ReadAloud: while the player has it on, every message arriving in the chat
// is read aloud under the name of whoever writes it, and every choice when
// it is offered, in a voice of the display language. Utterances queue in
// the speech service, so a burst of messages is read to the end, one after
// the other. Turning it off stops the reading at once.

#include "platform/speech/SpeechService.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/language/SystemLanguage.h"
#include "runtime/state/StoryEvents.h"

#include <string>

namespace Ossel {

class ReadAloud final : public IEventObserver {
public:
    ReadAloud(StoryEvents& story, Platform::ISpeechService& speech, SystemLanguage language);

    void SetEnabled(bool enabled);
    bool Enabled() const { return m_Enabled; }

    // Follows the offered choices and the display language.
    void HandleEvent(const EventData& resp) override;

    // The language tag of the voice for a display language ("en", "zh-TW").
    static std::string LanguageTag(SystemLanguage language);
    // Who the player is when a message from the player's side is read.
    static std::string PlayerName(SystemLanguage language);

private:
    void OnMessage(const Larkspur::Message& message);
    void Say(std::string text);

    Platform::ISpeechService* m_Speech;
    SystemLanguage m_Language;
    bool m_Enabled = false;
    Larkspur::ScopedConnection m_Messages;
};

} // namespace Ossel
