#pragma once

#include "platform/core/Rect.h"

namespace Platform {

class DrawList;

// The ring that shows which button the keyboard acts on: a dark band outside
// a light one around the button's canvas bounds, so it stands out on light
// paper and on dark parchment alike. Drawn over everything else.
class FocusRing {
public:
    // Width of each band in canvas units.
    static constexpr float kBand = 4.0f;

    static void Draw(const Rect& bounds, DrawList& list);
};

} // namespace Platform
