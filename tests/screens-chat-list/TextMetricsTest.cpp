/*
 * Checks the chat's text measuring against a real font: the estimated line count of a bubble, and
 * the re-flow that keeps punctuation off the start of a wrapped line. Widths are built from
 * advances measured in the same font at the same size, so the cases say how many characters fit
 * rather than a number of pixels. The font is loaded through its reference file, and each test
 * stops early if that fails.
 */
#include "platform/scene/World.h"
#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "platform/text/Unicode.h"
#include "screens/chat/cells/ChatLineCount.h"
#include "screens/chat/cells/LSText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace Ossel {
namespace {

// A file that cannot be opened gives an empty string, so a missing reference first shows as a
// failed font load.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The chat's print font of English, which covers CJK too.
std::shared_ptr<Platform::Font> PrintFont()
{
    std::string path =
        ReadFile(std::string(OSSEL_SOURCE_DIR) + "/content/bundles/font/nunito_sans/nunitosans-regular.fontref");
    while (!path.empty() && path.back() == '\n') {
        path.pop_back();
    }
    std::string error;
    auto font = Platform::Font::FromFile(path, &error);
    // ASSERT cannot be used in a function that returns a value, so this only records the error and
    // the callers stop on null.
    EXPECT_NE(font, nullptr) << error;
    return font;
}

float Advance(Platform::Font& font, char32_t c)
{
    // The glyph has to be requested before its info can be read, with the same size and style in
    // both calls.
    font.RequestCharactersInTexture(std::u32string(1, c), 45, Platform::FontStyle::Normal);
    Platform::CharacterInfo info;
    EXPECT_TRUE(font.GetCharacterInfo(c, 45, Platform::FontStyle::Normal, info));
    return info.advance;
}

TEST(ChatLineCount, WordsAndCharactersWrapAsTheBubblesCountThem)
{
    auto font = PrintFont();
    ASSERT_NE(font, nullptr);
    const float a = Advance(*font, U'a');
    const float space = Advance(*font, U' ');
    const float ji = Advance(*font, U'\u5b57');
    struct Case {
        const char* Name;
        std::string Text;
        float Width;
        bool Words;
        int Lines;
    };
    // Ten characters at 3.5 to a line fill 3 + 3 + 3 + 1, so 4 lines. Counted as words they are
    // one word too wide for the line, which adds a single break however long it is: 40 and 400
    // letters both give 2. The +1 in the second case leaves room for two words with their spaces,
    // but not for a third.
    const Case cases[] = {
        {"fits", "aaaa aaaa", 10 * a, true, 1},
        {"third word wraps", "aaaa aaaa aaaa", 2 * (4 * a + space) + 1, true, 2},
        {"long word", std::string(40, 'a'), 10 * a, true, 2},
        {"very long word", std::string(400, 'a'), 10 * a, true, 2},
        {"characters, 3 a line", "\u5b57\u5b57\u5b57\u5b57\u5b57\u5b57\u5b57\u5b57\u5b57\u5b57", 3.5f * ji, false, 4},
        {"same width as words", "\u5b57\u5b57\u5b57\u5b57\u5b57\u5b57\u5b57\u5b57\u5b57\u5b57", 3.5f * ji, true, 2},
        {"empty", "", 10 * a, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ChatLineCount(c.Text, c.Width, *font, c.Words), c.Lines);
    }
    EXPECT_TRUE(WrapsAtWords(SystemLanguage::German));
    EXPECT_FALSE(WrapsAtWords(SystemLanguage::Japanese));
}

TEST(LSText, NoWrappedLineBeginsWithAPunctuationMark)
{
    auto font = PrintFont();
    ASSERT_NE(font, nullptr);
    const float ji = Advance(*font, U'\u4e00');
    struct Case {
        const char* Name;
        std::string Text;
        float Characters; // the width, in CJK characters
        std::string Reflowed;
        // Whether every wrapped line then starts with a character that is no
        // mark (impossible when the marks run back to the first character).
        bool MarkFree = true;
    };
    // In the first case five characters fit, so the second line would begin with the mark. The
    // break moves back before the fifth character, which goes down with it. For a run of marks it
    // moves back past them to the last character that is none. An explicit break is left as it is,
    // even before a mark.
    const Case cases[] = {
        {"mark at a line start", "\u4e00\u4e8c\u4e09\u56db\u4e94\u3002\u516d\u4e03", 5.5f,
         "\u4e00\u4e8c\u4e09\u56db\n\u4e94\u3002\u516d\u4e03"},
        {"run of marks", "\u4e00\u4e8c\u4e09\u56db\u3001\u3002\u300d\u516d", 5.5f,
         "\u4e00\u4e8c\u4e09\n\u56db\u3001\u3002\u300d\u516d"},
        {"marks back to the first character", "\u4e00\u3002\u3002\u3002\u3002\u3002", 3.5f,
         "\n\u4e00\u3002\u3002\u3002\u3002\u3002", false},
        {"inside rich text", "<b>\u4e00\u4e8c\u4e09\u56db\u4e94</b>\u3002\u516d", 5.5f,
         "<b>\u4e00\u4e8c\u4e09\u56db\n\u4e94</b>\u3002\u516d"},
        {"nothing to move", "\u4e00\u4e8c\u4e09\u56db\u4e94\u516d\u4e03", 5.5f,
         "\u4e00\u4e8c\u4e09\u56db\u4e94\u516d\u4e03"},
        {"explicit break before a mark", "\u4e00\n\u3002\u4e8c", 5.5f, "\u4e00\n\u3002\u4e8c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Platform::World world;
        auto& object = world.CreateObject("Text");
        // The half character in each width keeps rounding from deciding whether one more fits.
        object.Transform().SetSizeDelta({c.Characters * ji, 2000.0f});
        auto& text = object.AddComponent<LSText>();
        text.SetFont(font);
        text.SetFontSize(45);
        text.SetText(c.Text);
        text.Reflow();
        EXPECT_EQ(text.GetText(), c.Reflowed);
        // Drawing again re-flows nothing more.
        text.Reflow();
        EXPECT_EQ(text.GetText(), c.Reflowed);
        // Line starts count visible characters, so the tags are stripped before indexing.
        const auto shown = Platform::Unicode::Decode(Platform::RichText::StripTags(text.GetText()));
        const auto& starts = text.Layout().lineStarts;
        for (std::size_t line = 1; c.MarkFree && line < starts.size(); ++line) {
            // Only wrapped lines are held to the rule, so one that follows a newline is passed
            // over.
            if (shown[starts[line] - 1] != U'\n') {
                EXPECT_FALSE(Platform::Unicode::IsPunctuation(shown[starts[line]])) << "line " << line;
            }
        }
    }
}

} // namespace
} // namespace Ossel
