/*
 * Plays the chat as a running transcript: messages, choices and status changes go out as lines,
 * and typed lines come back as commands. Attach subscribes to the story and the event bus; until
 * it has succeeded, Update does nothing. From then on Update prints new messages through
 * PrintArrivals, runs the countdown of an open choice and sends a reply whose typing time is up.
 * OnLine passes typed lines to the command methods, and an answer goes out as a select event that
 * HandleEvent acts on. m_Printed counts the messages already shown; replay, history and search
 * depend on it.
 */
#include "app/tty/TextChat.h"

#include "app/tty/Runes.h"
#include "app/tty/TextWidth.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/SceneTracker.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/game/GameMaster.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/save/SaveLoadGame.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/LocalTime.h"
#include "runtime/time/TimeMaster.h"
#include "screens/chat/CountdownText.h"
#include "screens/chat/ReplyScript.h"
#include "screens/chat/classic/HeaderUI.h"
#include "screens/menus/ChapterJump.h"
#include "ui/DisplayLanguage.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

namespace Ossel::Tty {

namespace {
// The words the transcript adds around the story's own text.
struct Words {
    // WordsFor fills these fields by position, so adding or moving one means changing the six
    // tables in step.
    const char* You;
    const char* Notice;
    const char* Picture;
    const char* Choose;
    // Followed by a space, the time left and a full stop.
    const char* DefaultIn;
    const char* DefaultTaken;
    const char* Silent;
    // This text and the next one come after a count, as in "(37 earlier messages: /history)",
    // which is why the Japanese and Chinese versions start with a counter word.
    const char* Earlier;
    const char* New;
    // Each table names its own language here, in that language.
    const char* NowIn;
};

// The tables are static, so the returned reference stays valid. A language without a table gets
// English.
const Words& WordsFor(SystemLanguage language)
{
    static constexpr Words kEnglish{"You",
                                    "Notice",
                                    "picture",
                                    "Choose",
                                    "The default answer is taken in",
                                    "The default answer was taken.",
                                    "(You say nothing.)",
                                    "earlier messages",
                                    "new",
                                    "The chat is now in English."};
    static constexpr Words kFrench{"Toi",
                                   "Note",
                                   "image",
                                   "Choisis",
                                   "Réponse par défaut dans",
                                   "La réponse par défaut a été prise.",
                                   "(Tu ne dis rien.)",
                                   "messages plus anciens",
                                   "nouveaux",
                                   "Le chat est maintenant en français."};
    static constexpr Words kGerman{"Du",
                                   "Hinweis",
                                   "Bild",
                                   "Wähle",
                                   "Standardantwort in",
                                   "Die Standardantwort wurde gewählt.",
                                   "(Du sagst nichts.)",
                                   "frühere Nachrichten",
                                   "neu",
                                   "Der Chat ist jetzt auf Deutsch."};
    static constexpr Words kJapanese{"あなた",
                                     "お知らせ",
                                     "画像",
                                     "選択",
                                     "自動選択まで",
                                     "自動で選択されました。",
                                     "（何も言わない）",
                                     "件の以前のメッセージ",
                                     "件の新着",
                                     "チャットは日本語になりました。"};
    static constexpr Words kSimplified{"你",
                                       "通知",
                                       "图片",
                                       "选择",
                                       "自动选择倒计时",
                                       "已自动选择。",
                                       "（你什么也没说）",
                                       "条更早的信息",
                                       "条新信息",
                                       "聊天已切换为简体中文。"};
    static constexpr Words kTraditional{"你",
                                        "通知",
                                        "圖片",
                                        "選擇",
                                        "自動選擇倒數",
                                        "已自動選擇。",
                                        "（你什麼也沒說）",
                                        "條更早的訊息",
                                        "條新訊息",
                                        "聊天已切換為繁體中文。"};
    switch (language) {
    case SystemLanguage::French:
        return kFrench;
    case SystemLanguage::German:
        return kGerman;
    case SystemLanguage::Japanese:
        return kJapanese;
    case SystemLanguage::ChineseSimplified:
        return kSimplified;
    case SystemLanguage::ChineseTraditional:
        return kTraditional;
    default:
        return kEnglish;
    }
}

// Looks the language up on each call, so lines printed after a switch use the new words with
// nothing to refresh.
const Words& Current() { return WordsFor(DisplayLanguage()); }

// The header's letter-spaced name ("O S S E L") as a word a reader can say.
std::string Unspaced(const char* spaced)
{
    const std::string text(spaced);
    std::string out;
    // Drops a space that has another character after it and keeps one followed by a further space,
    // so a double space shrinks to a single word gap.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] != ' ') {
            continue;
        }
        out += text[i];
    }
    // "OSSEL" is all capitals and becomes "Ossel"; a name that holds a space or a sign keeps its
    // case.
    if (out.size() > 1 && out.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos) {
        for (std::size_t i = 1; i < out.size(); ++i) {
            out[i] = static_cast<char>(out[i] - 'A' + 'a');
        }
    }
    return out;
}

