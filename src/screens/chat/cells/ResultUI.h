#pragma once

// ResultUI: one found message in the search list. Laid out exactly as a
// message cell of the classic list (never with a picture); a tap sends
// ResultSelectEvent with the message's history index.

#include "runtime/language/SystemLanguage.h"
#include "screens/chat/cells/DetailedMessage.h"
#include "screens/chat/cells/MessageUI.h"

#include <cstdint>

namespace Ossel {

class ResultUI : public MessageUI {
public:
    void SetData(const DetailedMessage& result, float canvasWidth, SystemLanguage language);
    void OnPointerClick(const Platform::PointerEventData& data) override;

    std::int32_t ID() const { return m_ID; }

private:
    std::int32_t m_ID = 0;
};

} // namespace Ossel
