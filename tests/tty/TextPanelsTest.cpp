/*
 * Checks that WithoutTags reduces a card's rich text to one plain line, dropping known tags and
 * leaving other angle brackets alone.
 */
#include "app/tty/TextPanels.h"

#include <gtest/gtest.h>

namespace Ossel::Tty {
namespace {

TEST(TextPanels, CardsLoseTheirRichTextTagsAndLineBreaks)
{
    struct Case {
        const char* card;
        const char* said;
    };
    // Two line breaks in a row become one space, so "ending.\n\nTry again!" reads "ending. Try
    // again!".
    const Case cases[] = {
        {"plain", "plain"},
        {"<size=44>You have reached an ending.\n\nTry again!</size>", "You have reached an ending. Try again!"},
        {"<b>bold</b> and <i>slanted</i>", "bold and slanted"},
        {"<color=#FF0000FF>red</color>", "red"},
        // what only looks like a tag stays
        {"a < b and c > d", "a < b and c > d"},
        {"<unknown>kept", "<unknown>kept"},
        {"unclosed <b", "unclosed <b"},
        {"永遠にメッセージを\n受け取る事はないだろう…", "永遠にメッセージを 受け取る事はないだろう…"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithoutTags(c.card), c.said) << c.card;
    }
}

} // namespace
} // namespace Ossel::Tty
