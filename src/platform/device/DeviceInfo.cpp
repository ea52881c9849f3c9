/*
 * Works out the device's model, language and build kind from the host. DetectDesktop starts from
 * the struct's defaults and replaces model and language only where the host gives an answer,
 * passing the locale text through LanguageFromLocale. LanguageFromName is a separate route for
 * language names and shares no state with it.
 */
#include "platform/device/DeviceInfo.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "platform/log/Log.h"
#include "platform/storage/PrivateStorage.h"

namespace Platform {

SystemLanguage LanguageFromLocale(std::string_view locale)
{
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) {
        return SystemLanguage::English;
    }
    // Cuts off territory, encoding and modifier, so "fr_FR.UTF-8" gives "fr". With no separator,
    // npos makes the whole text the language.
    const std::string_view lang = locale.substr(0, locale.find_first_of("_.@-"));
    if (lang == "en") {
        return SystemLanguage::English;
    }
    if (lang == "fr") {
        return SystemLanguage::French;
    }
    if (lang == "de") {
        return SystemLanguage::German;
    }
    if (lang == "ja") {
        return SystemLanguage::Japanese;
    }
    if (lang == "zh") {
        // `rest` keeps its separator: "zh_TW.UTF-8" leaves "_TW.UTF-8" and "zh-Hant" leaves
        // "-Hant". Plain "zh" leaves nothing and ends as Chinese.
        const std::string_view rest = locale.substr(lang.size());
        if (rest.starts_with("_TW") || rest.starts_with("_HK") || rest.starts_with("_MO") ||
            rest.find("Hant") != std::string_view::npos) {
            return SystemLanguage::ChineseTraditional;
        }
        if (rest.starts_with("_CN") || rest.starts_with("_SG") || rest.find("Hans") != std::string_view::npos) {
            return SystemLanguage::ChineseSimplified;
        }
        return SystemLanguage::Chinese;
    }
    return SystemLanguage::Other;
}

SystemLanguage LanguageFromName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 8> kNames = {{
        {"English", SystemLanguage::English},
        {"French", SystemLanguage::French},
        {"German", SystemLanguage::German},
        {"Japanese", SystemLanguage::Japanese},
        {"ChineseSimplified", SystemLanguage::ChineseSimplified},
        {"ChineseTraditional", SystemLanguage::ChineseTraditional},
        {"Chinese", SystemLanguage::Chinese},
        {"Other", SystemLanguage::Other},
    }};
    for (const auto& [text, language] : kNames) {
        if (text == name) {
            return language;
        }
    }
    // Unknown means the text is not in the table, whereas Other is itself a listed name. The match
    // is exact, including case.
    return SystemLanguage::Unknown;
}

DeviceInfo DeviceInfo::DetectDesktop()
{
    DeviceInfo info;
    // The first variable that is set and not empty decides, even when its locale maps to Other, so
    // LC_ALL outranks LANG. With none set, the default English stays.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            info.language = LanguageFromLocale(value);
            break;
        }
    }
    if (const auto model = ReadWholeFile("/sys/devices/virtual/dmi/id/product_name")) {
        std::string name = model.value();
        // Drops the line end after the name; a name made only of blanks shrinks to empty and the
        // default model stays.
        while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) {
            name.pop_back();
        }
        if (!name.empty()) {
            info.model = name;
        }
    }
    info.developmentBuild = Log::IsDevelopmentBuild();
    return info;
}

} // namespace Platform