Larkspur::DateTime GameNow()
{
    // Before the clock exists the result is a default DateTime, so callers get a value in either
    // case.
    auto* clock = TimeMaster::Existing();
    return clock != nullptr ? clock->GameTime() : Larkspur::DateTime{};
}

// Takes characters 11 to 15, the HH:MM of a text such as "2020-01-02 13:45:00". Another layout
// would break the times in the transcript, and a text shorter than 11 characters makes substr
// throw.
std::string ClockTime(Larkspur::DateTime time) { return TimeMaster::FormatDateTime(time).substr(11, 5); }

// A missing preference service reads like a key that was never set, so callers need no check of
// their own.
int Pref(const char* key, int fallback = 0)
{
    auto* prefs = PlatformServices::Get().Preferences;
    return prefs != nullptr ? prefs->GetInt(key, fallback) : fallback;
}

// The final part or an ending: skip mode and the language switch are off,
// as on the settings screen.
bool SettingsLocked()
{
    // One of the three signs is enough. A driver that does not exist yet counts as not being at
    // the end.
    const auto* driver = StateMaster::Existing();
    return Pref("endchapter") == 1 || (driver != nullptr && driver->isEndChapter) || Pref("showRestart") == 1;
}

// Language takes the first entry that begins with the typed text, so order decides between
// candidates: "ch" reaches chinese and means Simplified, while Traditional needs its own word.
constexpr std::array<std::pair<const char*, SystemLanguage>, 12> kLanguageNames = {{
    {"english", SystemLanguage::English},
    {"french", SystemLanguage::French},
    {"francais", SystemLanguage::French},
    {"german", SystemLanguage::German},
    {"deutsch", SystemLanguage::German},
    {"japanese", SystemLanguage::Japanese},
    {"ja", SystemLanguage::Japanese},
    {"chinese", SystemLanguage::ChineseSimplified},
    {"simplified", SystemLanguage::ChineseSimplified},
    {"traditional", SystemLanguage::ChineseTraditional},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
}};

// A language without a case here shows as English, in step with WordsFor.
const char* OwnName(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "Français";
    case SystemLanguage::German:
        return "Deutsch";
    case SystemLanguage::Japanese:
        return "日本語";
    case SystemLanguage::ChineseSimplified:
        return "简体中文";
    case SystemLanguage::ChineseTraditional:
        return "繁體中文";
    default:
        return "English";
    }
}

// Countdown lines: once when offered, then when these many seconds are left.
constexpr std::array<double, 4> kMilestones = {3600.0, 600.0, 60.0, 10.0};

// Silence after which a companion typing is worth a line of its own.
constexpr std::int64_t kQuietSeconds = 30;

// Messages shown again for context after a launch or a language switch.
constexpr std::size_t kContext = 3;
} // namespace

TextChat::TextChat(Terminal& terminal, Platform::World& world, Hooks hooks)
    : m_Terminal(terminal), m_World(world), m_Hooks(std::move(hooks))
{
}

// Attach gave the event bus this pointer, so it has to be withdrawn before the object goes.
TextChat::~TextChat() { EventHandler::Remove(this); }

