#include "app/tty/TextWidth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Ossel::Tty {
namespace {

TEST(TextWidth, CountsColumnsOfNarrowWideAndZeroWidthCharacters)
{
    struct Case {
        const char* text;
        std::size_t columns;
    };
    const Case cases[] = {
        {"", 0},          {"hello", 5},     {"こんにちは", 10}, // kana: two columns each
        {"你好", 4},                                            // Han
        {"한국어", 6},                                          // Hangul
        {"e\u0301", 1},                                         // a combining accent takes no column
        {"ＡＢ", 4},                                            // full-width forms
        {"ᚠᚢᚦ", 3},                                             // runes are narrow
        {"O S S E L", 9}, {"tab\there", 7},                     // controls take none
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextWidth(c.text), c.columns) << c.text;
    }
}

TEST(TextWidth, WrapsTextToTheColumns)
{
    struct Case {
        const char* text;
        std::size_t columns;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 10, {""}},
        {"short", 10, {"short"}},
        {"the quick brown fox", 10, {"the quick", "brown fox"}},
        // a word longer than the line breaks inside it
        {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
        // spaces at the break are dropped, the next line starts with the word
        {"aaaa    bbbb", 6, {"aaaa", "bbbb"}},
        // line feeds end lines
        {"one\ntwo", 10, {"one", "two"}},
        // wide characters break anywhere, two columns each
        {"こんにちは世界", 6, {"こんに", "ちは世", "界"}},
        // an odd column count leaves the last column of a wide line empty
        {"こんにちは", 5, {"こん", "にち", "は"}},
        // the Japanese full stop stays with the character before it
        {"あいう。え", 6, {"あい", "う。え"}},
        // ... and where both do not fit, the character goes down with the mark
        {"あい、うえ", 4, {"あ", "い、", "うえ"}},
        // mixed scripts: a Latin word is kept whole beside wide characters
        {"Osselの運命", 8, {"Osselの", "運命"}},
        // nothing fits: one character a line all the same
        {"漢字", 1, {"漢", "字"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Wrap(c.text, c.columns), c.lines) << c.text << " in " << c.columns;
    }
}

TEST(TextWidth, NoWrappedLineIsWiderThanItsColumns)
{
    const std::string text = "Brannocは静かに言った。「ここはどこだ？」 We are in a field, and the grass is violet.";
    for (std::size_t columns = 2; columns < 40; ++columns) {
        for (const auto& line : Wrap(text, columns)) {
            EXPECT_LE(TextWidth(line), columns) << line;
        }
    }
}

} // namespace
} // namespace Ossel::Tty
