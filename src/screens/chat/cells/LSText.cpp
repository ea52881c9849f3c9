#include "screens/chat/cells/LSText.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/text/RichText.h"
#include "platform/text/Unicode.h"

namespace Ossel {

LSText& LSText::Replace(Platform::Text& plain)
{
    auto& text = plain.Object().AddComponent<LSText>();
    text.SetFont(plain.GetFont());
    text.SetFontSize(plain.FontSize());
    text.SetFontStyle(plain.GetFontStyle());
    text.SetAlignment(plain.Alignment());
    text.SetLineSpacing(plain.LineSpacing());
    text.SetSupportRichText(plain.SupportRichText());
    text.SetHorizontalOverflow(plain.HorizontalOverflow());
    text.SetVerticalOverflow(plain.VerticalOverflow());
    text.SetColor(plain.GetColor());
    text.SetMaterial(plain.GetMaterial());
    text.SetRaycastTarget(plain.RaycastTarget());
    text.SetText(plain.GetText());
    plain.GetWorld().Destroy(plain);
    return text;
}

void LSText::Reflow()
{
    const float width = Transform().LocalRect().width;
    if (GetText() == textStr && width == m_ReflowWidth) {
        return;
    }
    // Each edit starts a line with a character that is not a mark, and lines
    // do not overlap, so there are at most as many edits as such characters.
    for (std::size_t line = 1; line < Layout().lineStarts.size(); ++line) {
        const auto& starts = Layout().lineStarts;
        std::u32string source = Platform::Unicode::Decode(GetText());
        const auto indices = Platform::RichText::SourceIndices(GetText(), SupportRichText());
        auto shown = [&](std::size_t k) { return source[indices[k]]; };
        const std::size_t start = starts[line];
        // A line after an explicit break is not a wrapped line.
        if (start == 0 || start >= indices.size() || !Platform::Unicode::IsPunctuation(shown(start)) ||
            shown(start - 1) == U'\n') {
            continue;
        }
        std::size_t target = start - 1;
        while (target > 0 && Platform::Unicode::IsPunctuation(shown(target))) {
            --target;
        }
        // A line feed already there, or one that would only empty the line
        // above, changes nothing but the text.
        if (shown(target) == U'\n' || (target != 0 && target == starts[line - 1])) {
            continue;
        }
        source.insert(indices[target], 1, U'\n');
        SetText(Platform::Unicode::Encode(source));
    }
    textStr = GetText();
    m_ReflowWidth = width;
}

void LSText::Populate(Platform::UiDrawContext& context)
{
    Reflow();
    Text::Populate(context);
}

} // namespace Ossel
