#pragma once

// FontType: the fonts the screens use, each loaded from one font bundle.

namespace Ossel {

enum class FontType : int {
    Rune = 0,
    EnglishHandwriting = 1,
    EnglishPrint = 2,
    ChineseSimplifiedHandwriting = 3,
    ChineseSimplifiedPrint = 4,
    ChineseTraditionalHandwriting = 5,
    ChineseTraditionalPrint = 6,
    JapanesePrint = 7,
    JapaneseHandwriting = 8,
};

} // namespace Ossel
