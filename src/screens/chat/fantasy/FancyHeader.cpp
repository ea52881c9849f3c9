/*
 * Looks up the title's text once on waking and, on each show, gives it the handwriting font if it
 * still has none. A template without that text costs a warning and leaves nothing to style.
 */
#include "screens/chat/fantasy/FancyHeader.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "screens/chat/ChatFonts.h"

namespace Ossel {

void FancyHeader::OnAwake()
{
    if (auto* title = Object().Find("Title")) {
        m_Title = title->GetComponent<Platform::Text>();
    }
    if (m_Title == nullptr) {
        Platform::Log::Warning("chat: {} has no Title text", Object().Name());
    }
}

void FancyHeader::OnShow(const std::any& /*param*/)
{
    // The header may open before the font bundles have arrived.
    if (m_Title != nullptr && m_Title->GetFont() == nullptr) {
        if (auto font = ChatHandwritingFont()) {
            m_Title->SetFont(std::move(font));
        }
    }
}

} // namespace Ossel
