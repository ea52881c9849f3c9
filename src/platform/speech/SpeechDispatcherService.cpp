/*
 * Reads utterances aloud through one lazily opened speech-dispatcher connection. Speak connects if
 * needed, selects a voice language and queues the text. Failing to connect, speak or cancel ends
 * in Silence, which closes the connection and blocks reconnecting for this object's lifetime. A
 * failed language switch is only logged, and reading goes on.
 */
#include "platform/speech/SpeechDispatcherService.h"

#include <libspeechd.h>

#include <cstdlib>

#include "platform/log/Log.h"

namespace Platform {

namespace {

// "zh-TW" -> "zh", lower case: voices are matched on the language, any region.
std::string PrimaryTag(const std::string& tag)
{
    std::string primary;
    for (char c : tag) {
        // Accepts both separators: "en-GB" and "en_GB" give "en".
        if (c == '-' || c == '_') break;
        primary += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return primary;
}

// Folds ASCII letters only and compares separators as they are: "pt-br" equals "pt-BR" but not
// "pt_BR".
bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

} // namespace

// Owns the library handle and closes it on destruction. Copying is disabled because two owners
// would close it twice.
struct SpeechDispatcherService::Connection {
    explicit Connection(SPDConnection* open) : spd(open) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { spd_close(spd); }
    SPDConnection* spd;
};

SpeechDispatcherService::SpeechDispatcherService() = default;

// Defined here, where Connection is complete, as the unique_ptr needs that to delete it.
SpeechDispatcherService::~SpeechDispatcherService() = default;

void SpeechDispatcherService::Speak(const Utterance& utterance)
{
    // Empty text is turned away first, so it never opens a connection.
    if (utterance.text.empty() || !Connect()) return;
    // Must precede the message, since the language setting applies to what is sent after it.
    UseLanguage(utterance.language);
    // Message priority queues behind what is being read instead of
    // interrupting it, and is not dropped for later text.
    if (spd_say(m_Connection->spd, SPD_MESSAGE, utterance.text.c_str()) < 0) {
        Silence("the speech service refused an utterance");
    }
}

void SpeechDispatcherService::StopAll()
{
    // Nothing was sent without a connection, so there is nothing to stop and no reason to open
    // one.
    if (m_Connection == nullptr) return;
    if (spd_cancel(m_Connection->spd) < 0) {
        Silence("the speech service did not stop reading");
    }
}

bool SpeechDispatcherService::Connect()
{
    if (m_Silenced) return false;
    if (m_Connection != nullptr) return true;
    char* error = nullptr;
    // The 1 lets the library start the speech server if it is not running.
    SPDConnection* open = spd_open2("ossel", "read-aloud", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (open == nullptr) {
        // The message is copied into the reason before the library's buffer is freed; freeing a
        // null pointer is harmless.
        Silence(error != nullptr ? std::string{"no speech service: "} + error : "no speech service");
        std::free(error);
        return false;
    }
    std::free(error);
    m_Connection = std::make_unique<Connection>(open);
    return true;
}

void SpeechDispatcherService::Silence(const std::string& reason)
{
    Log::Warning("read-aloud: {}; nothing more is read aloud in this run", reason);
    m_Silenced = true;
    // Closes the connection, so callers must not use it after this returns.
    m_Connection.reset();
}

void SpeechDispatcherService::UseLanguage(const std::string& language)
{
    if (language.empty() || language == m_Language) return;
    // Noted before the attempt, so a run of utterances in one language looks up the voice and logs
    // its absence once.
    m_Language = language;
    const std::string voice = VoiceLanguageFor(language);
    if (voice.empty()) {
        Log::Info("read-aloud: no voice for \"{}\"; the default voice reads it", language);
        return;
    }
    if (spd_set_language(m_Connection->spd, voice.c_str()) < 0) {
        Log::Warning("read-aloud: the speech service did not switch to \"{}\"", voice);
    }
}

// Needs an open connection. An exact match wins, otherwise the first voice with the same primary
// language: for "zh-TW", a "zh-CN" voice is held until "zh-TW" turns up.
std::string SpeechDispatcherService::VoiceLanguageFor(const std::string& language)
{
    if (const auto known = m_VoiceLanguage.find(language); known != m_VoiceLanguage.end()) return known->second;
    std::string best;
    if (SPDVoice** voices = spd_list_synthesis_voices(m_Connection->spd)) {
        const std::string primary = PrimaryTag(language);
        for (SPDVoice** v = voices; *v != nullptr; ++v) {
            if ((*v)->language == nullptr) continue;
            // Copied, because the list and its strings are freed below.
            const std::string offered = (*v)->language;
            if (SameIgnoringCase(offered, language)) {
                best = offered;
                break;
            }
            if (best.empty() && PrimaryTag(offered) == primary) best = offered;
        }
        free_spd_voices(voices);
    }
    // An empty result is remembered too, so a language without a voice is not searched for again.
    m_VoiceLanguage[language] = best;
    return best;
}

} // namespace Platform
