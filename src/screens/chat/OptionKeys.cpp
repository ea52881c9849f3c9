/*
 * Answers a key by pressing a reply button directly or by moving the focus among them. No position
 * is stored here: it is looked up each time from the event system's focused object.
 */
#include "screens/chat/OptionKeys.h"

#include <algorithm>

namespace Ossel {

bool AnswerByKey(Platform::Key key, const std::vector<Platform::GameObject*>& buttons)
{
    auto* events = Platform::EventSystem::Current();
    if (events == nullptr || buttons.empty()) {
        return false;
    }
    switch (key) {
    case Platform::Key::Digit1:
    case Platform::Key::Digit2: {
        const std::size_t index = key == Platform::Key::Digit1 ? 0 : 1;
        return index < buttons.size() && events->Press(buttons[index]);
    }
    case Platform::Key::Up:
    case Platform::Key::Left:
    case Platform::Key::Down:
    case Platform::Key::Right: {
        const bool back = key == Platform::Key::Up || key == Platform::Key::Left;
        const auto n = static_cast<std::ptrdiff_t>(buttons.size());
        const auto at = std::find(buttons.begin(), buttons.end(), events->Focused());
        // Used when no reply has the focus: forward starts at the first, back at the last.
        std::ptrdiff_t next = back ? n - 1 : 0;
        if (at != buttons.end()) {
            // Adding n - 1 steps back without going negative: with three buttons, index 0 gives (0
            // + 2) % 3 = 2.
            next = ((at - buttons.begin()) + (back ? n - 1 : 1)) % n;
        }
        events->SetFocused(buttons[static_cast<std::size_t>(next)]);
        return true;
    }
    default:
        return false;
    }
}

} // namespace Ossel
