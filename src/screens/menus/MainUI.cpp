/*
 * Drives the title screen from its first show to the chat. Awake picks the logo and finds the
 * parts, and each show stops the music, holds the clock, fits the background and sets the prompt.
 * A tap starts the closing animation, whose end reaches FinishFadeAnimation; that hides the panel,
 * and OnHide leads on to EnterChat. Without an animator the tap goes to FinishFadeAnimation
 * directly.
 */
#include "screens/menus/MainUI.h"

#include "effects/TransitionAnimationHandler.h"
#include "runtime/save/SaveLoadGame.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/time/TimeMaster.h"
#include "screens/menus/ChatScenes.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/UIMaster.h"

#include <string>

namespace Ossel {

namespace {
// Has to contain every name LogoFor can return, because awake switches on only logos found in this
// list.
constexpr const char* kLogos[] = {"Logo_EN", "Logo_FR", "Logo_GER", "Logo_JP", "Logo_CHS", "Logo_CHT"};
}

const char* MainUI::TapTextFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "A P P U Y E R\nP O U R\nC O M M E N C E R";
    case SystemLanguage::German:
        return "T I P P E N   Z U M   B E G I N N E N";
    case SystemLanguage::Japanese:
        return "再開するにはタップ";
    case SystemLanguage::ChineseSimplified:
        return "触摸屏幕以开始游戏";
    case SystemLanguage::ChineseTraditional:
        return "觸碰螢幕以開始遊戲";
    default:
        return "T A P   T O   B E G I N";
    }
}

const char* MainUI::LogoFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "Logo_FR";
    case SystemLanguage::German:
        return "Logo_GER";
    case SystemLanguage::Japanese:
        return "Logo_JP";
    case SystemLanguage::ChineseSimplified:
        return "Logo_CHS";
    case SystemLanguage::ChineseTraditional:
        return "Logo_CHT";
    default:
        return "Logo_EN";
    }
}

// Compares the picture's height/width with the canvas's and lets the larger side overflow. With
// aspect 1.6, a 1000 x 1500 canvas (1.5) gives 1000 x 1600, and a 1000 x 2000 canvas (2.0) gives
// 1250 x 2000.
Platform::Vector2 MainUI::BackgroundSize(float aspect, float canvasWidth, float canvasHeight)
{
    if (aspect > canvasHeight / canvasWidth) {
        return {canvasWidth, canvasWidth * aspect};
    }
    return {canvasHeight / aspect, canvasHeight};
}

void MainUI::OnAwake()
{
    m_IsClicked = false;
    const SystemLanguage language = DisplayLanguage();
    m_Text = FindText(Object(), "Text");
    if (m_Text != nullptr) {
        m_Text->Object().SetActive(false);
    }
    SetChildText(Object(), "Version", std::string("Ver.") + OSSEL_APP_VERSION + "b");
    m_Background = FindChild(Object(), "Background");
    // Held as a std::string so that the comparison in the loop looks at the characters and not at
    // pointers.
    const std::string logo = LogoFor(language);
    for (const char* name : kLogos) {
        if (auto* child = Object().Find(name)) {
            child->SetActive(logo == name);
        }
    }
    // Logs a template that lacks the language's logo.
    FindChild(Object(), logo);
    GivePrintFontWhereMissing(Object(), language);
    m_Animator = Object().GetComponent<Platform::Animator>();
    // Added only when the template has none, so that the object does not end up with two handlers.
    if (Object().GetComponent<TransitionAnimationHandler>() == nullptr) {
        Object().AddComponent<TransitionAnimationHandler>();
    }
}

void MainUI::OnShow(const std::any&)
{
    if (auto* sound = SoundMaster::Existing()) {
        sound->StopBGM(true, false);
    }
    if (m_Background != nullptr) {
        const auto [width, height] = UIMaster::Instance()->CanvasResolution();
        auto& rect = m_Background->Transform();
        // Both anchors sit at the centre, so the size delta is the full size and the overflow is
        // shared equally by opposite edges.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(BackgroundSize(ASPECT_RATIO, width, height));
    }
    if (auto* clock = TimeMaster::Existing()) {
        clock->Hold();
    }
    if (m_Text != nullptr) {
        const SystemLanguage language = DisplayLanguage();
        GivePrintFont(*m_Text, language);
        m_Text->SetText(TapTextFor(language));
    }
}

void MainUI::OnPointerClick(const Platform::PointerEventData&)
{
    // The flag is set when the closing ends, not at the tap, so a tap during the animation merely
    // sets the same bool again.
    if (m_IsClicked) {
        return;
    }
    if (m_Animator != nullptr) {
        m_Animator->SetBool("ToClose", true);
    } else {
        // Without the closing animation the tap leaves at once.
        FinishFadeAnimation();
    }
}

void MainUI::FinishFadeAnimation()
{
    // Lets only the first call hide the panel, so the chat is not entered twice from one title.
    if (m_IsClicked) {
        return;
    }
    m_IsClicked = true;
    Hide();
}

void MainUI::OnHide()
{
    // Copied and cleared while the panel still exists, because EnterChat destroys the object that
    // holds the flag.
    const bool afterCredits = fromCredits;
    fromCredits = false;
    // Destroys this panel too: nothing after it touches its members.
    EnterChat(GetWorld(), afterCredits);
}

// Static and fed by arguments alone, so it can go on after DestroyAllUI has removed the panel that
// called it. The saves come last, once the chat scene has been requested.
void MainUI::EnterChat(Platform::World& world, bool afterCredits)
{
    UIMaster::Instance()->DestroyAllUI();
    ChatScenes::Enter(world);
    if (afterCredits) {
        SaveLoadGame::SaveState();
        SaveLoadGame::SaveUnlockedChapter();
    }
}

} // namespace Ossel
