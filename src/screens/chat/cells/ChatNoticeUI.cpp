/*
 * Shows a notice line in the chat and works out the height of its cell. Height needs no view, only
 * the message, canvas width and language, while SetData fills a view whose text part Awake looked
 * up.
 */
#include "screens/chat/cells/ChatNoticeUI.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/cells/ChatLineCount.h"

namespace Ossel {

namespace {
constexpr float LineHeight = 48.0f;
constexpr float Margins = 56.0f;
} // namespace

bool ChatNoticeUI::IsNotice(const Larkspur::Message& message)
{
    return message.Type == Larkspur::MessageType::Notification && !message.Sent;
}

// One line gives 56 + 48 = 104 and three give 56 + 144 = 200. A canvas 1000 wide leaves 760 for
// the words. Without a font the text counts as one line.
float ChatNoticeUI::Height(const Larkspur::Message& message, float canvasWidth, SystemLanguage language)
{
    int lines = 1;
    if (auto font = ChatPrintFont()) {
        lines = ChatLineCount(message.Text, canvasWidth - Sides, *font, WrapsAtWords(language), FontSize);
    }
    return Margins + LineHeight * static_cast<float>(lines);
}

void ChatNoticeUI::Awake()
{
    auto* child = Object().Find("Text");
    m_Text = child != nullptr ? child->GetComponent<Platform::Text>() : nullptr;
    if (m_Text == nullptr) {
        Platform::Log::Warning("chat: notice line {} has no Text", Object().Name());
    }
}

void ChatNoticeUI::SetData(const Larkspur::Message& message)
{
    SetCellIdentifier(Identifier);
    if (m_Text == nullptr) {
        return;
    }
    // Views outlive a language switch: the font is set on every fill.
    if (auto font = ChatPrintFont()) {
        m_Text->SetFont(std::move(font));
    }
    m_Text->SetText(message.Text);
}

} // namespace Ossel