void TextChat::Attach()
{
    // A second call must not subscribe again, or each event would be handled twice.
    if (m_Attached) {
        return;
    }
    auto* driver = StateMaster::Existing();
    // m_Attached is still false here, so Attach can be called again once the driver exists.
    if (driver == nullptr) {
        return;
    }
    m_Attached = true;
    auto& story = driver->Story();
    m_Story.emplace_back(
        story.TypingStarted.Subscribe([this](Larkspur::UserState&, const Larkspur::TypingStartedEventArgs& args) {
            // Ticks are compared, so the 30 seconds are scaled by TicksPerSecond. Typing sooner
            // after the last message prints nothing unless the header says offline, which keeps a
            // lively exchange free of status lines.
            const bool quiet = (args.Time - m_LastSpoke).Ticks() >= kQuietSeconds * Larkspur::TimeSpan::TicksPerSecond;
            const auto& texts = HeaderUI::TextsFor(DisplayLanguage());
            if (!m_Replaying && (quiet || m_Header == texts.Offline)) {
                ShowHeader(texts.Typing);
            }
        }));
    m_Story.emplace_back(
        story.MessageReceived.Subscribe([this](Larkspur::UserState&, const Larkspur::MessageReceivedEventArgs& args) {
            // Taken from the story's own message time, because the quiet test above subtracts it
            // from the time of a typing event.
            m_LastSpoke = args.Message.Time;
            // The message says the contact is there; the next change is news.
            const auto* clock = TimeMaster::Existing();
            const auto& texts = HeaderUI::TextsFor(DisplayLanguage());
            // Set directly and not through ShowHeader, so that the change is remembered without
            // printing a line.
            m_Header = clock != nullptr && clock->Online ? texts.Online : texts.Offline;
        }));
    EventHandler::Register(this, {EventID::OnCreateChoice, EventID::OnSelectChoice, EventID::OnReconstructState,
                                  EventID::OnJumpProgress, EventID::OnSwitchLanguage, EventID::OnOnline,
                                  EventID::OnOffline, EventID::OnShowNotification, EventID::OnUnlockCG});
    // The story replays its history at the first tick: what was read before
    // the last close is known.
    m_Known = static_cast<std::size_t>(std::max(0, Pref("ReadMessageCount")));
    // A negative stored count would become a huge size_t and the replay would never end, hence the
    // clamp to 0 above. With nothing read before, messages print from the first one.
    m_Replaying = m_Known > 0;
}

// Hands the wrapped lines to the terminal in one call, so the input line is put aside and drawn
// again just once.
void TextChat::Say(const std::string& text)
{
    std::vector<std::string> lines;
    for (const auto& line : Wrap(text, m_Terminal.Columns())) {
        lines.push_back(line);
    }
    m_Terminal.Print(lines);
}

std::string TextChat::Sender(const Larkspur::Message& message) const
{
    const auto& words = Current();
    // Must come before the Notification test: PickFantasyReply stores the player's reply as a
    // Notification with Sent set, and it has to show under the player's name.
    if (message.Type == Larkspur::MessageType::Sent || message.Type == Larkspur::MessageType::AutoSent ||
        message.Sent) {
        return words.You;
    }
    if (message.Type == Larkspur::MessageType::Notification) {
        return words.Notice;
    }
    const auto& texts = HeaderUI::TextsFor(DisplayLanguage());
    return Unspaced(Pref("OsselName") == 1 ? texts.NameKnown : texts.NameUnknown);
}

void TextChat::PrintMessage(const Larkspur::Message& message)
{
    const std::string prefix = ClockTime(message.Time) + " " + Sender(message) + ": ";
    std::string body = message.Text;
    if (message.CGId && !message.CGId->empty()) {
        body = "[" + std::string(Current().Picture) + " " + *message.CGId + "]" + (body.empty() ? "" : " " + body);
        // OpenPicture refuses without this hook, so the hint is left out too.
        if (m_Hooks.OpenFile) {
            body += "  (/open " + *message.CGId + ")";
        }
    } else if (message.Rune) {
        body = ToRunes(message.Text) + "  (/plain)";
        // Runes cannot be turned back into letters, so the message is kept for /plain until a
        // later rune message replaces it.
        m_LastRunes = message;
    }
    const std::size_t columns = m_Terminal.Columns();
    // Further lines hang under the text: in 80 columns "12:34 Ossel: " takes 13 and leaves 67 for
    // the body. The cap of a third keeps a long name from using up the line.
    const std::size_t indent = std::min<std::size_t>(TextWidth(prefix), columns / 3);
    // When 10 columns or fewer would remain beside the indent, the body is wrapped to the full
    // width instead.
    const std::size_t width = columns > indent + 10 ? columns - indent : columns;
    auto lines = Wrap(body, width);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out.push_back((i == 0 ? prefix : std::string(indent, ' ')) + lines[i]);
    }
    m_Terminal.Print(out);
}

