#pragma once

// PlayEffect: the two button sounds of the menus, played through the sound
// manager (silent while effects are off). Panels add it and play it from
// their buttons' clicks.

#include "platform/scene/Component.h"

namespace Ossel {

class PlayEffect : public Platform::Component {
public:
    static constexpr const char* ButtonClick = "Effects/ButtonClick";
    static constexpr const char* ButtonBack = "Effects/ButtonClickBack";

    void PlayButtonSound();
    void PlayBackSound();
};

} // namespace Ossel
