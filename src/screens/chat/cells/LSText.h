#pragma once

// LSText: a text widget that keeps punctuation marks from starting a wrapped
// line, for chat bubbles in every language. Each time it is drawn with a new
// text or width it lays the text out in its own rectangle and, for every
// wrapped line after the first that begins with a mark (\p{P}), moves the
// last character before the run of marks down with them by inserting a line
// feed in front of it. The line feeds stay in the widget's text.

#include "platform/widgets/Text.h"

#include <string>

namespace Ossel {

class LSText : public Platform::Text {
public:
    // Puts an LSText with every setting of `plain` on plain's object and
    // removes `plain` (templates describe bubble texts as plain texts).
    static LSText& Replace(Platform::Text& plain);

    // Re-flows the text for the current rectangle now (drawing does it when
    // the text or the width changed since the last time).
    void Reflow();

    void Populate(Platform::UiDrawContext& context) override;

private:
    // The text as last re-flowed, and the width it was re-flowed for.
    std::string textStr;
    float m_ReflowWidth = -1.0f;
};

} // namespace Ossel
