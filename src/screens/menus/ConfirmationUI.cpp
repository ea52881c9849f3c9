/*
 * Asks for a yes or no before a restart or a full delete, with HelpUI::mode choosing between them.
 * Enabling the panel resets the buttons and sets the texts; Confirm then either restarts at once
 * or starts the delete routine, which waits before it finishes. m_Deleting and the locked buttons
 * keep a second answer out during that wait. Both ways end by hiding the help panel and then this
 * one.
 */
#include "screens/menus/ConfirmationUI.h"

#include "platform/routine/Waits.h"
#include "platform/widgets/Button.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/save/SaveLoadGame.h"
#include "runtime/state/StateMaster.h"
#include "screens/menus/HelpUI.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/PerLanguage.h"
#include "ui/UIMaster.h"

namespace Ossel {

namespace {

// Gives null both for a missing child and for a child without a button, so callers need one check.
Platform::Button* ButtonAt(const Platform::GameObject& panel, const char* path)
{
    auto* object = FindChild(panel, path);
    return object != nullptr ? object->GetComponent<Platform::Button>() : nullptr;
}

void HideHelp()
{
    if (auto* panels = UIMaster::Instance()) {
        panels->HideUI(UINameConfig::HelpPanel);
    }
}

} // namespace

// The texts are static, built on the first call and kept for the whole run, so the returned
// reference stays valid.
const ConfirmationUI::Texts& ConfirmationUI::TextsFor(SystemLanguage language)
{
    static const Texts english{"Restart from the beginning? \nNon-persistent progress will be lost.",
                               "Delete ALL your game data? \nThis cannot be undone.", "Yes", "Hold up!"};
    static const Texts french{"Recommencer du début ? \nToute progression non-persistante sera perdue.",
                              "Supprimer TOUTES les données ? \nCela ne peut pas être annulé.", "Oui", "Un instant!"};
    static const Texts german{"Vom Anfang neu beginnen? \n Nicht gespeicherte Daten werden verloren gehen.",
                              "ALLE Spieldaten löschen? \n Dies kann nicht rückgängig gemacht werden.", "Ja",
                              "Warte mal!"};
    static const Texts japanese{"最初から始めますか？\n　継続されない情報は失われます。",
                                "全てのゲームデータを削除しますか？\n一度行われると元に戻すことはできません。", "はい",
                                "待った！"};
    static const Texts simplified{"要重新开始游戏吗？\n非永久的进度将会遗失。",
                                  "要删除所有的游戏数据吗？\n该操作不可逆转。", "没错", "等等！"};
    static const Texts traditional{"要重新開始遊戲嗎？\n非永久的進度將會遺失。",
                                   "要刪除所有的遊戲資料嗎？\n該操作不可逆轉。", "沒錯", "等等！"};
    return PerLanguage(language, english, french, german, japanese, simplified, traditional);
}

void ConfirmationUI::OnEnable()
{
    // A delete interrupted by a hide left its buttons locked.
    m_Deleting = false;
    SetButtonsInteractable(true);
    if (auto* no = ButtonAt(Object(), "NoButton")) {
        m_No = no->OnClick().Connect([this] { Decline(); });
    }
    if (auto* yes = ButtonAt(Object(), "YesButton")) {
        m_Yes = yes->OnClick().Connect([this] { Confirm(); });
    }
    const SystemLanguage language = DisplayLanguage();
    const Texts& texts = TextsFor(language);
    // True asks about the restart, false about the delete. Confirm reads the same flag again on
    // the tap, so it must not change while the panel is open, or the question and the action would
    // differ.
    SetChildText(Object(), "Heading", HelpUI::mode ? texts.RestartHeading : texts.DeleteHeading);
    SetChildText(Object(), "YesButton/Text", texts.Yes);
    SetChildText(Object(), "NoButton/Text", texts.No);
    GivePrintFontWhereMissing(Object(), language);
}

void ConfirmationUI::Confirm()
{
    // Turns away a second yes while a delete is still in its wait.
    if (m_Deleting) {
        return;
    }
    if (HelpUI::mode) {
        ConfirmRestart();
        return;
    }
    StartRoutine(ConfirmDelete());
}

void ConfirmationUI::ConfirmRestart()
{
    if (auto* driver = StateMaster::Existing()) {
        driver->RestartGame();
    }
    HideHelp();
    Hide();
}

Platform::Routine ConfirmationUI::ConfirmDelete()
{
    // The flag and the button lock are set before the first wait, so neither yes nor no can be
    // tapped while the data is going.
    m_Deleting = true;
    SetButtonsInteractable(false);
    // Preferences and saved data are erased first, ahead of the wait, so they are already gone if
    // the panel is hidden before the routine ends.
    if (auto* prefs = PlatformServices::Get().Preferences) {
        prefs->DeleteAll();
    }
    SaveLoadGame::DeleteData();
    co_await Platform::WaitSeconds{1.0f};
    co_await Platform::NextFrame{};
    // The driver erases again what was saved during the wait (a focus loss
    // saves the story), forgets the unlocked chapters and starts a fresh
    // story at the first chapter in the loaded language.
    if (auto* driver = StateMaster::Existing()) {
        driver->DeleteSaveData();
    }
    // Released before hiding, so the panel does not stay marked as busy; OnEnable unlocks the
    // buttons on the next show.
    m_Deleting = false;
    HideHelp();
    Hide();
}

void ConfirmationUI::SetButtonsInteractable(bool interactable)
{
    // No is locked along with yes, so the panel cannot be declined halfway through a delete. A
    // button missing from the template is skipped.
    for (const char* path : {"YesButton", "NoButton"}) {
        if (auto* button = ButtonAt(Object(), path)) {
            button->SetInteractable(interactable);
        }
    }
}

} // namespace Ossel
