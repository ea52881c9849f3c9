#pragma once

// How the keyboard answers a choice panel: 1 and 2 press the first and the
// second reply as a tap would; the arrow keys move the focus ring from reply
// to reply (down and right forward, up and left back, wrapping), and Return
// then presses the focused one through the event system.

#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"

#include <vector>

namespace Ossel {

// The objects of the reply buttons, in the options' order.
template <class Option> std::vector<Platform::GameObject*> OptionButtons(const std::vector<Option*>& options)
{
    std::vector<Platform::GameObject*> buttons;
    for (Option* option : options) {
        if (auto* button = option != nullptr ? option->Object().template GetComponentInChildren<Platform::Button>(true)
                                             : nullptr) {
            buttons.push_back(&button->Object());
        }
    }
    return buttons;
}

// Acts on a key for the reply buttons shown; false when the key is not one
// of the panel's (or there is no event system).
bool AnswerByKey(Platform::Key key, const std::vector<Platform::GameObject*>& buttons);

} // namespace Ossel