// Prints what Messages holds beyond m_Printed. Besides Update, the choice and reply code calls it,
// so that the transcript is up to date before options are listed or the game is saved.
void TextChat::PrintArrivals()
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return;
    }
    if (driver->NewMessage()) {
        driver->AddUnreadMessage();
    }
    const auto& messages = driver->Messages;
    // The list can come back shorter when the story is rebuilt. Without this the count would stay
    // ahead of it, and new messages would go unprinted until the list had caught up.
    if (messages.size() < m_Printed) {
        m_Printed = messages.size();
    }
    if (m_Replaying) {
        // Nothing is printed while the list refills, or the whole history would scroll by again.
        if (messages.size() < m_Known) {
            return;
        }
        // The replay is back where the player was: a few for context.
        const std::size_t first = m_Known > kContext ? m_Known - kContext : 0;
        // With 40 known messages first is 37: this line counts 37 and messages 37 to 39 follow. If
        // the list already holds 45, the line below announces 5 new ones, which the last loop
        // prints.
        if (first > 0) {
            Say("(" + std::to_string(first) + " " + Current().Earlier + ": /history)");
        }
        for (std::size_t i = first; i < m_Known; ++i) {
            PrintMessage(messages[i]);
        }
        // Has to be set before the last loop, which would otherwise print the history from its
        // start.
        m_Printed = m_Known;
        m_Replaying = false;
        if (messages.size() > m_Known) {
            Say("(" + std::to_string(messages.size() - m_Known) + " " + Current().New + ")");
        }
    }
    for (; m_Printed < messages.size(); ++m_Printed) {
        PrintMessage(messages[m_Printed]);
    }
}

void TextChat::PrintHistory(std::size_t count)
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return;
    }
    const auto& messages = driver->Messages;
    // Bounded by m_Printed, so the history does not show a message ahead of its turn.
    const std::size_t shown = std::min(m_Printed, messages.size());
    // A count of 0 asks for everything. The second test keeps the unsigned subtraction from
    // wrapping: 10 out of 50 starts at 40, while 60 out of 50 starts at 0.
    const std::size_t first = count == 0 || count >= shown ? 0 : shown - count;
    for (std::size_t i = first; i < shown; ++i) {
        PrintMessage(messages[i]);
    }
}

// Prints a state only when it differs from the last one, because typing, online and offline events
// meet here and may repeat it.
void TextChat::ShowHeader(const std::string& state)
{
    if (state == m_Header) {
        return;
    }
    m_Header = state;
    const auto& texts = HeaderUI::TextsFor(DisplayLanguage());
    Say("* " + Unspaced(Pref("OsselName") == 1 ? texts.NameKnown : texts.NameUnknown) + ": " + state);
}

void TextChat::Update(double dt)
{
    if (!m_Attached) {
        return;
    }
    // Arrivals go first, so they stand above a countdown line or a reply printed in the same
    // frame.
    PrintArrivals();
    if (m_ExpirePending) {
        // One frame after the jump, as the choice panel answers.
        m_ExpirePending = false;
        auto* driver = StateMaster::Existing();
        auto* wall = PlatformServices::Get().Clock;
        if (driver != nullptr && driver->State() != nullptr && wall != nullptr) {
            // An empty option stands for the default answer. The story is told first; the event
            // after it then closes the choice here and prints that the default was taken.
            driver->State()->ManualRespond(LocalNow(*wall), m_ExpireProgress, std::nullopt);
        }
        SelectChoiceEvent(this, nullptr, std::nullopt).Send();
    }
    // A countdown of 0 means that no timer runs, so a choice without one skips this block.
    if (m_Countdown > 0.0) {
        const double before = m_Countdown;
        m_Countdown -= dt;
        CountdownMilestone(before, m_Countdown);
        if (m_Countdown <= 0.0 && m_Choice) {
            m_Countdown = 0.0;
            Platform::Log::Info("automatic choice");
            // Kept apart from m_Choice, which may be closed by the time the next call answers.
            m_ExpireProgress = m_Choice->ProgressIndex;
            m_ExpirePending = true;
            GameMaster::FFTriger();
        }
    }
    // Compared with the game clock, so a jump in virtual time past SendAt makes the reply due at
    // once.
    if (m_Reply && GameNow() >= m_Reply->SendAt) {
        SendReply();
    }
}

// Takes a block of time off a running countdown. It stops at 1e-3 and leaves the expiry to Update:
// with 120 seconds left, spending 300 leaves 0.001, and the next Update of at least that length
// starts the automatic choice.
void TextChat::SpendCountdown(double seconds)
{
    if (m_Countdown <= 0.0) {
        return;
    }
    const double before = m_Countdown;
    m_Countdown = std::max(m_Countdown - seconds, 1e-3);
    CountdownMilestone(before, m_Countdown);
}

void TextChat::CountdownMilestone(double before, double after)
{
    for (double mark : kMilestones) {
        // Strict on one side and inclusive on the other, so a mark is announced once: a step from
        // 60.5 to 60 prints it, the next from 60 to 59.5 does not.
        if (before > mark && after <= mark) {
            Say(std::string(Current().DefaultIn) + " " + CountdownText(mark) + ".");
            return;
        }
    }
}

