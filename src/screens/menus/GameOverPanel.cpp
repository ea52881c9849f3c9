/*
 * Fills the card shown after an ending and lets its button close both the card and the ending
 * screen. Init sets the picture, the wording and the fonts from the ending id and the display
 * language, while OnEnable connects the button. The two share no state, so either may run first.
 */
#include "screens/menus/GameOverPanel.h"

#include "platform/widgets/Button.h"
#include "runtime/core/UINameConfig.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/UIMaster.h"

namespace Ossel {

GameOverPanel::Texts GameOverPanel::TextsFor(SystemLanguage language)
{
    // The members point at string literals, so the returned struct can be copied and kept freely.
    // Languages without a case get the English wording. Some bodies carry a size tag inside the
    // string, and its closing half has to survive when the wording is edited.
    switch (language) {
    case SystemLanguage::French:
        return {
            "Fin.",
            "<size=44>Vous avez atteint une fin.\n\nD’ici vous pouvez recommencer le jeu à n’importe quel moment en "
            "utilisant le bouton de redémarrage situé en bas de l’écran.\n\nAprès un redémarrage votre progression "
            "sera effacée mais tout ce qui a été débloqué, comme par exemple les photos dans l’album, sera "
            "conservé. Essaie d’obtenir une meilleure fin !</size>",
            "Compris!"};
    case SystemLanguage::German:
        return {"Fin.",
                "<size=43>Du hast ein Ende erhalten! \n\n Nun kannst du das Spiel jeder Zeit neu starten indem du den "
                "Reset-Knopf auf dem unteren Bildschirmrand drückst. \n\n Mit einem Neustart wird dein "
                "Spielfortschritt zurückgesetzt, aber Freigeschaltenes, wie Bilder im Fotoalbum, werden beibehalten. "
                "Versuche ein besseres Ende zu erreichen!</size>",
                "Verstanden!"};
    case SystemLanguage::Japanese:
        return {"<b>終わり。</b>",
                "<size=47>"
                "エンディングを迎えました。\n\n以後、画面下に表示される「リスタート」ボタンを選択することでいつでも"
                "再開することができます。\n\nリスタートした場合、ゲームの進捗は消去されますが、アルバムのCGなど、アンロ"
                "ックした情報は保存されます。ほかのエンディングも探してみましょう！</size>",
                "わかりました！"};
    case SystemLanguage::ChineseSimplified:
        return {
            "结局",
            "您来到了一个结局\n\n您可以点击介面下方的按钮来重新开始游戏\n\n重新开始游戏后您的游戏进程会被清除，但已经"
            "解锁的内容如相片会被保留\n\n试着寻找更好的结局吧！",
            "知道了！"};
    case SystemLanguage::ChineseTraditional:
        return {
            "結局",
            "您來到了一個結局\n\n您可以點擊介面下方的按鈕來重新開始遊戲\n\n重新開始遊戲後您的遊戲進程會被清除，但已經"
            "解鎖的內容如相片會被保留\n\n試著尋找更好的結局吧！",
            "知道了！"};
    default:
        return {"The End.",
                "You have reached an ending.\n\nFrom here you can restart the game at any time by using the restart "
                "button shown at the bottom of the screen.\n\nOn restart your progress will be cleared but unlocks, "
                "such as photos in the album, will be kept. Try to find a better ending!",
                "Got it!"};
    }
}

void GameOverPanel::Init(const std::string& endingID)
{
    auto* dead = FindChild(Object(), "Group/Mask/Dead Image");
    auto* back = FindChild(Object(), "Group/Mask/Return Image");
    // Both pictures are set each time, because the card may have shown the other ending before: id
    // "2" turns the dead image off as well as the return image on.
    if (endingID == "1" || endingID == "2") {
        if (dead != nullptr) {
            dead->SetActive(endingID == "1");
        }
        if (back != nullptr) {
            back->SetActive(endingID == "2");
        }
    }
    const SystemLanguage language = DisplayLanguage();
    const Texts texts = TextsFor(language);
    SetChildText(Object(), "Group/Title", texts.Title);
    SetChildText(Object(), "Group/Body", texts.Body);
    SetChildText(Object(), "Group/YesButton/Text", texts.Button);
    // The title is not in this list; it is left to the call over the whole card below.
    for (const char* path : {"Group/Body", "Group/YesButton/Text"}) {
        if (auto* text = FindText(Object(), path)) {
            GivePrintFont(*text, language);
        }
    }
    GivePrintFontWhereMissing(Object(), language);
}

void GameOverPanel::OnEnable()
{
    // The panel can be enabled more than once. Without this flag each time would add another
    // connection, and one press would run the handler repeatedly.
    if (m_Listening) {
        return;
    }
    m_Listening = true;
    auto* yes = FindChild(Object(), "Group/YesButton");
    if (auto* button = yes != nullptr ? yes->GetComponent<Platform::Button>() : nullptr) {
        m_Yes = button->OnClick().Connect([this] {
            // The ending screen is another panel, which this one holds no pointer to, so it is
            // hidden by name through UIMaster before the card hides itself.
            UIMaster::Instance()->HideUI(UINameConfig::EndingPanel);
            Hide();
        });
    }
}

} // namespace Ossel
