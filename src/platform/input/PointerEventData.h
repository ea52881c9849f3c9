#pragma once

#include "platform/core/Vector2.h"

namespace Platform {

class GameObject;
class Camera;

// What a pointer handler is told: where the pointer is (canvas units), where
// it went down, how far it moved since the last event, the wheel amount, and
// the camera the press was seen through (null for the overlay canvas).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    float scrollDelta = 0;
    bool dragging = false;
    GameObject* pointerPress = nullptr;
    const Camera* pressEventCamera = nullptr;
};

} // namespace Platform