void TextChat::ShowChoice(const Larkspur::DecisionEventArgs& args)
{
    m_Choice = args;
    ++m_Prompts;
    const auto& branches = args.Decision.Branches;
    std::vector<std::string> lines;
    lines.push_back(std::string(Current().Choose) + " (1-" + std::to_string(branches.size()) + "):");
    for (std::size_t k = 0; k < branches.size(); ++k) {
        // The options read plainly in both looks; the reply is what turns to runes.
        const std::string& text = branches[k].Text;
        const std::string number = "  " + std::to_string(k + 1) + ". ";
        // The text gets the columns beside the number, or the full width when 10 or fewer would
        // remain.
        auto wrapped = Wrap(text, m_Terminal.Columns() > number.size() + 10 ? m_Terminal.Columns() - number.size()
                                                                            : m_Terminal.Columns());
        for (std::size_t i = 0; i < wrapped.size(); ++i) {
            lines.push_back((i == 0 ? number : std::string(number.size(), ' ')) + wrapped[i]);
        }
    }
    m_Countdown = 0.0;
    // In the fantasy look the countdown stays 0, so no timer is shown or run.
    if (!FantasyLook()) {
        // The choice panel counts down a second less than the story waits.
        m_Countdown = args.Decision.WaitTilDefault.TotalSeconds() - 1.0;
        // A wait of 600 seconds starts at 599 and is shown here, so the 600 mark does not follow
        // as a second line. A wait of a second or less gives neither line nor timer.
        if (m_Countdown > 0.0) {
            lines.push_back(std::string(Current().DefaultIn) + " " + CountdownText(m_Countdown) + ".");
        }
    }
    m_Terminal.Print(lines);
}

void TextChat::CloseChoice()
{
    m_Choice.reset();
    m_Countdown = 0.0;
}

// The look follows from the active scene, so it is asked anew on each call and not stored.
bool TextChat::FantasyLook() const { return SceneTracker::ActiveScene() == SceneTracker::FancyScene; }

void TextChat::Answer(long long option)
{
    if (!m_Choice) {
        Say("(no choice is on offer)");
        return;
    }
    const auto count = static_cast<long long>(m_Choice->Decision.Branches.size());
    // The bounds are tested here because StartReply and PickFantasyReply index the branches
    // without a check.
    if (option < 1 || option > count) {
        Say("(choose 1-" + std::to_string(count) + ")");
        return;
    }
    // The event carries the offered decision, kept until the choice closes.
    const Larkspur::DecisionEventArgs args = *m_Choice;
    // The player counts from 1 and the event from 0: typing 2 sends OptionID 1. The reply itself
    // starts in HandleEvent.
    SelectChoiceEvent(this, &args, static_cast<std::int32_t>(option - 1)).Send();
}

// Needs an open choice and an option within its branches; HandleEvent checks the first, Answer the
// second.
void TextChat::StartReply(std::int32_t option)
{
    const auto args = *m_Choice;
    const auto& branch = args.Decision.Branches[static_cast<std::size_t>(option)];
    const auto& response = branch.Response;
    if (m_Reply) {
        // One reply at a time, as the input bar types one.
        m_Reply->Text = ReplyText(branch, DisplayLanguage());
        return;
    }
    const std::string text = ReplyText(branch, DisplayLanguage());
    if (auto* driver = StateMaster::Existing(); driver != nullptr && driver->State() != nullptr) {
        // The story learns of the answer now, but with a time ahead of now, when the reply is
        // over. The line itself appears later, when Update sees that SendAt has come.
        driver->State()->TryRespond(GameNow() + ReplyDuration(response, text), args.ProgressIndex, option);
    }
    // Text and time are held by value, because the choice they come from is closed right after
    // this call.
    m_Reply = PendingReply{GameNow() + TypingTimes(response, text).Send, text, IsIgnoreReply(response)};
}

void TextChat::SendReply()
{
    const PendingReply reply = *m_Reply;
    // Cleared first, so that nothing called below can find the reply still waiting and send it
    // twice.
    m_Reply.reset();
    auto* driver = StateMaster::Existing();
    if (reply.Silent) {
        Say(Current().Silent);
    } else if (driver != nullptr) {
        // Whatever this call adds to the transcript has to stand ahead of the player's line pushed
        // below.
        driver->AddUnreadMessage();
        Larkspur::Message sent;
        sent.Type = Larkspur::MessageType::Sent;
        // Stamped when its typing ends, also when the game closes before.
        sent.Time = reply.SendAt;
        sent.Text = reply.Text;
        driver->Messages.push_back(std::move(sent));
        PrintArrivals();
        // Comes after the push, when the reply is part of Messages.
        driver->SaveAfterChoice();
    }
    ShowBottomEvent(false, UINameConfig::ChoicePanel, false).Send();
}

