/*
 * Turns one typed line into a Command. ParseCommand trims the line, reads text without a slash as
 * an answer number, and otherwise matches the word after the slash against kCommands, exactly or
 * by prefix. The matched kind then decides how the rest of the line is read: as text, as a number,
 * or as something that must be absent. Input that fits none of this comes back as Unknown with the
 * trimmed line in Argument, so the caller can quote it.
 */
#include "app/tty/CommandLine.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace Ossel::Tty {

namespace {
constexpr std::array<std::pair<const char*, Command::Kind>, 15> kCommands = {{
    {"search", Command::Kind::Search},
    {"album", Command::Kind::Album},
    {"open", Command::Kind::Open},
    {"bookmarks", Command::Kind::Bookmarks},
    {"language", Command::Kind::Language},
    {"settings", Command::Kind::Settings},
    {"plain", Command::Kind::Plain},
    {"history", Command::Kind::History},
    {"help", Command::Kind::Help},
    {"restart", Command::Kind::Restart},
    {"quit", Command::Kind::Quit},
    {"wait", Command::Kind::Wait},
    {"next", Command::Kind::Next},
    {"tap", Command::Kind::Tap},
    {"exit", Command::Kind::Quit},
}};

// Repeats the words of kCommands in the same order, so a command added there goes here too. The
// closing nullptr tells a caller of CommandNames where the list ends.
constexpr std::array<const char*, 16> kNames = {"search", "album",   "open", "bookmarks", "language", "settings",
                                                "plain",  "history", "help", "restart",   "quit",     "wait",
                                                "next",   "tap",     "exit", nullptr};

std::string_view Trim(std::string_view text)
{
    // The cast matters: isspace is undefined for a negative char, which a UTF-8 byte can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (auto& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// A whole decimal number, or nothing.
bool ReadNumber(std::string_view text, long long& out)
{
    if (text.empty()) {
        return false;
    }
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    // Both tests are needed: from_chars stops quietly at the x of "12x", and a number too large
    // for long long sets the error. A minus sign is accepted, a plus sign is not.
    return error == std::errc{} && stop == end;
}

Command Unknown(std::string_view line) { return {Command::Kind::Unknown, 0, std::string(line)}; }
} // namespace

Command ParseCommand(std::string_view raw)
{
    const std::string_view line = Trim(raw);
    if (line.empty()) {
        return {Command::Kind::Empty, 0, {}};
    }
    long long number = 0;
    if (line.front() != '/') {
        if (ReadNumber(line, number) && number > 0) {
            return {Command::Kind::Answer, number, {}};
        }
        return Unknown(line);
    }
    const std::size_t space = line.find_first_of(" \t");
    // For "/la ja" the space is at 3, so substr(1, 2) gives "la".
    const std::string name = Lower(line.substr(1, space == std::string_view::npos ? line.npos : space - 1));
    const std::string_view argument = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
    if (name.empty()) {
        return Unknown(line);
    }
    const std::pair<const char*, Command::Kind>* match = nullptr;
    int matches = 0;
    for (const auto& command : kCommands) {
        const std::string_view full = command.first;
        if (full == name) {
            match = &command;
            matches = 1;
            break;
        }
        if (full.starts_with(name)) {
            // "/q" and "/exit" both quit: one meaning, however many names.
            if (match == nullptr || match->second != command.second) {
                ++matches;
            }
            match = &command;
        }
    }
    // "/s" begins both search and settings, so matches is 2; "/la" gives 1 and an unlisted word 0.
    if (matches != 1) {
        return Unknown(line);
    }
    Command command{match->second, 0, {}};
    switch (command.What) {
    case Command::Kind::Search:
        if (argument.empty()) {
            return Unknown(line);
        }
        command.Argument = std::string(argument);
        break;
    case Command::Kind::Language:
    case Command::Kind::Settings:
        command.Argument = Lower(argument);
        break;
    case Command::Kind::Album:
    case Command::Kind::Bookmarks:
    case Command::Kind::History:
        // Without an argument Number stays 0, which stands for the list or the whole history.
        if (!argument.empty() && (!ReadNumber(argument, command.Number) || command.Number < 0)) {
            return Unknown(line);
        }
        break;
    case Command::Kind::Open:
    case Command::Kind::Wait:
        // An empty argument fails in ReadNumber, so these two need a number from 1 up.
        if (!ReadNumber(argument, command.Number) || command.Number <= 0) {
            return Unknown(line);
        }
        break;
    default:
        if (!argument.empty()) {
            return Unknown(line);
        }
        break;
    }
    return command;
}

const char* const* CommandNames() { return kNames.data(); }

} // namespace Ossel::Tty
