#pragma once

// FancyChoiceUI: the fantasy choice panel ("FancyChoicePanel"). For a
// decision it lays out one FancyOptionUI bubble per reply; once a reply is
// picked or the story is replaced it removes every bubble and hides itself.
// While bubbles are up it raises the message list above them (a bottom
// panel of its own name on the bus), so the newest messages, the ones to
// read before answering, stay in view; while the settings or language sheet
// is open the bubbles step aside.

#include "runtime/events/BusEvents.h"
#include "runtime/events/IEventObserver.h"
#include "screens/chat/ChoiceCountdown.h"
#include "screens/chat/OptionKeys.h"
#include "screens/chat/cells/FancyOptionUI.h"
#include "ui/BaseUI.h"

#include <optional>
#include <string>
#include <vector>

namespace Ossel {

class FancyChoiceUI : public BaseUI, public IEventObserver, public IChoiceCountdown {
public:
    // The top of the bubbles' column.
    static constexpr float OptionTop = 504.5f;

    void HandleEvent(const EventData& resp) override;
    // 1 and 2, the arrows: the replies (OptionKeys).
    bool OnKey(Platform::Key key) override { return AnswerByKey(key, OptionButtons(m_OptionsList)); }

    const std::vector<FancyOptionUI*>& Options() const { return m_OptionsList; }
    // The bubbles have no countdown of their own: the story takes the
    // default when its task is due, so the time left is read off the game
    // clock.
    std::optional<double> SecondsLeft() const override;

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateChoice(const Larkspur::DecisionEventArgs& args);
    void RemoveOptions();
    Platform::Routine HideNextFrame();
    // A settings or language sheet opened or closed.
    void OnSheet(const ShowBottomEvent& bottom);
    // The bubbles show unless a sheet is open.
    void ShowOptions();

    std::vector<FancyOptionUI*> m_OptionsList;
    // When the story takes the default of the decision shown, if it has one.
    std::optional<Larkspur::DateTime> m_DefaultDue;
    std::vector<std::string> m_Sheets;
    bool m_RaisedList = false;
};

} // namespace Ossel
