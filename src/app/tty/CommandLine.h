#pragma once

// What the player typed on the terminal's input line: a number answers the
// choice on offer; a slash command does the rest (search, album, bookmarks,
// language, settings, plain text of runes, history, help, restart, quit, and the
// virtual clock's waits); an empty line taps (the cutscene's circle) and any
// other text is not understood. Commands are matched whole, in any case,
// and may be shortened as long as they stay unambiguous ("/la ja").

#include <string>
#include <string_view>

namespace Ossel::Tty {

struct Command {
    enum class Kind {
        Empty,     // an empty line: a tap
        Answer,    // Number: the option, from 1
        Search,    // Argument: the text
        Album,     // Number: a picture to describe (0: the list)
        Open,      // Number: the picture's place in the album
        Bookmarks, // Number: a chapter to jump to (0: the list)
        Language,  // Argument: the language's name (empty: the list)
        Settings,  // Argument: "skip on", "music off"... (empty: the list)
        Plain,     // the plain text of the last runes
        History,   // Number: how many messages (0: every one)
        Help,
        Restart, // a new game, once an ending offers it
        Quit,
        Wait, // Number: seconds of virtual time
        Next, // virtual time runs until the next choice or ending
        Tap,
        Unknown, // Argument: what could not be understood
    };
    Kind What = Kind::Unknown;
    long long Number = 0;
    std::string Argument;
    bool operator==(const Command&) const = default;
};

// Reads one input line (without its line feed).
Command ParseCommand(std::string_view line);

// The command names, for completion and help, in help order.
const char* const* CommandNames();

} // namespace Ossel::Tty
