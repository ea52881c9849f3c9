#pragma once

// SystemLanguage: the language a phone reports, and the display language of
// the game. The game runs in six of them (English, French, German, Japanese,
// ChineseSimplified, ChineseTraditional); every other language counts as
// English. `Unset` is the zero value held before the language manager starts:
// none of the six, so every screen falls back to its English texts.

#include <string>
#include <string_view>

namespace Ossel {

enum class SystemLanguage : int {
    Unset = 0,
    English,
    French,
    German,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    Other,
};

// Parses a platform language name ("English", "ChineseTraditional", "Korean").
// Names outside the six map to Other.
SystemLanguage ParseSystemLanguage(std::string_view name);

// The name of a language as ParseSystemLanguage accepts it.
std::string SystemLanguageName(SystemLanguage language);

} // namespace Ossel
