/*
 * Drives the sign-in notice: Start connects the three buttons to their handlers, and OnShow fills
 * in the texts at each showing, so a changed display language takes effect the next time it opens.
 * All three answers close the notice through OnClick, the sign-in only once it has succeeded.
 */
#include "achievements/AchievementNotice.h"

#include "achievements/AchievementMaster.h"
#include "achievements/AchievementTexts.h"
#include "achievements/LocalAchievmentPanel.h"
#include "achievements/PanelChildren.h"
#include "platform/services/GameServices.h"
#include "platform/widgets/Button.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/StayInFront.h"
#include "ui/UIMaster.h"

namespace Ossel {

using namespace AchievementPanelChildren;

namespace {
// A missing child, or one without a button, gives an empty connection, so the other buttons still
// work.
Platform::Connection Wire(const Platform::GameObject& panel, const char* path, std::function<void()> action)
{
    auto* child = FindChild(panel, path);
    auto* button = child != nullptr ? child->GetComponent<Platform::Button>() : nullptr;
    return button != nullptr ? button->OnClick().Connect(std::move(action)) : Platform::Connection();
}
} // namespace

void AchievementNotice::OnInit() { Object().AddComponent<StayInFront>(); }

void AchievementNotice::Start()
{
    m_Yes = Wire(Object(), "YesButton", [this] { OnClick(); });
    m_Login = Wire(Object(), "LoginButton", [this] { OnLogin(); });
    m_Local = Wire(Object(), "LocalButton", [this] { OnLocalClick(); });
}

void AchievementNotice::OnShow(const std::any&)
{
    const SystemLanguage language = DisplayLanguage();
    const auto texts = AchievementTexts::Notice(language);
    SetChildText(Object(), "Title", texts.Title);
    SetChildText(Object(), "Body", texts.Body);
    SetChildText(Object(), "YesButton/Text", texts.Return);
    SetChildText(Object(), "LoginButton/Text", texts.LogIn);
    SetChildText(Object(), "LocalButton/Text", texts.LocalList);
    UsePrintFont(Object(), language);
}

void AchievementNotice::OnClick()
{
    if (auto* panels = UIMaster::Instance()) {
        panels->HideUI(UINameConfig::AchievementNoticePanel);
    }
    // Also reached without a panel manager, so the notice does not depend on one to close.
    Hide();
}

void AchievementNotice::OnLogin()
{
    auto* services = PlatformServices::Get().GameServices;
    if (services == nullptr) {
        return;
    }
    services->Authenticate([this, services](bool success) {
        // The notice stays open after a failure, so the player can try again or choose the local
        // list.
        if (!success) {
            return;
        }
        OnClick();
        if (auto* rules = AchievementMaster::Existing()) {
            rules->LoadAchievements();
        }
        services->ShowAchievementsScreen();
    });
}

void AchievementNotice::OnLocalClick()
{
    if (auto* panels = UIMaster::Instance()) {
        panels->ShowUI<LocalAchievmentPanel>(UINameConfig::AchievementPanel);
    }
    // Runs even if there was no panel manager to show the list.
    OnClick();
}

} // namespace Ossel
