#pragma once

// StayInFront: keeps its object in front of its siblings while it is active,
// also in front of panels that come to the front after it showed (the chat
// bars do so when they slide). For announcements and questions that must
// not be covered.

#include "platform/scene/Component.h"

namespace Ossel {

class StayInFront : public Platform::Component {
public:
    // Moves the object in front now (also done once every frame).
    void BringToFront();

protected:
    void OnEnable() override { BringToFront(); }
    void LateUpdate() override { BringToFront(); }
};

} // namespace Ossel
