#pragma once

// FancyChoiceUI: the fantasy choice panel ("FancyChoicePanel"). For a
// decision it lays out one FancyOptionUI bubble per reply; once a reply is
// picked or the story is replaced it removes every bubble and hides itself.

#include "runtime/events/IEventObserver.h"
#include "screens/chat/cells/FancyOptionUI.h"
#include "ui/BaseUI.h"

#include <vector>

namespace Ossel {

class FancyChoiceUI : public BaseUI, public IEventObserver {
public:
    // The top of the bubbles' column.
    static constexpr float OptionTop = 504.5f;

    void HandleEvent(const EventData& resp) override;

    const std::vector<FancyOptionUI*>& Options() const { return m_OptionsList; }

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateChoice(const Larkspur::DecisionEventArgs& args);
    void RemoveOptions();
    Platform::Routine HideNextFrame();

    std::vector<FancyOptionUI*> m_OptionsList;
};

} // namespace Ossel
