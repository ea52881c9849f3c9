/*
 * Shows the first-launch notice and starts the game from its single button. Awake fills the three
 * texts in the phone's language and connects the button; a click runs Confirm, which starts the
 * managers, opens the two splashes and hides the notice.
 */
#include "screens/menus/NotificationConfirmPanel.h"

#include "platform/widgets/Button.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/game/GameMaster.h"
#include "screens/menus/CorvelSplash.h"
#include "screens/menus/SplashScreenUI.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/UIMaster.h"

namespace Ossel {

// Languages without a case of their own get the English texts. The line breaks belong to the
// wording and differ by language. The pointers refer to string literals, so the result may be kept
// for any length of time.
NotificationConfirmPanel::Texts NotificationConfirmPanel::TextsFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return {"Conseil",
                "Ce jeu se déroule en temps réel.\n\nNous recommandons l'activation des notifications pour une "
                "meilleure expérience de l'histoire.",
                "Compris!"};
    case SystemLanguage::German:
        return {"Beachte",
                "Dieses Spiel findet in Echtzeit statt. Wir empfehlen die Aktivierung von Push Nachrichten, um diese "
                "Geschichte besser zu erleben.",
                "Verstanden!"};
    case SystemLanguage::Japanese:
        return {"通知",
                "ゲームはリアルタイムで進行します。\nよりゲームを楽しむために、プッシュ通知の表示を推奨します。",
                "わかりました！"};
    case SystemLanguage::ChineseSimplified:
        return {"敬告", "本游戏会以现实世界的时间运行\n为了您的游戏体验，建议您开启推送通知功能", "知道了！"};
    case SystemLanguage::ChineseTraditional:
        return {"敬告", "本遊戲會以現實世界的時間運行\n為了您的遊戲體驗，建議您開啟推送通知功能", "知道了！"};
    default:
        return {"Notice",
                "This game takes place in real time.\nWe recommend allowing push notifications\nto better experience "
                "the story.",
                "Got it!"};
    }
}

void NotificationConfirmPanel::OnAwake()
{
    const SystemLanguage language = PhoneLanguage();
    const Texts texts = TextsFor(language);
    SetChildText(Object(), "Title", texts.Title);
    SetChildText(Object(), "Body", texts.Body);
    SetChildText(Object(), "YesButton/Text", texts.Yes);
    GivePrintFontWhereMissing(Object(), language);
    auto* yes = FindChild(Object(), "YesButton");
    // If the button or its component is missing, nothing is connected and the notice has no other
    // way here to reach Confirm.
    if (auto* button = yes != nullptr ? yes->GetComponent<Platform::Button>() : nullptr) {
        confirm = button->OnClick().Connect([this] { Confirm(); });
    }
}

void NotificationConfirmPanel::Confirm()
{
    // Runs before the splashes open, so the managers it starts are there when those panels awake.
    GameMaster::InitScrollScene();
    if (auto* panels = UIMaster::Instance()) {
        // The order of the two calls decides the stacking: the splash shown second lies over the
        // first.
        panels->ShowUI<SplashScreenUI>(UINameConfig::SplashScreenPanel);
        panels->ShowUI<CorvelSplash>(UINameConfig::CorvelSplash);
    }
    Hide();
}

} // namespace Ossel
