/*
 * Runs the help panel: the buttons are wired and the guide entries without a link are hidden once
 * on awake, and the texts, fonts and widths are set anew on every show. The force-next button
 * depends on fastForwardTimer in StateMaster, which a press sets and which is read on show and on
 * each update to choose between countdown and caption. Restart and delete only record which
 * question is wanted and pass control to the confirmation panel.
 */
#include "screens/menus/HelpUI.h"

#include "platform/log/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/ScrollView.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/game/GameMaster.h"
#include "runtime/state/StateMaster.h"
#include "screens/menus/HelpTexts.h"
#include "screens/menus/PlayEffect.h"
#include "screens/menus/SettingsServices.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/UIMaster.h"

#include <cmath>
#include <string_view>

namespace Ossel {

namespace {

constexpr float kButtonHeight = 109.0f;
constexpr float kCooldownWidth = 200.0f;
constexpr const char* kTeaser = "TeaserPanel";

// The headings that take the print font in every language.
constexpr const char* kPrintHeadings[] = {
    "Scroll View/Viewport/Content/Subheadding (3)/Heading",
    "Scroll View/Viewport/Content/Heading Object (2)/Heading",
};

// Accepts null, so callers can pass a lookup result straight in. The size is set as a pair, hence
// the fixed height that goes with each width.
void SetWidth(Platform::GameObject* button, float width)
{
    if (button != nullptr) {
        button->Transform().SetSizeDelta({width, kButtonHeight});
    }
}

void GivePrintFontAt(const Platform::GameObject& panel, const char* path, SystemLanguage language)
{
    if (auto* text = FindText(panel, path)) {
        GivePrintFont(*text, language);
    }
}

} // namespace

// The fraction is dropped before the split: 245.9 becomes 245, which is 4 minutes and 5 seconds
// and reads "4:5"; a full 300 reads "5:0".
std::string HelpUI::CooldownLabel(float seconds)
{
    const int whole = static_cast<int>(std::floor(seconds));
    return std::to_string(whole / 60) + ":" + std::to_string(whole % 60);
}

void HelpUI::OnAwake()
{
    m_Effect = &Object().AddComponent<PlayEffect>();
    Hook("Back Button", &HelpUI::PressBack);
    Hook(HelpDeletePath, &HelpUI::PressDelete);
    Hook(HelpForceNextPath, &HelpUI::PressForceNext);
    Hook(HelpRestartPath, &HelpUI::PressRestart);
    Hook("Icon", &HelpUI::PressTeaser);
    // Looked up without the helper that logs, so a template with no teaser simply gets no close
    // button.
    if (auto* teaser = Object().Find(kTeaser)) {
        auto* close = FindChild(*teaser, "TeaserCloseButton/Button");
        auto* button = close != nullptr ? close->GetComponent<Platform::Button>() : nullptr;
        if (button != nullptr) {
            m_Clicks.push_back(button->OnClick().Connect([teaser] { teaser->SetActive(false); }));
        }
    }
    if (auto* scroll = Object().Find("Scroll View")) {
        scroll->AddComponent<Platform::ScrollView>().SetContent(scroll->Find("Viewport/Content"),
                                                                scroll->Find("Viewport"));
    }
    // The guide explains the rate button and the maker's links only where the
    // settings sheet has them.
    const ExternalPages& pages = SettingsServices::Get().Pages;
    // Each entry is paired with whether its link exists: the rate entry needs a store page, while
    // the links heading and its text stand or fall together.
    const std::pair<const char*, bool> entries[] = {{HelpRatePath, !pages.Store.empty()},
                                                    {HelpLinksHeadingPath, pages.AnyOfTheMaker()},
                                                    {HelpLinksTextPath, pages.AnyOfTheMaker()}};
    // Entries are only ever switched off here, and only on awake, so pages set later do not bring
    // a hidden entry back.
    for (const auto& [path, shown] : entries) {
        if (auto* entry = FindChild(Object(), path); entry != nullptr && !shown) {
            entry->SetActive(false);
        }
    }
    // A newly created panel starts with force-next ready, which also ends a cool-down that was
    // still running.
    if (auto* driver = StateMaster::Existing()) {
        driver->fastForwardTimer = 0.0f;
    }
}

// Connects a click on the button at the path to a member function. A missing object or one without
// a Button component is skipped, and the other buttons still work.
void HelpUI::Hook(const char* path, void (HelpUI::*action)())
{
    auto* object = FindChild(Object(), path);
    auto* button = object != nullptr ? object->GetComponent<Platform::Button>() : nullptr;
    if (button == nullptr) {
        return;
    }
    m_Clicks.push_back(button->OnClick().Connect([this, action] { (this->*action)(); }));
}

void HelpUI::OnShow(const std::any&)
{
    // Read on every show, so a language changed while the panel was hidden takes effect the next
    // time it opens.
    const SystemLanguage language = DisplayLanguage();
    for (const HelpText& text : HelpTextsFor(language)) {
        SetChildText(Object(), text.Path, text.Text);
        // In Japanese every text of the table except the title takes the print font. The
        // string_view makes this a comparison of characters; two plain pointers would compare
        // addresses.
        if (language == SystemLanguage::Japanese && std::string_view(text.Path) != HelpTitlePath) {
            GivePrintFontAt(Object(), text.Path, language);
        }
    }
    for (const char* path : kPrintHeadings) {
        GivePrintFontAt(Object(), path, language);
    }
    GivePrintFontWhereMissing(Object(), language);
    const auto& labels = HelpButtonLabelsFor(language);
    SetWidth(FindChild(Object(), HelpRestartPath), labels.Restart.Width);
    SetWidth(FindChild(Object(), HelpDeletePath), labels.Delete.Width);
    // Must come before the rebuild below, because it sets the text and width of a button inside
    // the measured content.
    ShowForceNextState();
    // The long texts were replaced: measure the content anew before the
    // first frame draws it.
    Platform::LayoutRebuilder::Rebuild(Object());
}

void HelpUI::Update() { ShowForceNextState(); }

// Brings the button in line with the timer: remaining time at the fixed cool-down width, or the
// caption at the width its language needs. It repeats every frame, so the caption returns without
// a new show once the timer reaches zero.
void HelpUI::ShowForceNextState()
{
    auto* button = Object().Find(HelpForceNextPath);
    if (button == nullptr) {
        return;
    }
    auto* driver = StateMaster::Existing();
    // With no state master the button looks ready, though PressForceNext then does nothing.
    const float timer = driver != nullptr ? driver->fastForwardTimer : 0.0f;
    auto* text = button->Find("Text");
    auto* label = text != nullptr ? text->GetComponent<Platform::Text>() : nullptr;
    // Any value other than exactly zero counts as cooling down, the same test PressForceNext uses
    // to refuse a press.
    if (timer != 0.0f) {
        if (label != nullptr) {
            label->SetText(CooldownLabel(timer));
        }
        SetWidth(button, kCooldownWidth);
        return;
    }
    const auto& forceNext = HelpButtonLabelsFor(DisplayLanguage()).ForceNext;
    if (label != nullptr) {
        label->SetText(forceNext.Text);
    }
    SetWidth(button, forceNext.Width);
}

void HelpUI::PressForceNext()
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr || driver->fastForwardTimer != 0.0f) {
        return;
    }
    // The cool-down starts before the trigger, so a further press is already refused by the check
    // above.
    driver->fastForwardTimer = ForceNextCooldown;
    GameMaster::FFTriger();
    Hide();
}

void HelpUI::PressBack()
{
    m_Effect->PlayBackSound();
    Hide();
}

void HelpUI::PressRestart() { AskConfirmation(true); }

void HelpUI::PressDelete() { AskConfirmation(false); }

void HelpUI::AskConfirmation(bool restart)
{
    // Set before the panel is shown, since the panel reads this shared flag to choose its
    // question.
    mode = restart;
    if (auto* panels = UIMaster::Instance()) {
        // Hidden first, so that an open panel is enabled anew and asks the
        // question of this button.
        panels->HideUI(UINameConfig::ConfirmationPanel);
        panels->ShowUI(UINameConfig::ConfirmationPanel);
    }
}

void HelpUI::PressTeaser()
{
    ++count;
    Platform::Log::Info("clicked");
    // The count is never reset: the third tap opens the teaser, and after it has been closed a
    // single further tap opens it again.
    if (count >= 3) {
        if (auto* teaser = Object().Find(kTeaser)) {
            teaser->SetActive(true);
        }
    }
}

} // namespace Ossel
