/*
 * Runs the settings sheet on a ready object tree: OnAwake finds buttons and texts by path, hooks
 * the clicks and brings the stored preferences into the labels, the sound manager and the story
 * state. Later changes come from a button press or through HandleEvent, which slides the sheet,
 * re-reads skip mode or rewrites the labels for a new language. The state lives twice, in the
 * preferences and in m_IsMusicON, m_IsSoundON and m_IsWaitTimeON. A language switch redraws from
 * the members, while UpdateSkip goes back to the preferences.
 */
#include "screens/menus/SettingsUI.h"

#include "platform/animation/Animation.h"
#include "platform/log/Log.h"
#include "platform/routine/Waits.h"
#include "platform/scene/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SmoothDamp.h"
#include "platform/widgets/Text.h"
#include "runtime/core/ManagerHooks.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/save/SaveLoadGame.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "screens/menus/PlayEffect.h"
#include "screens/menus/SettingsServices.h"
#include "screens/menus/SocialButtons.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/PerLanguage.h"
#include "ui/ReducedMotion.h"

namespace Ossel {

namespace {

Platform::IPreferenceStore* Prefs() { return PlatformServices::Get().Preferences; }

// Without a preference store the fallback is the answer, so the sheet then starts with music and
// effects on and skip mode off.
int Pref(const char* key, int fallback)
{
    auto* prefs = Prefs();
    return prefs != nullptr ? prefs->GetInt(key, fallback) : fallback;
}

// Only sets the value. Save is the separate step in SavePrefs, which the button handlers call
// last.
void StorePref(const char* key, int value)
{
    if (auto* prefs = Prefs()) {
        prefs->SetInt(key, value);
    }
}

void SavePrefs()
{
    if (auto* prefs = Prefs()) {
        prefs->Save();
    }
}

// No StateMaster counts as not being in an end chapter; then only the stored preferences can lock
// the buttons.
bool DriverInEndChapter()
{
    auto* driver = StateMaster::Existing();
    return driver != nullptr && driver->isEndChapter;
}

// True keeps the story's waits, false is skip mode. With no current state the value is dropped,
// not kept for later; a state that appears afterwards gets it from the next call.
void SetWaitTime(bool waits)
{
    auto* driver = StateMaster::Existing();
    if (driver != nullptr && driver->State() != nullptr) {
        driver->State()->SetWaitTime(waits);
    }
}

bool EndChapterPref() { return Pref("endchapter", 0) == 1; }
bool RestartOffered() { return Pref("showRestart", 0) == 1; }
// The final part or an ending: skip mode and the language switch are off.
bool Locked() { return EndChapterPref() || DriverInEndChapter() || RestartOffered(); }

void SetText(Platform::Text* text, const char* value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

Platform::Vector2 PlanePosition(const Platform::RectTransform& rect)
{
    const auto position = rect.LocalPosition();
    return {position.x, position.y};
}

// Keeps the z the rect already has, so a slide computed in x and y does not change the sheet's
// depth.
void MoveTo(Platform::RectTransform& rect, Platform::Vector2 position)
{
    rect.SetLocalPosition({position.x, position.y, rect.LocalPosition().z});
}

} // namespace

// The strings stand in the field order of Texts. A new label needs its field and an entry at the
// same place in all six tables; a table that is one entry short still compiles and leaves its last
// pointer null. The tables are static because a reference to one of them is handed out.
const SettingsUI::Texts& SettingsUI::TextsFor(SystemLanguage language)
{
    static const Texts english{"Music (ON)",     "Music (OFF)",     "Effects (ON)", "Effects (OFF)",
                               "Skip Mode (ON)", "Skip Mode (OFF)", "Disabled",     "Rate this game",
                               "Language",       "Search",          "Help",         "Achievements",
                               "Motion (FULL)",  "Motion (REDUCED)"};
    static const Texts french{"<size=35>Musique (ON)</size>",
                              "<size=35>Musique (OFF)</size>",
                              "<size=35>Effets Sonores (ON)</size>",
                              "<size=35>Effets Sonores (OFF)</size>",
                              "<size=35>Mode Accéléré (ON)</size>",
                              "<size=35>Mode Accéléré (OFF)</size>",
                              "<size=35>Désactivé</size>",
                              "<size=35>Noter ce Jeu</size>",
                              "<size=35>Langue</size>",
                              "Recherche",
                              "Aide",
                              "Succès",
                              "<size=35>Animations (ON)</size>",
                              "<size=35>Animations (RÉDUITES)</size>"};
    static const Texts german{"Musik (EIN)",
                              "Musik (AUS)",
                              "Effekte (EIN)",
                              "Effekte (AUS)",
                              "<size=35>Überspringen (EIN)</size>",
                              "<size=35>Überspringen (AUS)</size>",
                              "Deaktiviert",
                              "<size=35>Bewerte dieses Spiel</size>",
                              "Sprache",
                              "Suche",
                              "Hilfe",
                              "Erfolge",
                              "<size=35>Bewegung (VOLL)</size>",
                              "<size=35>Bewegung (REDUZIERT)</size>"};
    static const Texts japanese{
        " 音楽(オン)",      " 音楽(オフ)", " サウンド(オン)", " サウンド(オフ)", "スキップ（オン）",
        "スキップ（オフ）", "選択不可",    "ゲームを評価",    "言語   ",         "検索",
        "ヘルプ",           "実績",        "動き（通常）",    "動き（控えめ）"};
    static const Texts simplified{"音乐 (开启)",
                                  "音乐 (关闭)",
                                  "音效 (开启)",
                                  "音效 (关闭)",
                                  "快进模式 (开启)",
                                  "快进模式 (关闭)",
                                  "停用",
                                  "为游戏评分",
                                  "语言   ",
                                  "搜索",
                                  "帮助",
                                  "成就",
                                  "动态效果 (完整)",
                                  "动态效果 (减弱)"};
    static const Texts traditional{"音樂 (開啟)",
                                   "音樂 (關閉)",
                                   "音效 (開啟)",
                                   "音效 (關閉)",
                                   "快轉模式 (開啟)",
                                   "快轉模式 (關閉)",
                                   "停用",
                                   "給遊戲評分",
                                   "語言   ",
                                   "搜尋",
                                   "說明",
                                   "成就",
                                   "動態效果 (完整)",
                                   "動態效果 (減弱)"};
    // The position of an argument decides its language. All six have the same type, so two swapped
    // tables would compile and show the wrong language.
    return PerLanguage(language, english, french, german, japanese, simplified, traditional);
}

// The order matters: the texts must be found before SetMusic, SetSound and the skip labels write
// to them, since SetText silently skips a null text. The buttons that stay hidden must be switched
// off before ApplySkipButtonRule lays out the grid.
void SettingsUI::OnAwake()
{
    m_IsWaitTimeON = true;
    MoveTo(Transform(), m_ExpandRect);
    m_Effect = &Object().AddComponent<PlayEffect>();
    if (auto* social = FindChild(Object(), "Social")) {
        // One page that is set is enough to keep the logo group, and SocialButtons then deals with
        // the empty ones. With no page at all the whole child is switched off.
        if (SettingsServices::Get().Pages.AnyOfTheMaker()) {
            social->AddComponent<SocialButtons>();
        } else {
            social->SetActive(false);
        }
    }

    Hook("SearchButton", &SettingsUI::PressSearch);
    Hook("MusicButton", &SettingsUI::PressMusic);
    Hook("SoundButton", &SettingsUI::PressSound);
    Hook("RateButton", &SettingsUI::PressRate);
    Hook("LanguageButton", &SettingsUI::PressLanguage);
    Hook("WaitTimeButton", &SettingsUI::PressSkip);
    Hook("AchievementsButton", &SettingsUI::PressAchievements);
    Hook("HelpButton", &SettingsUI::PressHelp);
    Hook("MotionButton", &SettingsUI::PressMotion);
    m_MusicText = FindText(Object(), "MusicButton/Text");
    m_SoundText = FindText(Object(), "SoundButton/Text");
    m_RateText = FindText(Object(), "RateButton/Text");
    m_LanguageText = FindText(Object(), "LanguageButton/Text");
    m_NoWaitingTimeText = FindText(Object(), "WaitTimeButton/Text");
    m_SearchText = FindText(Object(), "SearchButton/Text");
    m_HelpText = FindText(Object(), "HelpButton/Text");
    m_AchievementsText = FindText(Object(), "AchievementsButton/Text");
    m_MotionText = FindText(Object(), "MotionButton/Text");
    m_NoWaitingTimeButton = FindChild(Object(), "WaitTimeButton");
    TamberLogo = FindChild(Object(), "Social/Tamber");

    // These calls also hand the stored choice to the sound manager, so the music and effects
    // settings take effect here and not just on the labels.
    SetMusic(Pref("music", 1) == 1);
    SetSound(Pref("effects", 1) == 1);
    ShowMotion();

    // Resetting the platform's achievements is a developer's tool; its
    // click does nothing on purpose.
    if (auto* reset = FindChild(Object(), "AchievementsResetButton")) {
        reset->SetActive(PlatformServices::Get().Host.DevelopmentBuild);
    }

    // In the locked case m_IsWaitTimeON keeps the true set at the top, which agrees with the waits
    // forced here.
    if (Locked()) {
        ShowDisabled();
        SetWaitTime(true);
    } else {
        ShowSkipState(Pref("skip", 0) == 1);
    }

    // Hidden first, because ApplySkipButtonRule can only switch the button on, never off.
    if (m_NoWaitingTimeButton != nullptr) {
        m_NoWaitingTimeButton->SetActive(false);
    }
    // Taken before the first FillGrid, which may move the logo and needs the template's place to
    // put it back.
    if (TamberLogo != nullptr) {
        TamberLogoStart = TamberLogo->Transform().LocalPosition();
    }
    // A game without a store page has no rate button.
    if (auto* rate = FindChild(Object(), "RateButton");
        rate != nullptr && SettingsServices::Get().Pages.Store.empty()) {
        rate->SetActive(false);
    }
    // Both vectors grow together, so an index means the same button and its template slot, and a
    // missing child leaves no gap in either. Hidden buttons are listed too, as the skip button may
    // be shown later. The positions must be read before FillGrid changes them.
    for (const char* name : kGridButtons) {
        if (auto* button = FindChild(Object(), name)) {
            m_GridButtons.push_back(button);
            m_GridSlots.push_back(button->Transform().LocalPosition());
        }
    }
    ApplySkipButtonRule();
    SetLabels();
    GivePrintFontWhereMissing(Object(), DisplayLanguage());
}

// Joins a child button to one of the Press methods; a child or button that is not there is passed
// over without a log. The sound comes before the action, so a press on a locked button is still
// heard.
void SettingsUI::Hook(const char* child, void (SettingsUI::*action)())
{
    auto* object = FindChild(Object(), child);
    auto* button = object != nullptr ? object->GetComponent<Platform::Button>() : nullptr;
    if (button == nullptr) {
        return;
    }
    m_Clicks.push_back(button->OnClick().Connect([this, action] {
        if (m_Effect != nullptr) {
            m_Effect->PlayButtonSound();
        }
        (this->*action)();
    }));
}

void SettingsUI::OnShow(const std::any&)
{
    if (auto* achievements = ManagerHooks::Get().Achievements) {
        auto* driver = StateMaster::Existing();
        const auto* state = driver != nullptr ? driver->State() : nullptr;
        // Guards back(), which must not be called on an empty progression. With no state or no
        // progress yet, CheckProgress gets an empty chapter id.
        const bool started = state != nullptr && !state->Progression().empty();
        achievements->CheckProgress(started ? state->Progression().back()->ChapterId : std::string());
    }
}

// HandleEvent only gets the ids registered here, so a new case there needs a line here. The closed
// sheet has to stay enabled, or it would miss the OnShowBottom that opens it.
void SettingsUI::OnEnable()
{
    EventHandler::Register(this, EventID::OnShowBottom);
    EventHandler::Register(this, EventID::OnReachEnding);
    EventHandler::Register(this, EventID::OnSwitchLanguage);
}

void SettingsUI::OnDisable() { EventHandler::Remove(this); }

// Forces the waits again on every update, so a SetWaitTime(false) sent from elsewhere during an
// end chapter does not last. The labels are not touched here.
void SettingsUI::Update()
{
    if (EndChapterPref() || DriverInEndChapter()) {
        SetWaitTime(true);
    }
}

// Off means volume 0, not a stopped track. The preference is left alone, so OnAwake and SetTexts
// can call this without writing to the store.
void SettingsUI::SetMusic(bool on)
{
    m_IsMusicON = on;
    const auto& texts = TextsFor(DisplayLanguage());
    SetText(m_MusicText, on ? texts.MusicOn : texts.MusicOff);
    if (auto* sound = SoundMaster::Instance()) {
        sound->SetMusicVolume(on ? 1.0f : 0.0f);
    }
}

void SettingsUI::SetSound(bool on)
{
    m_IsSoundON = on;
    const auto& texts = TextsFor(DisplayLanguage());
    SetText(m_SoundText, on ? texts.EffectsOn : texts.EffectsOff);
    if (auto* sound = SoundMaster::Instance()) {
        sound->SetSoundON(on);
    }
}

// Skip mode and waiting are opposites: skipMode true sends SetWaitTime(false) and leaves
// m_IsWaitTimeON false. The language label is rewritten as well, because ShowDisabled may have
// replaced it.
void SettingsUI::ShowSkipState(bool skipMode)
{
    SetWaitTime(!skipMode);
    const auto& texts = TextsFor(DisplayLanguage());
    SetText(m_NoWaitingTimeText, skipMode ? texts.SkipOn : texts.SkipOff);
    SetText(m_LanguageText, texts.Language);
    m_IsWaitTimeON = !skipMode;
}

// Changes the two labels only. The buttons still take clicks, so PressLanguage and PressSkip test
// Locked() themselves, and forcing the waits is a separate SetWaitTime call.
void SettingsUI::ShowDisabled()
{
    const char* disabled = TextsFor(DisplayLanguage()).Disabled;
    SetText(m_NoWaitingTimeText, disabled);
    SetText(m_LanguageText, disabled);
}

// The grid is filled whether or not the skip button was switched on, since OnAwake relies on this
// call for the first layout.
void SettingsUI::ApplySkipButtonRule()
{
    if (Pref("bonusMenus", 0) == 1 && m_NoWaitingTimeButton != nullptr) {
        m_NoWaitingTimeButton->SetActive(true);
    }
    FillGrid();
}

// Example with all ten buttons found and the rate, reset and skip buttons hidden: the achievements
// button moves from slot 6 to slot 5, the motion button from 7 to 6, and slot ends at 7. As 7 is
// below 10, the logo goes to x 0.
void SettingsUI::FillGrid()
{
    std::size_t slot = 0;
    for (Platform::GameObject* button : m_GridButtons) {
        if (button->ActiveSelf()) {
            // slot advances only for a shown button, and there is one slot for each listed button,
            // so the index cannot run past the end.
            button->Transform().SetLocalPosition(m_GridSlots[slot++]);
        }
    }
    // The last slot shares the bottom row with the logo, which keeps the
    // middle of the row unless a button needs that slot.
    if (TamberLogo != nullptr) {
        // Starts from the template's place each time, so an earlier centring is undone once every
        // slot is taken.
        auto position = TamberLogoStart;
        if (slot < m_GridSlots.size()) {
            position.x = 0.0f;
        }
        TamberLogo->Transform().SetLocalPosition(position);
    }
}

// Reads the preferences afresh, so changes stored elsewhere reach the labels, the story state and
// the skip button. It runs after every OnShowBottom event and through RefreshSkip.
void SettingsUI::UpdateSkip()
{
    if (EndChapterPref() || DriverInEndChapter()) {
        ShowDisabled();
    } else {
        ShowSkipState(Pref("skip", 0) == 1);
    }
    ApplySkipButtonRule();
}

// Reads the two preferences and sets neither, so with both unset the call has no effect.
void SettingsUI::EnterEndChapter()
{
    if (EndChapterPref() || RestartOffered()) {
        ShowDisabled();
        SetWaitTime(true);
    }
}

// Holds the labels that depend on the language alone; those that also show a state are written
// where that state is known.
void SettingsUI::SetLabels()
{
    const auto& texts = TextsFor(DisplayLanguage());
    SetText(m_RateText, texts.Rate);
    SetText(m_SearchText, texts.Search);
    SetText(m_HelpText, texts.Help);
    SetText(m_AchievementsText, texts.Achievements);
}

// Works from the members and not from the preferences, so only the wording changes. SetMusic and
// SetSound send their unchanged values to the sound manager once more.
void SettingsUI::SetTexts()
{
    const auto& texts = TextsFor(DisplayLanguage());
    SetLabels();
    SetMusic(m_IsMusicON);
    SetSound(m_IsSoundON);
    ShowMotion();
    SetText(m_NoWaitingTimeText, m_IsWaitTimeON ? texts.SkipOff : texts.SkipOn);
    SetText(m_LanguageText, texts.Language);
    // Has to follow the two label lines above, which would otherwise overwrite the disabled text.
    if (EndChapterPref() || RestartOffered()) {
        ShowDisabled();
    }
    GivePrintFontWhereMissing(Object(), DisplayLanguage());
}

void SettingsUI::PressSearch()
{
    if (auto* panels = UIMaster::Instance()) {
        panels->ShowUI(UINameConfig::SearchPanel);
    }
}

// The sheet keeps no copy of this setting; ShowMotion asks ReducedMotion again after the flip.
void SettingsUI::PressMotion()
{
    ReducedMotion::Set(!ReducedMotion::On());
    ShowMotion();
}

void SettingsUI::ShowMotion()
{
    const auto& texts = TextsFor(DisplayLanguage());
    SetText(m_MotionText, ReducedMotion::On() ? texts.MotionReduced : texts.MotionFull);
}

// Flips the member, not the stored value. Example: m_IsMusicON true gives on false, which stores
// 0, sets the volume to 0 and shows the OFF label.
void SettingsUI::PressMusic()
{
    const bool on = !m_IsMusicON;
    StorePref("music", on ? 1 : 0);
    SetMusic(on);
    SavePrefs();
}

void SettingsUI::PressSound()
{
    const bool on = !m_IsSoundON;
    StorePref("effects", on ? 1 : 0);
    SetSound(on);
    SavePrefs();
}

// The result is ignored, so an address that does not open shows up in the log only.
void SettingsUI::PressRate() { SettingsServices::OpenAddress(SettingsServices::Get().Pages.Store); }

void SettingsUI::PressLanguage()
{
    // The lock may have begun after the labels were last drawn, so the press itself writes the
    // disabled text.
    if (Locked()) {
        SetText(m_LanguageText, TextsFor(DisplayLanguage()).Disabled);
        return;
    }
    // This sheet listens for the same event. The panel name differs, so HandleEvent starts no
    // slide but still runs UpdateSkip.
    ShowBottomEvent(true, UINameConfig::LanguagePanel, false).Send();
}

void SettingsUI::PressSkip()
{
    // The driver's end-chapter flag disables the button too: the waits it
    // forces every frame would make a skip mode shown as on a lie.
    if (Locked()) {
        SetText(m_NoWaitingTimeText, TextsFor(DisplayLanguage()).Disabled);
        SetWaitTime(true);
    } else {
        // The new skip mode equals the old wait flag. With waits on, skipMode is true, 1 is stored
        // and ShowSkipState sets m_IsWaitTimeON to false; the next press then stores 0 and turns
        // the waits back on.
        const bool skipMode = m_IsWaitTimeON;
        StorePref("skip", skipMode ? 1 : 0);
        ShowSkipState(skipMode);
    }
    SavePrefs();
}

void SettingsUI::PressAchievements()
{
    auto* services = PlatformServices::Get().GameServices;
    // With no game service, or with nobody signed in, the game's own achievement panel is shown
    // instead.
    if (services != nullptr && services->IsAuthenticated()) {
        services->ShowAchievementsScreen();
        return;
    }
    if (auto* panels = UIMaster::Instance()) {
        panels->ShowUI(UINameConfig::AchievementPanel);
    }
}

void SettingsUI::PressHelp()
{
    if (auto* panels = UIMaster::Instance()) {
        panels->ShowUI(UINameConfig::HelpPanel);
    }
}

void SettingsUI::QuitGame()
{
    // Saving comes before the m_Quitting test, so a repeated call saves again but starts no second
    // quit routine.
    SaveLoadGame::SaveState();
    SaveLoadGame::SaveUnlockedChapter();
    if (m_Quitting) {
        return;
    }
    m_Quitting = true;
    // The lambda must capture nothing: it is a temporary that is gone after this statement, while
    // the coroutine resumes frames later and would read its captures from a dead object.
    StartRoutine([]() -> Platform::Routine {
        co_await Platform::NextFrame{};
        co_await Platform::NextFrame{};
        if (auto& quit = SettingsServices::Get().Quit) {
            quit();
        } else {
            Platform::Log::Warning("settings: the platform offers no quit");
        }
    }());
}

void SettingsUI::ResetAchievements(bool success)
{
    Platform::Log::Info("{}", success ? "Resetting achievements" : "Failed to reset achievements");
}

void SettingsUI::HandleEvent(const EventData& resp)
{
    switch (resp.eid) {
    case EventID::OnSwitchLanguage:
        SetTexts();
        return;
    case EventID::OnReachEnding:
        ApplySkipButtonRule();
        return;
    case EventID::OnShowBottom:
        break;
    default:
        return;
    }
    // The event id does not prove the type, so the cast is checked before Show and UIName are
    // read.
    const auto* bottom = dynamic_cast<const ShowBottomEvent*>(&resp);
    if (bottom == nullptr) {
        return;
    }
    if (bottom->UIName == UINameConfig::SettingsPanel) {
        // Ends a slide still under way, so that two do not pull the sheet in different directions.
        // It also ends a quit still waiting for its frames, hence the cleared flag; left set, it
        // would make the next QuitGame save and then return.
        StopAllRoutines();
        m_Quitting = false;
        StartRoutine(Slide(bottom->Show));
        if (bottom->Show) {
            if (auto* animation = Object().GetComponent<Platform::Animation>()) {
                animation->CrossFade("openSettings");
            }
        } else {
            SavePrefs();
        }
    }
    UpdateSkip();
}

Platform::Routine SettingsUI::Slide(bool open)
{
    // Carried from step to step by SmoothDamp. It belongs to this run, so a slide that replaces
    // another starts with no speed, from wherever the sheet stands.
    Platform::Vector2 velocity{0.0f, 0.0f};
    const float smoothTime = open ? 0.2f : 0.1f;
    // m_ShrinkRect is the open place and m_ExpandRect the closed one.
    const Platform::Vector2 target = open ? m_ShrinkRect : m_ExpandRect;
    if (!open) {
        if (auto* panels = UIMaster::Instance()) {
            panels->ShowUI(UINameConfig::SettingsPanel);
        }
    }
    auto& rect = Transform();
    // Near the target a smoothing step no longer moves a float position:
    // land once the distance left cannot be seen.
    constexpr float kLanded = 0.01f;
    // Compares squared lengths, so no root is needed. With 0.005 left in both x and y the sum is
    // 0.00005, below 0.0001, and the loop ends. A sheet already at its target skips the loop.
    for (auto left = target - PlanePosition(rect); left.x * left.x + left.y * left.y > kLanded * kLanded;
         left = target - PlanePosition(rect)) {
        const float dt = static_cast<float>(GetWorld().Time().deltaTime);
        MoveTo(rect, Platform::SmoothDamp(PlanePosition(rect), target, velocity, smoothTime, dt));
        co_await Platform::NextFrame{};
    }
    // Covers the last stretch of at most 0.01, so the sheet rests exactly on its target.
    MoveTo(rect, target);
}

} // namespace Ossel
