#include "screens/menus/SocialButtons.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "screens/menus/SettingsServices.h"

namespace Ossel {

void SocialButtons::Awake()
{
    const std::pair<const char*, void (SocialButtons::*)()> links[] = {
        {"Tamber", &SocialButtons::OpenTamber},
        {"Tamber/Twitter", &SocialButtons::OpenTwitter},
        {"Tamber/Facebook", &SocialButtons::OpenFacebook},
    };
    for (const auto& [name, open] : links) {
        auto* child = Object().Find(name);
        auto* button = child != nullptr ? child->GetComponent<Platform::Button>() : nullptr;
        if (button != nullptr) {
            m_Clicks.push_back(button->OnClick().Connect([this, action = open] { (this->*action)(); }));
        }
    }
}

void SocialButtons::OpenTamber() { SettingsServices::OpenAddress(TamberPage); }

void SocialButtons::OpenTwitter() { SettingsServices::OpenAddress(TwitterPage); }

void SocialButtons::OpenFacebook() { SettingsServices::OpenAddress(FacebookPage); }

} // namespace Ossel
