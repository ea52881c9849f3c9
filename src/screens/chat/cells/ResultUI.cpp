#include "screens/chat/cells/ResultUI.h"

#include "runtime/events/BusEvents.h"

namespace Ossel {

void ResultUI::SetData(const DetailedMessage& result, float canvasWidth, SystemLanguage language)
{
    m_ID = result.ID;
    Larkspur::Message shown = result.Message;
    shown.CGId.reset();
    MessageUI::SetData(shown, canvasWidth, language);
}

// Pointer events come from the primary button or a finger only.
void ResultUI::OnPointerClick(const Platform::PointerEventData& /*data*/) { ResultSelectEvent(m_ID).Send(); }

} // namespace Ossel
