/*
 * Fills the unread separator with the count as it stands when SetData is called, so a later change
 * shows only after another fill.
 */
#include "screens/chat/cells/UnreadLineUI.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "runtime/state/StateMaster.h"
#include "screens/chat/ChatFonts.h"

#include <fmt/format.h>

namespace Ossel {

void UnreadLineUI::Awake()
{
    auto* child = Object().Find("Text");
    m_Text = child != nullptr ? child->GetComponent<Platform::Text>() : nullptr;
    if (m_Text == nullptr) {
        Platform::Log::Warning("chat: unread line {} has no Text", Object().Name());
    }
}

void UnreadLineUI::SetData()
{
    SetCellIdentifier(Identifier);
    const auto* driver = StateMaster::Existing();
    if (m_Text != nullptr) {
        // Views outlive a language switch: the font is set on every fill.
        if (auto font = ChatPrintFont()) {
            m_Text->SetFont(std::move(font));
        }
        // Without a state driver the line still appears, with a count of 0. The escapes are the
        // dashes around the sentence.
        m_Text->SetText(fmt::format("\u2014You have {} unread messages\u2014",
                                    driver != nullptr ? driver->UnreadMessageCount() : 0));
    }
}

} // namespace Ossel
