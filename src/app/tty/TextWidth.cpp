/*
 * Measures and wraps text by decoded code points, not bytes. Wrap decodes the UTF-8 once, cuts it
 * at line feeds and hands each piece to WrapParagraph, which fills lines greedily, unit by unit,
 * and encodes them back to UTF-8. Both measuring and breaking take their widths from
 * CharacterWidth, so they agree.
 */
#include "app/tty/TextWidth.h"

#include "platform/text/Unicode.h"

#include <utf8proc.h>

namespace Ossel::Tty {

namespace {
using Platform::Unicode::Decode;
using Platform::Unicode::Encode;

// A mark that the line before keeps rather than the next line starting with it.
bool StaysWithLineBefore(char32_t c) { return c != U'(' && c != U'「' && Platform::Unicode::IsPunctuation(c); }

std::size_t Width(std::u32string_view text)
{
    std::size_t total = 0;
    for (char32_t c : text) {
        total += static_cast<std::size_t>(CharacterWidth(c));
    }
    return total;
}

std::u32string TrimEnd(std::u32string line)
{
    while (!line.empty() && line.back() == U' ') {
        line.pop_back();
    }
    return line;
}

// One paragraph (no line feed) into lines.
void WrapParagraph(std::u32string_view text, std::size_t columns, std::vector<std::string>& out)
{
    std::u32string line;
    std::size_t lineWidth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // The next unit: a word of a spaced script with the spaces after it,
        // or a single wide character with the marks that must follow it.
        std::size_t end = i;
        if (Platform::Unicode::IsCjk(text[i])) {
            ++end;
        } else {
            while (end < text.size() && text[end] != U' ' && !Platform::Unicode::IsCjk(text[end])) {
                ++end;
            }
        }
        while (end < text.size() && StaysWithLineBefore(text[end])) {
            ++end;
        }
        while (end < text.size() && text[end] == U' ') {
            ++end;
        }
        if (end == i) {
            end = i + 1;
        }
        std::u32string_view unit = text.substr(i, end - i);
        std::size_t unitWidth = Width(unit);
        // Trailing spaces don't count in the fit test but do count in the line's width. With 5
        // columns, "ab cd ef" takes "ab " (width 3), then "cd ", as 3 + 2 fits; the width is now
        // 6, so "ef" goes to a new line and the first is trimmed to "ab cd".
        std::size_t inkWidth = unitWidth;
        for (std::size_t k = unit.size(); k > 0 && unit[k - 1] == U' '; --k) {
            --inkWidth;
        }
        if (lineWidth + inkWidth <= columns) {
            line += unit;
            lineWidth += unitWidth;
            i = end;
            continue;
        }
        // The index stays put, so the same unit is tried again on the emptied line. The clear is
        // needed because a moved-from string has unspecified content.
        if (!line.empty()) {
            out.push_back(Encode(TrimEnd(std::move(line))));
            line.clear();
            lineWidth = 0;
            continue;
        }
        // A unit wider than a whole line: as many characters as fit.
        std::size_t taken = 0;
        std::size_t width = 0;
        while (taken < unit.size()) {
            const auto w = static_cast<std::size_t>(CharacterWidth(unit[taken]));
            // The first character is taken even when it alone is too wide (two columns into one);
            // otherwise the outer loop would never advance.
            if (taken > 0 && width + w > columns) {
                break;
            }
            width += w;
            ++taken;
        }
        out.push_back(Encode(TrimEnd(std::u32string(unit.substr(0, taken)))));
        i += taken;
    }
    if (!line.empty() || out.empty()) {
        out.push_back(Encode(TrimEnd(std::move(line))));
    }
}
} // namespace

int CharacterWidth(char32_t c)
{
    if (c < 0x20 || c == 0x7f) {
        return 0;
    }
    const int width = utf8proc_charwidth(static_cast<utf8proc_int32_t>(c));
    // A negative width would become a huge number in Width's cast to size_t.
    return width < 0 ? 0 : width;
}

std::size_t TextWidth(std::string_view utf8) { return Width(Decode(utf8)); }

std::vector<std::string> Wrap(std::string_view utf8, std::size_t columns)
{
    if (columns == 0) {
        columns = 1;
    }
    std::vector<std::string> lines;
    const std::u32string text = Decode(utf8);
    std::size_t start = 0;
    while (true) {
        const std::size_t feed = text.find(U'\n', start);
        const std::size_t stop = feed == std::u32string::npos ? text.size() : feed;
        // A fresh vector per paragraph, since WrapParagraph adds the line for an empty paragraph
        // only when its output is empty: "a\n\nb" gives "a", "" and "b".
        std::vector<std::string> paragraph;
        WrapParagraph(std::u32string_view(text).substr(start, stop - start), columns, paragraph);
        lines.insert(lines.end(), paragraph.begin(), paragraph.end());
        if (feed == std::u32string::npos) {
            break;
        }
        start = feed + 1;
    }
    return lines;
}

} // namespace Ossel::Tty
