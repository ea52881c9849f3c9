/*
 * Fills the save-error panel each time it is shown and lets its back button hide it. OnShow reads
 * the display language once and uses it for the three texts and for the fallback font, so they
 * agree. The failure reason takes a separate path: UpdateErrorText writes it, and OnShow leaves
 * that line alone.
 */
#include "ui/SaveErrorPanel.h"

#include "ui/PanelChild.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelFonts.h"

#include "platform/log/Log.h"

namespace Ossel {

// The initialisers are positional: button, heading, description. All three are plain C strings, so
// a swapped pair would still compile.
SaveErrorPanel::Texts SaveErrorPanel::TextsFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return {"Retour", "Impossible de sauvegarder la partie.",
                "Une erreur s'est produite pendant la sauvegarde de votre partie. Si le problème persiste, "
                "contactez-nous."};
    case SystemLanguage::German:
        return {"Zurück", "Spiel konnte nicht gespeichert werden.",
                "Beim Speichern deines Spiels ist leider ein Fehler aufgetreten. Wenn der Fehler bestehen bleibt, "
                "melde dich bitte bei uns."};
    case SystemLanguage::Japanese:
        return {"戻る", "セーブできませんでした",
                "ゲームのセーブ中にエラーが発生しました。エラーが続く場合は、お問い合わせください。"};
    case SystemLanguage::ChineseSimplified:
        return {"返回", "无法存档", "在尝试存档的过程中出现了问题。如果多次尝试后仍然不能存档，请联系我们。"};
    case SystemLanguage::ChineseTraditional:
        return {"返回", "無法存檔", "在嘗試存檔的過程中出現了問題。如果多次嘗試後仍然不能存檔，請聯絡我們。"};
    default:
        return {"Back", "Could not Save Game.",
                "Unfortunately, an error has occurred while trying to save your game. If errors persist, please "
                "contact us for assistance."};
    }
}

void SaveErrorPanel::OnShow(const std::any&)
{
    const SystemLanguage language = DisplayLanguage();
    const auto texts = TextsFor(language);
    SetChildText(Object(), "BackButton/Text", texts.Back);
    SetChildText(Object(), "FailureHeading", texts.Heading);
    SetChildText(Object(), "Description", texts.Description);
    GivePrintFontWhereMissing(Object(), language);
    auto* back = Object().Find("BackButton");
    // A template without the button, or without its Button component, still shows its texts; only
    // the click is left unconnected.
    if (auto* button = back != nullptr ? back->GetComponent<Platform::Button>() : nullptr) {
        m_Back = button->OnClick().Connect([this] { Hide(); });
    }
}

void SaveErrorPanel::UpdateErrorText(const std::string& text) { SetChildText(Object(), "Reason", text); }

} // namespace Ossel
