/*
 * Shows a headphone hint in the display language and leads on to the main panel. OnAwake puts an
 * event at the end of each animation clip; it calls OnAnimationComplete, which hides the panel,
 * and OnHide then shows MainPanel. Without a usable animator, OnShow hides the panel at once and
 * the same path follows.
 */
#include "screens/menus/SplashScreenUI.h"

#include "runtime/core/UINameConfig.h"
#include "screens/menus/MainUI.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/UIMaster.h"

#include "platform/log/Log.h"

namespace Ossel {

const char* SplashScreenUI::TextFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "Utilisez des écouteurs ou un casque pour une expérience optimale.";
    case SystemLanguage::German:
        return "Tragen Sie Kopfhörer für das beste Spielerlebnis.";
    case SystemLanguage::Japanese:
        return "快適なプレイ環境の為に、ヘッドホンを推奨します。";
    case SystemLanguage::ChineseSimplified:
        return "使用耳机享受更佳游戏体验";
    case SystemLanguage::ChineseTraditional:
        return "使用耳機享受更佳遊戲體驗";
    default:
        return "Use headphones for the best experience.";
    }
}

void SplashScreenUI::OnAwake()
{
    const SystemLanguage language = DisplayLanguage();
    if (auto* text = FindText(Object(), "Text")) {
        text->SetText(TextFor(language));
        if (language == SystemLanguage::Japanese) {
            GivePrintFont(*text, language);
        }
    }
    GivePrintFontWhereMissing(Object(), language);
    RegisterAnimationMethod("OnAnimationComplete", [this] { OnAnimationComplete(); });
    // Does nothing, but gives the start events added below a method to call.
    RegisterAnimationMethod("OnAnimationStart", [] {});
    m_Animator = Object().GetComponent<Platform::Animator>();
    if (m_Animator == nullptr || m_Animator->Controller() == nullptr) {
        // An animator without a controller has no clips to carry the end event, so it is treated
        // as missing; OnShow tests this pointer.
        m_Animator = nullptr;
        return;
    }
    for (const auto& clip : m_Animator->Controller()->AnimationClips()) {
        clip->AddEvent({clip->Length(), "OnAnimationComplete"});
        clip->AddEvent({0.0f, "OnAnimationStart"});
    }
}

void SplashScreenUI::OnShow(const std::any&)
{
    if (m_Animator == nullptr) {
        // Without its animation nothing would ever end the splash.
        Platform::Log::Warning("menus: SplashScreenPanel has no animator; the title follows at once");
        Hide();
    }
}

void SplashScreenUI::OnAnimationComplete() { Hide(); }

// Both ways out, the finished animation and the missing animator, go through Hide, so the main
// panel is opened here alone.
void SplashScreenUI::OnHide()
{
    if (auto* panels = UIMaster::Instance()) {
        panels->ShowUI<MainUI>(UINameConfig::MainPanel);
    }
}

} // namespace Ossel
