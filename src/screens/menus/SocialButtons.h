#pragma once

// SocialButtons: the maker's links at the foot of the settings sheet. The
// children "Tamber", "Twitter" and "Facebook" open the maker's web page and
// its two social pages (SettingsServices' pages) in the system browser; the
// two social links sit on the logo ("Tamber/Twitter", "Tamber/Facebook") and
// move with it. A link whose page is not set is hidden (the logo, which holds
// the other two, stays and takes no click).

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Ossel {

class SocialButtons : public Platform::Component {
protected:
    void Awake() override;

private:
    std::vector<Platform::Connection> m_Clicks;
};

} // namespace Ossel
