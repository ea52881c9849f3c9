#pragma once

#include <string>

#include "platform/core/Vector2.h"

namespace Platform {

// A key the game reacts to. Escape is the platform's "back"; Tab moves the
// keyboard focus (backwards with shift); the digits answer by number.
enum class Key {
    None,
    Back,
    ToggleFullscreen,
    Return,
    Backspace,
    Tab,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    Digit1,
    Digit2,
    Other,
};

// One input or window event in canvas units, as the window (or a script
// player) delivers it: pointer (mouse button 1 or a finger), wheel, keys, text,
// and the window's focus, visibility (minimised or hidden, shown again) and
// quit notifications.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerUp,
        PointerMove,
        Wheel,
        KeyDown,
        Text,
        FocusLost,
        FocusGained,
        Hidden,
        Shown,
        Quit,
        Resized,
        // The window's contents were lost (uncovered, restored) and must be drawn again.
        Exposed,
    };
    Kind kind = Kind::PointerMove;
    // Canvas position of pointer and wheel events.
    Vector2 position;
    // Wheel: canvas units to scroll content by (positive moves content up).
    float wheel = 0.0f;
    Key key = Key::None;
    // Key events: shift was held.
    bool shift = false;
    // UTF-8 text of Text events.
    std::string text;
    // 0 for the mouse, 1 + finger index for touches.
    int pointerId = 0;
};

} // namespace Platform
