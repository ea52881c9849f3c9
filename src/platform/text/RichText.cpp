/*
 * Turns tagged text into runs of equal look, into plain text, or into a map from shown characters
 * to source positions. All three go through Walk, which cuts out candidate tags, has ReadTag parse
 * them and hands each to a callback backed by a TagStack. The callback's answer decides whether
 * the tag is swallowed or shown. Since the three share these rules, they agree on which characters
 * are visible.
 */
#include "platform/text/RichText.h"

#include <charconv>
#include <iterator>

#include "platform/render/ColorMath.h"
#include "platform/text/Unicode.h"

namespace Platform {
namespace {

enum class TagKind { Bold, Italic, Size, Color };

struct Style {
    float size;
    bool bold;
    bool italic;
    std::optional<Color> color;
};

struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    float size = 0;
    Color color;
};

// Takes the text between the angle brackets. An empty result means it is no tag, and Walk then
// shows it as written.
std::optional<Tag> ReadTag(std::string_view body)
{
    Tag tag;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "b")
            tag.kind = TagKind::Bold;
        else if (body == "i")
            tag.kind = TagKind::Italic;
        else if (body == "size")
            tag.kind = TagKind::Size;
        else if (body == "color")
            tag.kind = TagKind::Color;
        else
            return std::nullopt;
        return tag;
    }
    if (body == "b") return tag;
    if (body == "i") {
        tag.kind = TagKind::Italic;
        return tag;
    }
    if (body.starts_with("size=")) {
        std::string_view number = body.substr(5);
        float value = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The number must parse to its last character and be above zero, so "size=12px" and
        // "size=0" stay text.
        if (ec != std::errc() || end != number.data() + number.size() || value <= 0) return std::nullopt;
        tag.kind = TagKind::Size;
        tag.size = value;
        return tag;
    }
    if (body.starts_with("color=")) {
        auto color = ParseHexColor(body.substr(6));
        if (!color) return std::nullopt;
        tag.kind = TagKind::Color;
        tag.color = *color;
        return tag;
    }
    return std::nullopt;
}

// Walks the text, calling `onText` for shown characters (with their index)
// and `onTag` for recognised tags; the callbacks keep the state.
template <typename OnText, typename OnTag> void Walk(const std::u32string& text, OnText onText, OnTag onTag)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'<') {
            // Takes the nearest '>', which may belong to a later tag. In "1 < 2 <b>x" the first
            // body is " 2 <b", which is refused; only that '<' is shown and the walk moves on one
            // character, so "<b>" is still found.
            const std::size_t close = text.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                const std::string body = Unicode::Encode(std::u32string_view(text).substr(i + 1, close - i - 1));
                // A well-formed tag can still be turned down by onTag, as an end tag with nothing
                // to close is.
                if (auto tag = ReadTag(body); tag && onTag(*tag)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        onText(text[i], i);
        ++i;
    }
}

// The open tags, innermost last. An end tag closes the innermost open tag of
// its kind, even when others were opened after it (they keep applying).
class TagStack {
public:
    bool Apply(const Tag& tag)
    {
        if (!tag.closing) {
            open_.push_back(tag);
            return true;
        }
        for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
            if (it->kind == tag.kind) {
                // A reverse iterator's base is one element past it, so stepping on once gives the
                // forward iterator of the same tag. With <b><i> open, </b> removes the first and
                // leaves italic on.
                open_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    Style StyleOver(Style style) const
    {
        // Going from the outermost tag inwards lets the inner size or colour win. Bold and italic
        // are only switched on, so a bold base stays bold.
        for (const Tag& tag : open_) {
            switch (tag.kind) {
            case TagKind::Bold:
                style.bold = true;
                break;
            case TagKind::Italic:
                style.italic = true;
                break;
            case TagKind::Size:
                style.size = tag.size;
                break;
            case TagKind::Color:
                style.color = tag.color;
                break;
            }
        }
        return style;
    }

private:
    std::vector<Tag> open_;
};

} // namespace

std::vector<TextRun> RichText::Parse(std::string_view utf8, float baseSize, bool baseBold, bool baseItalic,
                                     bool richText)
{
    std::vector<TextRun> runs;
    const std::u32string text = Unicode::Decode(utf8);
    if (!richText) {
        // Without rich text there is one run even for empty input, whereas the tagged path starts
        // a run only at a shown character.
        runs.push_back({text, baseSize, baseBold, baseItalic, std::nullopt});
        return runs;
    }
    const Style base{baseSize, baseBold, baseItalic, std::nullopt};
    TagStack stack;
    Style current = base;
    auto emit = [&](char32_t c, std::size_t) {
        // Compares looks rather than tags, so "a<b></b>c" stays a single run.
        if (runs.empty() || runs.back().size != current.size || runs.back().bold != current.bold ||
            runs.back().italic != current.italic || runs.back().color != current.color)
            runs.push_back({{}, current.size, current.bold, current.italic, current.color});
        runs.back().text.push_back(c);
    };
    auto apply = [&](const Tag& tag) {
        if (!stack.Apply(tag)) return false;
        // Recomputed from the base each time, so closing an inner size brings back the one around
        // it.
        current = stack.StyleOver(base);
        return true;
    };
    Walk(text, emit, apply);
    return runs;
}

std::string RichText::StripTags(std::string_view utf8)
{
    std::u32string shown;
    TagStack stack;
    Walk(
        Unicode::Decode(utf8), [&](char32_t c, std::size_t) { shown.push_back(c); },
        [&](const Tag& tag) { return stack.Apply(tag); });
    return Unicode::Encode(shown);
}

std::vector<std::size_t> RichText::SourceIndices(std::string_view utf8, bool richText)
{
    const std::u32string text = Unicode::Decode(utf8);
    std::vector<std::size_t> indices;
    indices.reserve(text.size());
    if (!richText) {
        for (std::size_t i = 0; i < text.size(); ++i) indices.push_back(i);
        return indices;
    }
    // The stack is needed only to refuse unmatched end tags as Parse does. "a<b>c" gives the
    // indices 0 and 4.
    TagStack stack;
    Walk(
        text, [&](char32_t, std::size_t i) { indices.push_back(i); }, [&](const Tag& tag) { return stack.Apply(tag); });
    return indices;
}

} // namespace Platform
