/*
 * Connects the logo and its two links to the pages in SettingsServices once, on Awake. Pages set
 * later are not picked up, since each click handler holds its own copy of the address.
 */
#include "screens/menus/SocialButtons.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "screens/menus/SettingsServices.h"

namespace Ossel {

void SocialButtons::Awake()
{
    const ExternalPages& pages = SettingsServices::Get().Pages;
    const std::pair<const char*, const std::string*> links[] = {
        {"Tamber", &pages.Maker},
        {"Tamber/Twitter", &pages.Twitter},
        {"Tamber/Facebook", &pages.Facebook},
    };
    for (const auto& [name, page] : links) {
        auto* child = Object().Find(name);
        auto* button = child != nullptr ? child->GetComponent<Platform::Button>() : nullptr;
        if (button == nullptr) {
            continue;
        }
        if (page->empty()) {
            // The two links are children of the logo, so deactivating it would hide them as well;
            // it only loses its click.
            if (std::string_view(name) == "Tamber") {
                button->SetInteractable(false);
            } else {
                child->SetActive(false);
            }
            continue;
        }
        m_Clicks.push_back(button->OnClick().Connect([address = *page] { SettingsServices::OpenAddress(address); }));
    }
}

} // namespace Ossel
