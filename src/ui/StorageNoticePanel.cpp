/*
 * Builds the text of the storage notice and shows it on the panel. OnShow keeps the SaveNotice it
 * is given, then takes heading, body and button label from the text set of the display language.
 * BodyFor puts the body together, one paragraph per damaged file, with Filled replacing the marks
 * in each sentence. The kept notice also serves the button, whose click hides the panel and then
 * runs the notice's callback.
 */
#include "ui/StorageNoticePanel.h"

#include "ui/PanelChild.h"

#include "platform/log/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelFonts.h"
#include "ui/PerLanguage.h"

namespace Ossel {

namespace {
// Replaces the first "{file}" and then the first "{path}"; a mark that does not occur is skipped,
// so one function serves sentences with either. With file "data.bin", "{file} was damaged" becomes
// "data.bin was damaged". A translation that used the same mark twice would keep the second one
// unfilled.
std::string Filled(std::string text, const std::string& file, const std::string& path)
{
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{file}", file}, {"{path}", path}}) {
        if (const auto at = text.find(mark); at != std::string::npos) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}
} // namespace

// PerLanguage returns a reference to one of its arguments, so the sets are static: the reference
// handed on stays valid after the call, and each set is built once. The nine strings are
// positional and must follow the field order of Texts in every language, since two swapped strings
// would still compile.
const StorageNoticePanel::Texts& StorageNoticePanel::TextsFor(SystemLanguage language)
{
    static const Texts english{"Your save could not be read",
                               "{file} was damaged; the copy saved before it was restored.",
                               "{file} was damaged and no older copy could be read: a new story was started.",
                               "{file} was damaged and no older copy could be read: it starts anew.",
                               "The damaged file was kept as {path}",
                               "OK",
                               "Ossel is already running",
                               "The game is already open in another window. Only one window can use your save at a "
                               "time, so this one will not start.",
                               "Close"};
    static const Texts french{
        "Votre sauvegarde n'a pas pu être lue",
        "{file} était endommagé ; la copie précédente a été restaurée.",
        "{file} était endommagé et aucune copie plus ancienne n'a pu être lue : une nouvelle "
        "histoire a commencé.",
        "{file} était endommagé et aucune copie plus ancienne n'a pu être lue : il repart de zéro.",
        "Le fichier endommagé a été conservé ici : {path}",
        "OK",
        "Ossel est déjà lancé",
        "Le jeu est déjà ouvert dans une autre fenêtre. Une seule fenêtre peut utiliser votre "
        "sauvegarde à la fois : celle-ci ne démarrera pas.",
        "Fermer"};
    static const Texts german{"Dein Spielstand konnte nicht gelesen werden",
                              "{file} war beschädigt; die vorherige Kopie wurde wiederhergestellt.",
                              "{file} war beschädigt und keine ältere Kopie war lesbar: Eine neue Geschichte hat "
                              "begonnen.",
                              "{file} war beschädigt und keine ältere Kopie war lesbar: Die Datei beginnt von vorn.",
                              "Die beschädigte Datei wurde aufbewahrt unter {path}",
                              "OK",
                              "Ossel läuft bereits",
                              "Das Spiel ist bereits in einem anderen Fenster geöffnet. Nur eines kann deinen "
                              "Spielstand nutzen, daher startet dieses nicht.",
                              "Schließen"};
    static const Texts japanese{"セーブデータを読み込めませんでした",
                                "{file} が破損していたため、一つ前のコピーを復元しました。",
                                "{file} が破損しており、古いコピーも読み込めなかったため、新しい物語を始めました。",
                                "{file} が破損しており、古いコピーも読み込めなかったため、初期状態に戻しました。",
                                "破損したファイルは {path} に保存されています。",
                                "OK",
                                "Osselはすでに起動しています",
                                "ゲームはすでに別のウィンドウで開かれています。セーブデータを使えるのは一つだけなので、"
                                "こちらは起動しません。",
                                "閉じる"};
    static const Texts simplified{"无法读取存档",
                                  "{file} 已损坏，已恢复之前的副本。",
                                  "{file} 已损坏，且无法读取更早的副本：已开始新的故事。",
                                  "{file} 已损坏，且无法读取更早的副本：已重置。",
                                  "损坏的文件已保存在 {path}",
                                  "确定",
                                  "Ossel 已在运行",
                                  "游戏已在另一个窗口中打开。同一时间只能有一个窗口使用存档，因此这个窗口不会启动。",
                                  "关闭"};
    static const Texts traditional{"無法讀取存檔",
                                   "{file} 已損壞，已恢復之前的副本。",
                                   "{file} 已損壞，且無法讀取更早的副本：已開始新的故事。",
                                   "{file} 已損壞，且無法讀取更早的副本：已重置。",
                                   "損壞的檔案已保存在 {path}",
                                   "確定",
                                   "Ossel 已在執行",
                                   "遊戲已在另一個視窗中開啟。同一時間只能有一個視窗使用存檔，因此這個視窗不會啟動。",
                                   "關閉"};
    return PerLanguage(language, english, french, german, japanese, simplified, traditional);
}

// Needs no panel, as it works only from the notice and the language. A notice with no files gives
// an empty body, unless it is the already-running one.
std::string StorageNoticePanel::BodyFor(const SaveNotice& notice, SystemLanguage language)
{
    const Texts& texts = TextsFor(language);
    // This text holds no marks and concerns no file, so it is returned unfilled and the file list
    // is not looked at.
    if (notice.What == SaveNotice::Kind::AlreadyRunning) {
        return texts.RunningBody;
    }
    std::string body;
    for (const auto& file : notice.Files) {
        const bool story = file.Name == "data.bin";
        // A restored copy decides first, whatever the file. Without one, "data.bin" reads as a new
        // story and another file as starting anew: an unrestored "data.bin" takes NewStory, a
        // restored one takes Restored.
        const char* outcome = file.Restored ? texts.Restored : story ? texts.NewStory : texts.StartsAnew;
        // The blank line goes before every paragraph but the first, so the body neither starts nor
        // ends with one.
        if (!body.empty()) {
            body += "\n\n";
        }
        body += Filled(outcome, file.Name, file.KeptAs);
        // An empty KeptAs leaves out the line about the kept file, which would otherwise name no
        // path.
        if (!file.KeptAs.empty()) {
            // Appended in two steps: GCC 12 at -O3 reports a false overlap
            // (-Wrestrict) for "\n" + a temporary string.
            body += '\n';
            body += Filled(texts.KeptAt, file.Name, file.KeptAs);
        }
    }
    return body;
}

void StorageNoticePanel::OnShow(const std::any& param)
{
    // The pointer form of any_cast gives null for another type instead of throwing. The panel then
    // shows the notice it already holds, which is a default one if none was ever passed.
    if (const auto* notice = std::any_cast<SaveNotice>(&param)) {
        m_Notice = *notice;
    }
    const SystemLanguage language = DisplayLanguage();
    const Texts& texts = TextsFor(language);
    // One flag picks both heading and button label, and BodyFor tests the same field, so the three
    // texts belong to the same kind of notice.
    const bool running = m_Notice.What == SaveNotice::Kind::AlreadyRunning;
    SetChildText(Object(), "Heading", running ? texts.RunningHeading : texts.DamagedHeading);
    SetChildText(Object(), "Body", BodyFor(m_Notice, language));
    SetChildText(Object(), "OkButton/Text", running ? texts.Close : texts.Ok);
    // Runs after the texts are set and in the same language, so a text without a font gets one
    // meant for that language.
    GivePrintFontWhereMissing(Object(), language);
    auto* ok = Object().Find("OkButton");
    if (auto* button = ok != nullptr ? ok->GetComponent<Platform::Button>() : nullptr) {
        m_Ok = button->OnClick().Connect([this] {
            // Copied before Hide, so the call below does not depend on what the panel holds by
            // then. The callback may be empty, hence the test, and it runs only once the panel has
            // been told to hide.
            const auto close = m_Notice.OnClose;
            Hide();
            if (close) {
                close();
            }
        });
    }
}

} // namespace Ossel
