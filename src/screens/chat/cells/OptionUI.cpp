/*
 * Connects a reply button's click to Choose, which sends the stored decision and option id on the
 * event bus for the panel to act on.
 */
#include "screens/chat/cells/OptionUI.h"

#include "runtime/events/BusEvents.h"
#include "screens/chat/ChatFonts.h"

namespace Ossel {

void OptionUI::FindParts()
{
    if (m_Button == nullptr) {
        m_Button = Object().GetComponentInChildren<Platform::Button>(true);
    }
    if (m_Text == nullptr) {
        m_Text = Object().GetComponentInChildren<Platform::Text>(true);
    }
}

void OptionUI::Awake()
{
    FindParts();
    if (m_Button != nullptr) {
        m_Click = m_Button->OnClick().Connect([this] { Choose(); });
    }
}

void OptionUI::SetTextString(const std::string& text)
{
    // Looked up here as well as in Awake, so a text set before Awake still reaches its label.
    // Parts already found are not searched for again.
    FindParts();
    if (m_Text != nullptr) {
        SetChatText(*m_Text, text);
    }
}

std::string OptionUI::TextString() const { return m_Text != nullptr ? m_Text->GetText() : std::string(); }

void OptionUI::Choose()
{
    // The panel drops its options while the choice is dispatched: the
    // decision must outlive this option.
    const auto args = m_DecisionArgs;
    SelectChoiceEvent(this, args.get(), m_OptionID).Send();
}

} // namespace Ossel
