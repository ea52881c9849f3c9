#pragma once

#include <memory>
#include <string>

#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutSource.h"

namespace Platform {

// A text widget: rich text in a font (with its fallbacks) laid out in the
// object's rectangle with alignment, line spacing, wrapping and overflow.
// Layout is cached and redone only when the text, a setting, the rectangle's
// size or the glyph atlas changes. Without a font it draws nothing (and logs
// once). Preferred width is the unwrapped width; preferred height the height
// of the wrapped lines at the current width.
class Text : public Graphic, public LayoutSource {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    float FontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    FontStyle GetFontStyle() const { return settings_.style; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor anchor);
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool SupportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool value);
    HorizontalWrap HorizontalOverflow() const { return settings_.horizontal; }
    void SetHorizontalOverflow(HorizontalWrap wrap);
    VerticalWrap VerticalOverflow() const { return settings_.vertical; }
    void SetVerticalOverflow(VerticalWrap wrap);
    // Keeps punctuation from starting a wrapped line (chat bubbles).
    void SetKeepPunctuationOffLineStart(bool value);

    // Lines of the current layout (0 before the first layout).
    int LineCount() const;
    // The current layout (computed if needed).
    const TextLayoutResult& Layout() const;

    void Populate(UiDrawContext& context) override;
    LayoutSizes GetLayoutSizes() const override;

private:
    struct Cache {
        TextLayoutResult result;
        bool valid = false;
        float width = -1, height = -1;
        int generation = -1;
    };
    const TextLayoutResult& LayoutFor(Cache& cache, float width, float height) const;
    void Invalidate();

    std::string text_;
    std::shared_ptr<Font> font_;
    TextSettings settings_;
    // What is drawn, the unwrapped measure and the wrapped measure are kept apart
    // so that layout passes do not throw away the drawn layout.
    mutable Cache drawn_, unwrapped_, wrapped_;
    mutable bool reportedNoFont_ = false;
};

} // namespace Platform
