/*
 * Runs a one-way sequence per showing: the first click reports the ending and triggers the
 * fade-out, the end of that clip starts CloseSequence, and this puts up the game over card and
 * hides the panel. m_IsClicked lets one click through and done lets one closing through; OnShow
 * resets both, so the panel can be shown again. Without an animator the click starts CloseSequence
 * directly.
 */
#include "screens/menus/EndingUI.h"

#include "platform/routine/Waits.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "screens/menus/GameOverPanel.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/UIMaster.h"

namespace Ossel {

const char* EndingUI::TextFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "Tu n'as plus jamais reçu de messages…";
    case SystemLanguage::German:
        return "Du hast nie wieder eine Nachricht erhalten...";
    case SystemLanguage::Japanese:
        return "永遠にメッセージを\n受け取る事はないだろう…";
    case SystemLanguage::ChineseSimplified:
        return "「之后你就再也没收到任何讯息了⋯⋯」";
    case SystemLanguage::ChineseTraditional:
        return "「之後你就再也沒收到任何訊息了⋯⋯」";
    default:
        return "You never receive a message ever again...";
    }
}

const char* EndingUI::HintFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "Touchez l'écran pour continuer";
    case SystemLanguage::German:
        return "Tippen zum Fortfahren";
    case SystemLanguage::Japanese:
        return "タップして続ける";
    case SystemLanguage::ChineseSimplified:
        return "点击屏幕继续";
    case SystemLanguage::ChineseTraditional:
        return "點擊螢幕繼續";
    default:
        return "Tap to continue";
    }
}

void EndingUI::OnAwake()
{
    m_Animator = Object().GetComponent<Platform::Animator>();
    m_Text = FindText(Object(), "Text");
    m_Hint = FindText(Object(), "Hint");
    RegisterAnimationMethod("OnAnimationComplete", [this] { OnAnimationComplete(); });
    RegisterAnimationMethod("OnAnimationStart", [] {});
    if (m_Animator != nullptr && m_Animator->Controller() != nullptr) {
        // Each clip gets the end event, so OnAnimationComplete has to pick out the fade-out by its
        // state name.
        for (const auto& clip : m_Animator->Controller()->AnimationClips()) {
            clip->AddEvent({clip->Length(), "OnAnimationComplete"});
            clip->AddEvent({0.0f, "OnAnimationStart"});
        }
    }
    GivePrintFontWhereMissing(Object(), DisplayLanguage());
}

void EndingUI::OnShow(const std::any& param)
{
    done = false;
    // CloseSequence switches both texts off, so a second showing has to switch them on again.
    for (auto* text : {m_Text, m_Hint}) {
        if (text != nullptr) {
            text->Object().SetActive(true);
        }
    }
    m_EndingID.reset();
    // any_cast matches the exact type, and a literal put into std::any is a const char*, so both
    // forms are tried. Any other parameter leaves m_EndingID unset.
    if (const auto* id = std::any_cast<std::string>(&param)) {
        m_EndingID = *id;
    } else if (const auto* literal = std::any_cast<const char*>(&param); literal != nullptr && *literal != nullptr) {
        m_EndingID = std::string(*literal);
    }
    m_IsClicked = false;
    UIMaster::Instance()->ScreenEffectIntensity = 0;
    if (m_Text != nullptr) {
        const SystemLanguage language = DisplayLanguage();
        m_Text->SetText(TextFor(language));
        if (language == SystemLanguage::Japanese) {
            GivePrintFont(*m_Text, language);
        }
    }
    if (m_Hint != nullptr) {
        const SystemLanguage language = DisplayLanguage();
        m_Hint->SetText(HintFor(language));
        GivePrintFont(*m_Hint, language);
    }
}

void EndingUI::OnPointerClick(const Platform::PointerEventData&)
{
    if (m_IsClicked) {
        return;
    }
    ReachEndingEvent(m_EndingID.value_or("")).Send();
    m_IsClicked = true;
    if (m_Animator == nullptr) {
        // Without the fade-out nothing would lead on to the card.
        done = true;
        StartRoutine(CloseSequence());
        return;
    }
    m_Animator->SetTrigger("OnClick");
}

void EndingUI::OnAnimationComplete()
{
    // done is tested as well as the state, because an end event can come again while the animator
    // is still in the fade-out, and CloseSequence would then run twice.
    if (m_Animator == nullptr || done || !m_Animator->GetCurrentAnimatorStateInfo(0).IsName("FadeOutAnimation")) {
        return;
    }
    done = true;
    StartRoutine(CloseSequence());
}

Platform::Routine EndingUI::CloseSequence()
{
    for (auto* text : {m_Text, m_Hint}) {
        if (text != nullptr) {
            text->Object().SetActive(false);
        }
    }
    co_await Platform::NextFrame{};
    if (auto* card = UIMaster::Instance()->ShowUI<GameOverPanel>(UINameConfig::GameOverPanel)) {
        card->Init(m_EndingID.value_or(""));
    }
    // The panel stays for two more frames after the card was asked for, which gives the card time
    // to come up behind the change. It hides even when no card was returned.
    co_await Platform::NextFrame{};
    co_await Platform::NextFrame{};
    Hide();
}

} // namespace Ossel