// Sends a waiting reply before its time; it still carries SendAt as its stamp. Without a waiting
// reply nothing happens.
void TextChat::FlushReply()
{
    if (m_Reply) {
        SendReply();
    }
}

// This look has no typing delay: telling the story, adding the message and saving happen in one
// call, and m_Reply is not used.
void TextChat::PickFantasyReply(std::int32_t option)
{
    const auto args = *m_Choice;
    auto* driver = StateMaster::Existing();
    if (driver == nullptr || driver->State() == nullptr) {
        return;
    }
    const auto& branch = args.Decision.Branches[static_cast<std::size_t>(option)];
    driver->State()->TryRespond(GameNow(), args.ProgressIndex, option);
    driver->AddUnreadMessage();
    Larkspur::Message picked;
    picked.Type = Larkspur::MessageType::Notification;
    picked.Time = GameNow();
    picked.Text = ReplyText(branch, DisplayLanguage());
    // The reply takes over the look of the question, so PrintMessage turns it into runes when Rune
    // is set.
    picked.Rune = args.Rune;
    picked.Sent = true;
    driver->Messages.push_back(std::move(picked));
    PrintArrivals();
    driver->SaveAfterChoice();
}

void TextChat::HandleEvent(const EventData& resp)
{
    switch (resp.eid) {
    case EventID::OnCreateChoice:
        if (const auto* create = dynamic_cast<const CreateChoiceEvent*>(&resp); create != nullptr && create->Args) {
            // Messages that lead up to the question have to be on screen before its options.
            PrintArrivals();
            ShowChoice(*create->Args);
        }
        break;
    case EventID::OnSelectChoice: {
        const auto* choice = dynamic_cast<const SelectChoiceEvent*>(&resp);
        // Missing arguments or a missing option mean that the player did not choose, as when
        // Update lets the countdown run out. The notice appears only if a choice was still open.
        if (choice == nullptr || choice->Args == nullptr || !choice->OptionID) {
            if (m_Choice) {
                Say(Current().DefaultTaken);
            }
            CloseChoice();
            break;
        }
        if (m_Choice) {
            // Both calls read m_Choice, so CloseChoice has to wait until after them.
            if (FantasyLook()) {
                PickFantasyReply(*choice->OptionID);
            } else {
                StartReply(*choice->OptionID);
            }
        }
        CloseChoice();
        break;
    }
    case EventID::OnReconstructState:
    case EventID::OnJumpProgress:
        CloseChoice();
        m_Reply.reset();
        // The transcript starts over: with m_Printed at 0 and no replay, the rebuilt messages are
        // printed from the first one and not cut down to a few for context.
        m_Printed = 0;
        m_Known = 0;
        m_Replaying = false;
        break;
    case EventID::OnSwitchLanguage:
        CloseChoice();
        // The story in the new language holds the answer already.
        m_Reply.reset();
        // The history comes back in the new language: what was read is known.
        m_Known = std::max(m_Known, m_Printed);
        // Zeroed only after m_Known has taken the count over. The maximum above covers a switch in
        // the middle of a replay, when m_Printed is still 0 but m_Known holds what was read.
        m_Printed = 0;
        m_Replaying = m_Known > 0;
        Say(std::string("(") + Current().NowIn + ")");
        break;
    case EventID::OnOnline:
        ShowHeader(HeaderUI::TextsFor(DisplayLanguage()).Online);
        break;
    case EventID::OnOffline:
        ShowHeader(HeaderUI::TextsFor(DisplayLanguage()).Offline);
        break;
    case EventID::OnShowNotification:
        if (const auto* notice = dynamic_cast<const ShowNotificationEvent*>(&resp);
            notice != nullptr && notice->Args != nullptr) {
            // Printed straight from the event, so m_Printed does not move.
            PrintMessage(notice->Args->Message);
        }
        break;
    default:
        break;
    }
}

