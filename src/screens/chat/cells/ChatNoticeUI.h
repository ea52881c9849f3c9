#pragma once

// ChatNoticeUI: a line of the game itself in the chat, centred between the
// companions' and the player's sides (both looks), such as the notice that
// the story answered a choice by its default. Such a line is a notification
// message the chat itself added: not a companion's words, not a reply.

#include "platform/scroll/CellView.h"
#include "runtime/language/SystemLanguage.h"
#include "story/state/Message.h"

namespace Platform {
class Text;
}

namespace Ossel {

class ChatNoticeUI : public Platform::CellView {
public:
    static constexpr const char* Identifier = "ChatNotice";
    static constexpr float FontSize = 36.0f;
    // The text's width is the canvas width less this.
    static constexpr float Sides = 240.0f;

    // Whether a chat message is shown as such a line. The fantasy look
    // keeps the player's picked replies as notifications marked sent.
    static bool IsNotice(const Larkspur::Message& message);
    // The cell height of the notice for a canvas `canvasWidth` wide.
    static float Height(const Larkspur::Message& message, float canvasWidth, SystemLanguage language);

    void SetData(const Larkspur::Message& message);

protected:
    void Awake() override;

private:
    Platform::Text* m_Text = nullptr;
};

} // namespace Ossel
