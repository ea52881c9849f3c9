#pragma once

// LanguageUI: the language panel ("LanguagePanel"), a bottom panel with one
// button per language that slides up over the settings panel and back down.
// Each button switches the language; the button of the language in use is
// filled and carries a check mark (child "Current"). The panel follows
// OnShowBottom for "LanguagePanel" and OnSwitchLanguage while enabled.

#include "platform/core/Signal.h"
#include "platform/core/Vector2.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"

#include <string>
#include <utility>
#include <vector>

namespace Ossel {

class LanguageUI : public BaseUI, public IEventObserver {
public:
    // The hidden place, below the screen.
    static constexpr Platform::Vector2 ExpandRect{0.0f, -1722.5f};
    // The open place: the keyboard height and 68 above the hidden place.
    static constexpr Platform::Vector2 ShrinkRect{0.0f, -1722.5f + 800.0f + 68.0f};

    void HandleEvent(const EventData& resp) override;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine AnimatePanel(bool open);

    void LabelInOwnScripts();
    void MarkCurrent();

    std::vector<Platform::Connection> m_Buttons;
    // Button names and the language each is labelled in.
    std::vector<std::pair<std::string, SystemLanguage>> m_Labels;
};

} // namespace Ossel
