/*
 * Turns story messages and offered choices into spoken lines. Messages come in through a
 * subscription on the story's events, choices and language switches through the event bus, and
 * both paths end in Say, which drops the text while reading is off and otherwise tags it with the
 * current language. The language is followed even while reading is off, so turning it on later
 * starts with the right voice and player name.
 */
#include "runtime/speech/ReadAloud.h"

#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/notify/ClosedAppNotifications.h"
#include "story/utility/AsciiText.h"

namespace Ossel {

namespace {
bool IsBlank(const std::string& text) { return Corvel::Utility::AsciiText::IsBlank(text); }
} // namespace

ReadAloud::ReadAloud(StoryEvents& story, Platform::ISpeechService& speech, SystemLanguage language)
    : m_Speech(&speech), m_Language(language)
{
    m_Messages = story.MessageReceived.Subscribe(
        [this](Larkspur::UserState&, const Larkspur::MessageReceivedEventArgs& args) { OnMessage(args.Message); });
    EventHandler::Register(this, {EventID::OnCreateChoice, EventID::OnSwitchLanguage});
}

void ReadAloud::SetEnabled(bool enabled)
{
    // Only the change from on to off stops the service; setting false again leaves it alone.
    if (m_Enabled && !enabled) m_Speech->StopAll();
    m_Enabled = enabled;
}

void ReadAloud::HandleEvent(const EventData& resp)
{
    if (const auto* language = dynamic_cast<const SwitchLanguageEvent*>(&resp)) {
        m_Language = language->language;
        return;
    }
    const auto* create = dynamic_cast<const CreateChoiceEvent*>(&resp);
    if (create == nullptr || create->Args == nullptr) return;
    // Numbered as the keys that answer them.
    int number = 0;
    for (const auto& branch : create->Args->Decision.Branches) {
        // Counted before the blank check, so a blank branch keeps its number: "A", blank, "B" are
        // read as "1. A" and "3. B".
        ++number;
        if (!IsBlank(branch.Text)) Say(std::to_string(number) + ". " + branch.Text);
    }
}

void ReadAloud::OnMessage(const Larkspur::Message& message)
{
    std::string sender;
    switch (message.Type) {
    case Larkspur::MessageType::Received:
        // A message with Rune set is read under the game title even if it names a speaker.
        sender = message.Rune || IsBlank(message.Speaker) ? ClosedAppNotifications::GameTitle : message.Speaker;
        break;
    case Larkspur::MessageType::Notification:
        sender = ClosedAppNotifications::GameTitle;
        break;
    case Larkspur::MessageType::AutoSent:
    case Larkspur::MessageType::Sent:
        sender = PlayerName(m_Language);
        break;
    }
    std::string text;
    if (message.CGId) text = ClosedAppNotifications::PhotoText(m_Language);
    // A photo with the text "Hi" gives the photo text, a space and "Hi"; a message with neither is
    // not read.
    if (!IsBlank(message.Text)) text += (text.empty() ? "" : " ") + message.Text;
    if (text.empty()) return;
    Say(sender + ": " + text);
}

void ReadAloud::Say(std::string text)
{
    if (!m_Enabled) return;
    m_Speech->Speak({std::move(text), LanguageTag(m_Language)});
}

std::string ReadAloud::LanguageTag(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "fr";
    case SystemLanguage::German:
        return "de";
    case SystemLanguage::Japanese:
        return "ja";
    case SystemLanguage::ChineseSimplified:
        return "zh-CN";
    case SystemLanguage::ChineseTraditional:
        return "zh-TW";
    default:
        return "en";
    }
}

std::string ReadAloud::PlayerName(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "Toi";
    case SystemLanguage::German:
        return "Du";
    case SystemLanguage::Japanese:
        return "あなた";
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
        return "你";
    default:
        return "You";
    }
}

} // namespace Ossel
