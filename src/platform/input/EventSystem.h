#pragma once

#include <array>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/input/InputEvent.h"
#include "platform/input/PointerEventData.h"

namespace Platform {

class GameObject;
class World;

// Turns pointer and key events into calls of the pointer handler interfaces
// on scene objects. The object hit is the last one drawn under the pointer
// among active graphics that take raycasts, inside every mask above them and
// not under an alpha group that lets raycasts pass. Handlers are looked up from
// that object up through its ancestors. A press that moves farther than the
// drag threshold becomes a drag (and no longer a click). A press selects the
// nearest selectable (input fields) and deselects the previous one. Escape
// (back) is announced by a signal and readable for the frame.
//
// Keyboard play: Tab and Shift+Tab move a focus ring through the buttons a
// pointer could press now (interactable, and the topmost hit at their centre,
// so a panel on top hides the buttons under it), in reading order: top to
// bottom, then left to right. Return presses the focused button as a click
// does; without one it is announced with every other key on OnKey, for the
// open panels to answer. A pointer press hides the ring.
class EventSystem {
public:
    // Distance in canvas units a pressed pointer must move before a drag begins.
    static constexpr float kDragThreshold = 24.0f;

    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the running game (the last one made), or null.
    static EventSystem* Current();

    // Ends a frame: clears the per-frame key flags (call after the frame ran, so
    // that events delivered before a frame are seen during it).
    void EndFrame();
    // Handles one event (pointer, wheel, key, text); window events are ignored here.
    void Process(const InputEvent& event);

    // The object a pointer event at that canvas point would hit, or null.
    GameObject* Raycast(Vector2 canvasPoint) const;

    // The selected object (an input field with focus), or null.
    GameObject* Selected() const { return selected_.Get(); }
    // Selects an object (null: nothing), telling the old and the new one.
    void SetSelected(GameObject* object);

    // Back (Escape) was pressed during this frame.
    bool BackPressed() const { return backPressed_; }
    Signal<>& OnBack() { return onBack_; }

    // Keys other than back, Tab and a Return that pressed the focused button.
    Signal<Key>& OnKey() { return onKey_; }

    // The button with the keyboard focus ring, or null.
    GameObject* Focused() const;
    // Puts the focus ring on a button (null: none).
    void SetFocused(GameObject* button);
    // The buttons Tab walks through, in reading order.
    std::vector<GameObject*> Focusables() const;
    // Presses a button as a pointer click on it would; false when it cannot be
    // pressed now.
    bool Press(GameObject* button);

    // Whether a pointer is down (per pointer id 0..8).
    bool IsPointerDown(int pointerId = 0) const;

private:
    struct PointerState {
        bool down = false;
        bool dragging = false;
        Vector2 pressPosition;
        Vector2 lastPosition;
        Ref<GameObject> press;   // receives up
        Ref<GameObject> click;   // receives click on release over it
        Ref<GameObject> drag;    // receives drag events
        Ref<GameObject> hovered; // got enter, gets exit when the pointer leaves
    };

    void PointerDown(PointerState& state, const InputEvent& event);
    void PointerUp(PointerState& state, const InputEvent& event);
    void PointerMove(PointerState& state, const InputEvent& event);
    void Wheel(const InputEvent& event);
    void UpdateHover(PointerState& state, const InputEvent& event, GameObject* hit);
    void KeyDown(const InputEvent& event);
    void MoveFocus(bool backwards);
    PointerEventData DataFor(const PointerState& state, const InputEvent& event) const;

    World& world_;
    std::array<PointerState, 9> pointers_;
    Ref<GameObject> selected_;
    bool backPressed_ = false;
    Signal<> onBack_;
    Ref<GameObject> focused_;
    Signal<Key> onKey_;
};

} // namespace Platform
