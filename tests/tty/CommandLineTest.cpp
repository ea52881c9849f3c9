/*
 * Feeds typed lines to ParseCommand and compares the whole resulting Command, made of a kind, a
 * number and a text, with a table of expected values. A second check goes the other way: it takes
 * the names that CommandNames lists and makes sure the parser knows them. Together they tie the
 * list to the parser, so a name listed without parsing behind it fails here.
 */
#include "app/tty/CommandLine.h"

#include <gtest/gtest.h>

namespace Ossel::Tty {
namespace {

using Kind = Command::Kind;

TEST(CommandLine, ReadsEveryKindOfLine)
{
    struct Case {
        const char* line;
        Command command;
    };
    // A rejected line comes back whole as the text, with number 0. Numbers count from 1, so "/open
    // 0" is rejected, while the 0 from a bare "/album" stands for no number given. A search keeps
    // its case and loses its outer blanks; a language name is lowered, "Japanese" to "japanese".
    const Case cases[] = {
        {"", {Kind::Empty, 0, ""}},
        {"   ", {Kind::Empty, 0, ""}},
        {"1", {Kind::Answer, 1, ""}},
        {" 2 ", {Kind::Answer, 2, ""}},
        {"0", {Kind::Unknown, 0, "0"}},
        {"-1", {Kind::Unknown, 0, "-1"}},
        {"1x", {Kind::Unknown, 0, "1x"}},
        {"hello", {Kind::Unknown, 0, "hello"}},
        {"/search violet field", {Kind::Search, 0, "violet field"}},
        {"/search   Violet  ", {Kind::Search, 0, "Violet"}},
        {"/search", {Kind::Unknown, 0, "/search"}},
        {"/album", {Kind::Album, 0, ""}},
        {"/album 3", {Kind::Album, 3, ""}},
        {"/album three", {Kind::Unknown, 0, "/album three"}},
        {"/open 12", {Kind::Open, 12, ""}},
        {"/open", {Kind::Unknown, 0, "/open"}},
        {"/open 0", {Kind::Unknown, 0, "/open 0"}},
        {"/bookmarks", {Kind::Bookmarks, 0, ""}},
        {"/bookmarks 4", {Kind::Bookmarks, 4, ""}},
        {"/language Japanese", {Kind::Language, 0, "japanese"}},
        {"/language 日本語", {Kind::Language, 0, "日本語"}},
        {"/language", {Kind::Language, 0, ""}},
        {"/settings skip on", {Kind::Settings, 0, "skip on"}},
        {"/settings", {Kind::Settings, 0, ""}},
        {"/plain", {Kind::Plain, 0, ""}},
        {"/plain now", {Kind::Unknown, 0, "/plain now"}},
        {"/history", {Kind::History, 0, ""}},
        {"/history 5", {Kind::History, 5, ""}},
        {"/help", {Kind::Help, 0, ""}},
        {"/restart", {Kind::Restart, 0, ""}},
        {"/quit", {Kind::Quit, 0, ""}},
        {"/exit", {Kind::Quit, 0, ""}},
        {"/QUIT", {Kind::Quit, 0, ""}},
        {"/wait 7200", {Kind::Wait, 7200, ""}},
        {"/wait", {Kind::Unknown, 0, "/wait"}},
        {"/wait 1.5", {Kind::Unknown, 0, "/wait 1.5"}},
        {"/next", {Kind::Next, 0, ""}},
        {"/tap", {Kind::Tap, 0, ""}},
        // shortened names, as long as one command is meant
        {"/q", {Kind::Quit, 0, ""}},
        {"/la ja", {Kind::Language, 0, "ja"}},
        {"/se", {Kind::Unknown, 0, "/se"}}, // search or settings
        {"/h", {Kind::Unknown, 0, "/h"}},   // help or history
        {"/he", {Kind::Help, 0, ""}},
        {"/", {Kind::Unknown, 0, "/"}},
        {"/dance", {Kind::Unknown, 0, "/dance"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseCommand(c.line), c.command) << '"' << c.line << '"';
    }
}

TEST(CommandLine, NamesEveryCommandItReads)
{
    int count = 0;
    // The list ends with a null pointer instead of carrying a length.
    for (const char* const* name = CommandNames(); *name != nullptr; ++name) {
        // Search, open and wait get an argument because their bare forms parse as Unknown.
        const Command command =
            ParseCommand(std::string("/") + *name + (std::string(*name) == "search" ? " x" : "") +
                         (std::string(*name) == "open" || std::string(*name) == "wait" ? " 1" : ""));
        EXPECT_NE(command.What, Kind::Unknown) << *name;
        ++count;
    }
    // The table above spells out fifteen full names, with quit and exit counted separately.
    EXPECT_EQ(count, 15);
}

} // namespace
} // namespace Ossel::Tty
