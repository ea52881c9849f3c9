/*
 * Holds the one set of outside services the menus share and opens web addresses through it.
 * SetPages has to run before the settings sheet awakes, because SettingsUI and SocialButtons read
 * the pages then to decide which buttons show.
 */
#include "screens/menus/SettingsServices.h"

#include "platform/log/Log.h"

namespace Ossel {

SettingsServices& SettingsServices::Get()
{
    static SettingsServices services;
    return services;
}

void SettingsServices::SetPages(ExternalPages pages)
{
    // pages is the function's own copy, so clearing a string here leaves the caller's alone.
    for (std::string* page : {&pages.Store, &pages.Maker, &pages.Twitter, &pages.Facebook}) {
        if (!page->empty() && !Platform::IsOpenableUrl(*page)) {
            Platform::Log::Warning("settings: \"{}\" is not a web address the game opens; its button is hidden",
                                   page->substr(0, 200));
            page->clear();
        }
    }
    Get().Pages = std::move(pages);
}

bool SettingsServices::OpenAddress(const std::string& address)
{
    auto* urls = Get().Urls;
    if (urls == nullptr) {
        Platform::Log::Warning("settings: no address opener, {} not opened", address);
        return false;
    }
    const auto opened = urls->Open(address);
    if (!opened.ok()) {
        Platform::Log::Warning("settings: {} not opened: {}", address, opened.error());
        return false;
    }
    return true;
}

} // namespace Ossel
