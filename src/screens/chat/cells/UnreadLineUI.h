#pragma once

// UnreadLineUI: the separator of the classic list in front of the messages
// the player has not seen yet, with their count.

#include "platform/scroll/CellView.h"

namespace Platform {
class Text;
}

namespace Ossel {

class UnreadLineUI : public Platform::CellView {
public:
    static constexpr const char* Identifier = "UnreadLine";

    // Shows the story driver's unread count, the same words in every language.
    void SetData();

protected:
    void Awake() override;

private:
    Platform::Text* m_Text = nullptr;
};

} // namespace Ossel
