/*
 * Drives the language buttons and the panel's slide. OnAwake connects the buttons it finds and
 * records them in m_Labels, which the font and highlight passes then walk. A click only asks the
 * language manager to switch; the highlight is repainted when the bus delivers OnSwitchLanguage.
 * Opening and closing arrive as bus events too, and each starts a routine that moves the panel
 * over several frames.
 */
#include "ui/LanguageUI.h"

#include "platform/routine/Waits.h"
#include "platform/scene/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/SmoothDamp.h"
#include "platform/widgets/Text.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/language/LanguageMaster.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelFonts.h"
#include "ui/UIMaster.h"

#include <utility>

#include "platform/log/Log.h"

namespace Ossel {

namespace {
void SetPosition(Platform::RectTransform& rect, Platform::Vector2 position)
{
    // Only x and y are replaced, so the panel keeps its depth.
    const auto current = rect.LocalPosition();
    rect.SetLocalPosition({position.x, position.y, current.z});
}

Platform::Vector2 Position(const Platform::RectTransform& rect)
{
    const auto current = rect.LocalPosition();
    return {current.x, current.y};
}
} // namespace

void LanguageUI::OnAwake()
{
    // The panel starts at the hidden place, so its first opening has a distance to slide.
    SetPosition(Transform(), ExpandRect);
    static constexpr std::pair<const char*, SystemLanguage> kButtons[] = {
        {"SimplifiedChinese", SystemLanguage::ChineseSimplified},
        {"TraditionalChinese", SystemLanguage::ChineseTraditional},
        {"English", SystemLanguage::English},
        {"Japanese", SystemLanguage::Japanese},
        {"French", SystemLanguage::French},
        {"German", SystemLanguage::German},
    };
    for (const auto& [name, language] : kButtons) {
        auto* child = Object().Find(name);
        auto* button = child != nullptr ? child->GetComponent<Platform::Button>() : nullptr;
        if (button == nullptr) {
            Platform::Log::Warning("panels: LanguagePanel has no button {}", name);
            continue;
        }
        // Only buttons that were found are recorded, so this loop must run before the two calls
        // below, which would otherwise have nothing to walk.
        m_Labels.emplace_back(name, language);
        // The handler captures this value alone, so it depends on neither the loop nor the panel.
        const SystemLanguage chosen = language;
        m_Buttons.push_back(button->OnClick().Connect([chosen] {
            if (auto* languages = LanguageMaster::Instance()) {
                languages->SwitchLanguage(chosen);
            }
        }));
    }
    LabelInOwnScripts();
    MarkCurrent();
}

void LanguageUI::MarkCurrent()
{
    // The language in use stands out: a filled button with a check mark.
    static constexpr Platform::Color kCurrentFill{0.239f, 0.545f, 1.0f, 1.0f};
    static constexpr Platform::Color kFill{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color kCurrentLabel{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color kLabel{0.106f, 0.141f, 0.2f, 1.0f};
    // DisplayLanguage gives a normalised value, which can be compared directly with the languages
    // in the button table.
    const SystemLanguage current = DisplayLanguage();
    for (const auto& [name, language] : m_Labels) {
        auto* button = Object().Find(name);
        if (button == nullptr) {
            continue;
        }
        // Every button is repainted, not just the new choice, so the previous one loses its fill
        // and mark.
        const bool chosen = language == current;
        if (auto* fill = button->GetComponent<Platform::Image>()) {
            fill->SetColor(chosen ? kCurrentFill : kFill);
        }
        if (auto* label = button->Find("Text"); label != nullptr) {
            if (auto* text = label->GetComponent<Platform::Text>()) {
                text->SetColor(chosen ? kCurrentLabel : kLabel);
            }
        }
        if (auto* mark = button->Find("Current")) {
            mark->SetActive(chosen);
        }
    }
}

void LanguageUI::LabelInOwnScripts()
{
    // Each button is labelled in its own language and script. The panel is
    // made before the font bundles arrive, so this runs again on opening.
    for (const auto& [name, language] : m_Labels) {
        auto* child = Object().Find(name);
        if (auto* label = child != nullptr ? child->GetComponentInChildren<Platform::Text>() : nullptr) {
            GivePrintFont(*label, language);
        }
    }
}

// A language switch while the panel is disabled is not heard here; the MarkCurrent call on opening
// catches up with it.
void LanguageUI::OnEnable() { EventHandler::Register(this, {EventID::OnShowBottom, EventID::OnSwitchLanguage}); }

void LanguageUI::OnDisable() { EventHandler::Remove(this); }

void LanguageUI::HandleEvent(const EventData& resp)
{
    if (resp.eid == EventID::OnSwitchLanguage) {
        MarkCurrent();
        return;
    }
    const auto* bottom = dynamic_cast<const ShowBottomEvent*>(&resp);
    // Bottom panels share this event, so one meant for another panel is ignored by name.
    if (bottom == nullptr || bottom->UIName != UINameConfig::LanguagePanel) {
        return;
    }
    if (bottom->Show) {
        LabelInOwnScripts();
        MarkCurrent();
    }
    // A slide still running is stopped first, or two routines would pull the panel towards
    // opposite targets. The new one starts from wherever the panel is, so reversing halfway does
    // not jump.
    StopAllRoutines();
    StartRoutine(AnimatePanel(bottom->Show));
}

Platform::Routine LanguageUI::AnimatePanel(bool open)
{
    Platform::Vector2 velocity{0.0f, 0.0f};
    // The open target is -1722.5 + 800 + 68 = -854.5, so a full slide covers 868 units. Closing
    // uses half the smoothing time.
    Platform::Vector2 target = ShrinkRect;
    float smoothTime = 0.2f;
    if (!open) {
        if (auto* panels = UIMaster::Instance()) {
            // The settings panel is requested before this one starts to move, so that it can be
            // uncovered by the slide.
            panels->ShowUI(UINameConfig::SettingsPanel);
        }
        target = ExpandRect;
        smoothTime = 0.1f;
    }
    auto& rect = Transform();
    // A panel already at its target skips the loop and waits for no frame.
    while (Position(rect).x != target.x || Position(rect).y != target.y) {
        // Read anew on each turn, since every turn belongs to a different frame.
        const float dt = static_cast<float>(GetWorld().Time().deltaTime);
        const auto next = Platform::SmoothDamp(Position(rect), target, velocity, smoothTime, dt);
        SetPosition(rect, next);
        co_await Platform::NextFrame{};
        // Smoothing approaches the target without reaching it exactly: stop
        // once the remaining distance no longer shows.
        const auto left = target - Position(rect);
        // This compares squared lengths, and 0.0025 is 0.05 squared. With 0.06 left the square is
        // 0.0036 and the slide goes on; with 0.04 it is 0.0016 and the slide ends.
        if (left.x * left.x + left.y * left.y < 0.0025f) {
            break;
        }
    }
    // Covers the remainder left by the early stop, so repeated slides do not gather an offset.
    SetPosition(rect, target);
}

} // namespace Ossel
