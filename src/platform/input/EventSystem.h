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
    PointerEventData DataFor(const PointerState& state, const InputEvent& event) const;

    World& world_;
    std::array<PointerState, 9> pointers_;
    Ref<GameObject> selected_;
    bool backPressed_ = false;
    Signal<> onBack_;
};

} // namespace Platform
