#pragma once

// The texts of the help screen per display language: every text element by
// its path under the help panel, and the three rescue buttons' labels with
// the widths their rectangles take for them.

#include "runtime/language/SystemLanguage.h"

#include <span>

namespace Ossel {

struct HelpText {
    const char* Path;
    const char* Text;
};

struct HelpButtonLabel {
    const char* Text;
    float Width;
};

struct HelpButtonLabels {
    HelpButtonLabel Restart;
    HelpButtonLabel Delete;
    HelpButtonLabel ForceNext;
};

// Every text of the help in the language (English for any other).
std::span<const HelpText> HelpTextsFor(SystemLanguage language);
const HelpButtonLabels& HelpButtonLabelsFor(SystemLanguage language);

// Paths of the elements the code treats specially.
inline constexpr const char* HelpContent = "Scroll View/Viewport/Content/";
inline constexpr const char* HelpTitlePath = "Title";
inline constexpr const char* HelpRestartPath = "Scroll View/Viewport/Content/RestartButtonGroup/RestartButton";
// The guide's entry on the rate button, and the heading and text of its entry
// on the maker's links.
inline constexpr const char* HelpRatePath = "Scroll View/Viewport/Content/RateGameButton";
inline constexpr const char* HelpLinksHeadingPath = "Scroll View/Viewport/Content/Heading Object (2)";
inline constexpr const char* HelpLinksTextPath = "Scroll View/Viewport/Content/Text (5)";
inline constexpr const char* HelpDeletePath = "Scroll View/Viewport/Content/DeleteUserDataGroup/DeleteUserDataButton";
inline constexpr const char* HelpForceNextPath = "Scroll View/Viewport/Content/FFButtonGroup/FForwardButton";

} // namespace Ossel
