#pragma once

// SocialButtons: the maker's links at the foot of the settings sheet. The
// children "Tamber", "Twitter" and "Facebook" open the maker's web page and
// its two social pages in the system browser; the two social links sit on
// the logo ("Tamber/Twitter", "Tamber/Facebook") and move with it.

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Ossel {

class SocialButtons : public Platform::Component {
public:
    static constexpr const char* TamberPage = "https://www.tamber.games/";
    static constexpr const char* TwitterPage = "https://twitter.com/tambergames";
    static constexpr const char* FacebookPage = "https://www.facebook.com/tambergames";

    void OpenTamber();
    void OpenTwitter();
    void OpenFacebook();

protected:
    void Awake() override;

private:
    std::vector<Platform::Connection> m_Clicks;
};

} // namespace Ossel
