#pragma once

// TextChat: the chat of either look as a transcript in a terminal. It takes
// the place of the chat screens (message list, header, choice panel, input
// bar) on the same managers: it moves arrived messages from the story
// driver's unread queue into its list and prints each once (sender, local
// time, text; a picture as a caption), prints the header's state when it
// changes, offers a decision as numbered lines with a countdown line printed
// at a few milestones, and answers as the window's input bar does (the
// story told when the companions' answer counts, the reply sent when it has
// been typed, the game saved). Commands run the side screens in words:
// search, album, bookmarks, language, settings.
//
// A language switch replays the history in the new language: the lines
// already printed are not printed again, the last few are shown in the new
// language. A launch prints the last few messages read before and every
// message that arrived since.

#include "app/tty/CommandLine.h"
#include "app/tty/Terminal.h"
#include "platform/core/Result.h"
#include "runtime/events/IEventObserver.h"
#include "story/state/Event.h"
#include "story/state/Message.h"
#include "story/state/ProgressEventArgs.h"
#include "story/time/DateTime.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class World;
}

namespace Ossel::Tty {

class TextChat : public IEventObserver {
public:
    struct Hooks {
        // Opens a picture file in the desktop's viewer.
        std::function<Platform::Status(const std::filesystem::path&)> OpenFile;
        // Where pictures are written for the viewer.
        std::filesystem::path PictureFolder;
        // The virtual clock's waits ("/wait", "/next"); empty on the real clock.
        std::function<void(double seconds, bool untilChoice)> Wait;
        // Quit asked for.
        std::function<void()> Quit;
    };

    TextChat(Terminal& terminal, Platform::World& world, Hooks hooks);
    ~TextChat() override;
    TextChat(const TextChat&) = delete;
    TextChat& operator=(const TextChat&) = delete;

    // Once the managers have started: follows the story and the bus.
    void Attach();
    // One frame of `dt` seconds: arrivals, the countdown, the reply.
    void Update(double dt);
    // One input line.
    void OnLine(const std::string& line);
    // Prints lines, as the panels in words do too.
    void Say(const std::string& text);
    // The cutscene's circle takes the taps while it is shown (a new circle
    // counts as a prompt).
    void SetTapTarget(std::function<void()> tap)
    {
        if (tap && !m_Tap) {
            ++m_Prompts;
        }
        m_Tap = std::move(tap);
    }
    // A reply is typed: time must pass in frames.
    bool Busy() const { return m_Reply.has_value() || m_ExpirePending; }
    // Seconds the choice's countdown has left (0: none runs).
    double CountdownLeft() const { return m_Countdown; }
    // Virtual time leapt over part of the countdown.
    void SpendCountdown(double seconds);
    // Counts what asked for the player so far: each choice offered, each
    // cutscene, each ending shown.
    std::uint64_t Prompts() const { return m_Prompts; }
    // An ending was shown.
    void NoteEnding() { ++m_Prompts; }
    // Sends a reply being typed at once (the game is closing), stamped
    // with the moment its typing would have ended.
    void FlushReply();

    void HandleEvent(const EventData& resp) override;

private:
    struct PendingReply {
        Larkspur::DateTime SendAt;
        std::string Text;
        bool Silent = false;
    };

    void PrintMessage(const Larkspur::Message& message);
    void PrintArrivals();
    void PrintHistory(std::size_t count);
    void ShowChoice(const Larkspur::DecisionEventArgs& args);
    void CloseChoice();
    void Answer(long long option);
    void StartReply(std::int32_t option);
    void PickFantasyReply(std::int32_t option);
    void SendReply();
    void CountdownMilestone(double before, double after);
    void ShowHeader(const std::string& state);
    void Search(const std::string& text);
    void Album(long long picture);
    void OpenPicture(long long picture);
    void Bookmarks(long long chapter);
    void Language(const std::string& name);
    void Settings(const std::string& change);
    void Restart();
    void Help();
    std::string Sender(const Larkspur::Message& message) const;
    bool FantasyLook() const;

    Terminal& m_Terminal;
    Platform::World& m_World;
    Hooks m_Hooks;
    bool m_Attached = false;
    std::vector<Larkspur::ScopedConnection> m_Story;
    // Messages of the driver's list printed so far.
    std::size_t m_Printed = 0;
    // Messages of the driver's list that a replay brings back and that were
    // read before (a launch, a language switch): not printed again.
    std::size_t m_Known = 0;
    bool m_Replaying = false;
    std::string m_Header;
    Larkspur::DateTime m_LastSpoke;
    std::optional<Larkspur::DecisionEventArgs> m_Choice;
    double m_Countdown = 0.0;
    bool m_ExpirePending = false;
    std::int32_t m_ExpireProgress = 0;
    std::optional<PendingReply> m_Reply;
    std::optional<Larkspur::Message> m_LastRunes;
    std::function<void()> m_Tap;
    std::uint64_t m_Prompts = 0;
};

} // namespace Ossel::Tty