void TextChat::OnLine(const std::string& line)
{
    const Command command = ParseCommand(line);
    switch (command.What) {
    case Command::Kind::Empty:
    case Command::Kind::Tap:
        // Without a handler in m_Tap an empty line has no effect.
        if (m_Tap) {
            m_Tap();
        }
        break;
    case Command::Kind::Answer:
        Answer(command.Number);
        break;
    case Command::Kind::Search:
        Search(command.Argument);
        break;
    case Command::Kind::Album:
        Album(command.Number);
        break;
    case Command::Kind::Open:
        OpenPicture(command.Number);
        break;
    case Command::Kind::Bookmarks:
        Bookmarks(command.Number);
        break;
    case Command::Kind::Language:
        Language(command.Argument);
        break;
    case Command::Kind::Settings:
        Settings(command.Argument);
        break;
    case Command::Kind::Plain:
        if (m_LastRunes) {
            Say(m_LastRunes->Text);
        } else {
            Say("(no runes yet)");
        }
        break;
    case Command::Kind::History:
        PrintHistory(static_cast<std::size_t>(command.Number));
        break;
    case Command::Kind::Help:
        Help();
        break;
    case Command::Kind::Restart:
        Restart();
        break;
    case Command::Kind::Quit:
        if (m_Hooks.Quit) {
            m_Hooks.Quit();
        }
        break;
    case Command::Kind::Wait:
    case Command::Kind::Next:
        if (!m_Hooks.Wait) {
            Say("(time passes on its own here)");
            break;
        }
        // /next arrives with Number 0, so the second argument tells the hook which of the two
        // commands is meant.
        m_Hooks.Wait(static_cast<double>(command.Number), command.What == Command::Kind::Next);
        break;
    case Command::Kind::Unknown:
        Say("(not understood: " + command.Argument + "; /help lists the commands)");
        break;
    }
}

void TextChat::Search(const std::string& text)
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return;
    }
    // Found as the search screen finds: the text anywhere in a message.
    std::size_t found = 0;
    const auto& messages = driver->Messages;
    // Limited to m_Printed like the history, so a message not yet shown cannot be found. The
    // comparison is case-sensitive.
    for (std::size_t i = 0; i < std::min(m_Printed, messages.size()); ++i) {
        if (messages[i].Text.find(text) != std::string::npos) {
            PrintMessage(messages[i]);
            ++found;
        }
    }
    Say("(" + std::to_string(found) + " found)");
}

void TextChat::Album(long long picture)
{
    auto* pictures = CGMaster::Existing();
    if (pictures == nullptr) {
        return;
    }
    std::vector<std::string> unlocked;
    // A picture counts as unlocked when its key, CG_1 to CG_12, is 1. An album with more pictures
    // needs this bound raised.
    for (int id = 1; id <= 12; ++id) {
        if (Pref(("CG_" + std::to_string(id)).c_str()) == 1) {
            unlocked.push_back(std::to_string(id));
        }
    }
    if (picture != 0) {
        OpenPicture(picture);
        return;
    }
    if (unlocked.empty()) {
        Say("(the album is empty)");
        return;
    }
    std::string list;
    for (const auto& id : unlocked) {
        list += (list.empty() ? "" : ", ") + std::string(Current().Picture) + " " + id;
    }
    Say(list + "  (/open N)");
}

void TextChat::OpenPicture(long long picture)
{
    const std::string id = std::to_string(picture);
    // Asked before anything else, so typing the number of a locked picture does not show it.
    if (Pref(("CG_" + id).c_str()) != 1) {
        Say("(" + std::string(Current().Picture) + " " + id + " is not in the album)");
        return;
    }
    if (!m_Hooks.OpenFile) {
        Say("(no display to show pictures on)");
        return;
    }
    auto* pictures = CGMaster::Existing();
    if (pictures == nullptr) {
        return;
    }
    // The callback captures its own copies, so it does not depend on the locals of this call if it
    // runs later.
    auto open = m_Hooks.OpenFile;
    auto folder = m_Hooks.PictureFolder;
    pictures->GetCG(id, [this, open, folder, id](const CGData& data) {
        if (data.Texture == nullptr) {
            return;
        }
        std::error_code error;
        // The error is not looked at here: without the folder the file cannot be opened, and the
        // test of the stream below reports that.
        std::filesystem::create_directories(folder, error);
        const auto path = folder / (id + ".png");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(data.Texture->data(), static_cast<std::streamsize>(data.Texture->size()));
        // Closing before the test flushes the data, so a full disk shows up as a failed stream.
        out.close();
        if (!out) {
            Say("(cannot write " + path.string() + ")");
            return;
        }
        const auto opened = open(path);
        Say(opened.ok() ? "(" + path.string() + ")" : "(cannot open the picture: " + opened.error() + ")");
    });
}

