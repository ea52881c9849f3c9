#pragma once

// What the platform tells the game about the device: its model, the
// system's language and whether this is a development build. Plain values,
// detected once on the desktop and settable for tests and the headless
// player ("system_language").

#include <string>
#include <string_view>

namespace Platform {

enum class SystemLanguage {
    Unknown,
    English,
    French,
    German,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    Chinese,
    Other
};

struct DeviceInfo {
    std::string model = "Desktop";
    SystemLanguage language = SystemLanguage::English;
    bool developmentBuild = false;

    // The desktop's values: the host's model from /sys (or "Desktop"), the
    // language from LC_ALL / LC_MESSAGES / LANG, development from the build type.
    static DeviceInfo DetectDesktop();
};

// A locale name ("fr_FR.UTF-8", "zh_TW", "C") as a system language.
SystemLanguage LanguageFromLocale(std::string_view locale);
// A language name as used in scripts ("English", "ChineseSimplified", ...);
// Unknown for other names.
SystemLanguage LanguageFromName(std::string_view name);

} // namespace Platform
