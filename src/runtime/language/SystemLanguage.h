#pragma once

// SystemLanguage: the language a phone reports, and the display language of
// the game. The game runs in six of them (English, French, German, Japanese,
// ChineseSimplified, ChineseTraditional); every other language counts as
// English. `Unset` is the zero value held before the language manager starts:
// none of the six, so every screen falls back to its English texts. The
// platform detects the language (Platform::DeviceInfo, also by name for
// scripts); FromPlatformLanguage (DesktopServices) brings it here.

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

} // namespace Ossel