void TextChat::Bookmarks(long long chapter)
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return;
    }
    if (Pref("bonusMenus") != 1) {
        Say("(bookmarks open once an ending is reached)");
        return;
    }
    const auto& chapters = driver->UnlockChapters;
    if (chapter == 0) {
        std::string list;
        for (std::size_t i = 0; i < chapters.size(); ++i) {
            list += (i == 0 ? "" : ", ") + std::to_string(i + 1) + ". " + chapters[i];
        }
        Say(list + "  (/bookmarks N jumps)");
        return;
    }
    // The test against 1 has to come before the cast, which would turn a negative number into a
    // huge one.
    if (chapter < 1 || static_cast<std::size_t>(chapter) > chapters.size()) {
        Say("(no bookmark " + std::to_string(chapter) + ")");
        return;
    }
    // The printed list counts from 1 and the vector from 0, so bookmark 3 is chapters[2].
    JumpToChapter(chapters[static_cast<std::size_t>(chapter - 1)]);
}

void TextChat::Language(const std::string& name)
{
    if (name.empty()) {
        Say(std::string("English, French, German, Japanese, Chinese (simplified), Traditional; now ") +
            OwnName(DisplayLanguage()));
        return;
    }
    std::optional<SystemLanguage> chosen;
    for (const auto& [word, language] : kLanguageNames) {
        if (std::string_view(word).starts_with(name) || name == word) {
            chosen = language;
            break;
        }
    }
    for (auto language :
         {SystemLanguage::English, SystemLanguage::French, SystemLanguage::German, SystemLanguage::Japanese,
          SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional}) {
        if (name == OwnName(language)) {
            chosen = language;
        }
    }
    if (!chosen) {
        Say("(no language " + name + ")");
        return;
    }
    // Checked after the name, so an unknown language is reported as such even while switching is
    // locked.
    if (SettingsLocked()) {
        Say("(the language cannot change now)");
        return;
    }
    if (auto* languages = LanguageMaster::Instance()) {
        languages->SwitchLanguage(*chosen);
    }
}

void TextChat::Settings(const std::string& change)
{
    auto* prefs = PlatformServices::Get().Preferences;
    if (prefs == nullptr) {
        return;
    }
    if (change.empty()) {
        // Music and effects count as on until the player has set them. Skip mode is listed only
        // when bonusMenus is 1, the same condition as for changing it.
        Say(std::string("language ") + OwnName(DisplayLanguage()) + ", music " + (Pref("music", 1) ? "on" : "off") +
            ", effects " + (Pref("effects", 1) ? "on" : "off") +
            (Pref("bonusMenus") == 1 ? std::string(", skip ") + (Pref("skip") ? "on" : "off") : "") +
            "  (/settings skip on, /settings music off)");
        return;
    }
    const auto space = change.find(' ');
    // "skip on" splits at 4 into skip and on. Without a space substr takes the whole text, the
    // value stays empty and the usage line follows.
    const std::string what = change.substr(0, space);
    const std::string value = space == std::string::npos ? "" : change.substr(space + 1);
    if (value != "on" && value != "off") {
        Say("(/settings NAME on|off)");
        return;
    }
    const bool on = value == "on";
    if (what == "skip") {
        if (Pref("bonusMenus") != 1) {
            Say("(skip mode opens once an ending is reached)");
            return;
        }
        if (SettingsLocked()) {
            Say("(skip mode cannot change now)");
            return;
        }
        prefs->SetInt("skip", on ? 1 : 0);
        if (auto* driver = StateMaster::Existing(); driver != nullptr && driver->State() != nullptr) {
            // Skipping means not waiting, so the flag is inverted. The running story is told here
            // as well as the preferences.
            driver->State()->SetWaitTime(!on);
        }
    } else if (what == "music" || what == "effects") {
        prefs->SetInt(what.c_str(), on ? 1 : 0);
    } else {
        Say("(settings: skip, music, effects)");
        return;
    }
    prefs->Save();
    // Shows the new values. The empty argument returns from the branch at the top, so this goes
    // one level deep and no further.
    Settings("");
}

void TextChat::Restart()
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return;
    }
    // Offered where the window shows its restart button: after an ending.
    if (!driver->IsDead() && !driver->EndReached() && Pref("showRestart") != 1) {
        Say("(restart is offered once an ending is reached)");
        return;
    }
    driver->RestartGame();
}

void TextChat::Help()
{
    Say("1, 2 ... answer; /search TEXT; /album; /open N (a picture); /bookmarks [N]; /language NAME; "
        "/settings [NAME on|off]; /plain (runes as text); /history [N]; /restart; /quit. Enter taps the circle of "
        "the cutscene.");
    // Listed only with the hook, as OnLine turns both commands down without it.
    if (m_Hooks.Wait) {
        Say("Virtual clock: /wait SECONDS; /next (until a choice or an ending).");
    }
}

} // namespace Ossel::Tty
