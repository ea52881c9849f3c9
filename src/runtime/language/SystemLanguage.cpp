/*
 * Maps language names to enum values and back through one shared table, so both directions use the
 * same spellings.
 */
#include "runtime/language/SystemLanguage.h"

#include <array>
#include <utility>

namespace Ossel {

namespace {
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 8> kNames{{
    {"Unset", SystemLanguage::Unset},
    {"English", SystemLanguage::English},
    {"French", SystemLanguage::French},
    {"German", SystemLanguage::German},
    {"Japanese", SystemLanguage::Japanese},
    {"ChineseSimplified", SystemLanguage::ChineseSimplified},
    {"ChineseTraditional", SystemLanguage::ChineseTraditional},
    {"Other", SystemLanguage::Other},
}};
} // namespace

SystemLanguage ParseSystemLanguage(std::string_view name)
{
    for (const auto& [text, language] : kNames) {
        // The text "Unset" is refused here and ends as Other, so parsing cannot yield the value
        // that stands for no language chosen yet.
        if (text == name && language != SystemLanguage::Unset) {
            return language;
        }
    }
    return SystemLanguage::Other;
}

std::string SystemLanguageName(SystemLanguage language)
{
    for (const auto& [text, value] : kNames) {
        if (value == language) {
            return std::string(text);
        }
    }
    // Reached only by a value outside the enum's listed ones.
    return "Other";
}

} // namespace Ossel
