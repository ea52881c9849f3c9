#pragma once

// AchievementNotice: the sign-in notice ("Achievement Notice"): says that the
// achievements need the game services, and offers to return, to sign in
// (then the services' own achievement screen opens) or to view the local
// list instead.

#include "platform/core/Signal.h"
#include "ui/BaseUI.h"

namespace Ossel {

class AchievementNotice : public BaseUI {
public:
    // Return: hides the notice.
    void OnClick();
    // Signs in; on success hides the notice, loads the services' list and
    // opens their achievement screen. A failed sign-in changes nothing.
    void OnLogin();
    // Shows the local list, then hides the notice.
    void OnLocalClick();

protected:
    // The notice asks for an answer: it stays in front of every panel.
    void OnInit() override;
    void Start() override;
    void OnShow(const std::any& param) override;

private:
    Platform::Connection m_Yes;
    Platform::Connection m_Login;
    Platform::Connection m_Local;
};

} // namespace Ossel
