/*
 * Turns input events into calls on the handler interfaces of scene components. Process sorts an
 * event by kind; pointer events raycast the scene, climb from the hit to the nearest object with a
 * fitting handler, and keep what was pressed, dragged and hovered in a state per pointer. Beside
 * these stand two separate references: the selected object receives typed text, while the focused
 * button is moved by Tab and pressed by Return. EndFrame clears the back press, so it belongs
 * after the code that reads it.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/World.h"
#include "platform/widgets/AlphaGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectMask.h"

namespace Platform {
namespace {

EventSystem* g_current = nullptr;

// Climbs from the object to its root, so a hit on a label reaches the button around it. Destroyed,
// disabled and inactive components are passed over, and the nearest object with a live handler
// wins. A null start gives a pair of nulls.
template <class Handler> std::pair<GameObject*, Handler*> FindHandler(GameObject* from)
{
    for (GameObject* o = from; o; o = o->Parent()) {
        if (o->IsDestroyed()) continue;
        for (const auto& component : o->Components()) {
            if (component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<Handler*>(component.get())) return {o, handler};
        }
    }
    return {nullptr, nullptr};
}

// Looks on the object alone, not its parents, for use once the target is settled. Null is
// accepted, so callers can pass what a reference yields without testing it.
template <class Handler> Handler* HandlerOn(GameObject* object)
{
    if (!object) return nullptr;
    for (const auto& component : object->Components()) {
        if (component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) return handler;
    }
    return nullptr;
}

bool Inside(const UiPlacement& p, Vector2 point)
{
    // The point is brought into the object's own space, so turned and scaled rectangles are tested
    // correctly. A placement without an inverse, such as one scaled to zero, cannot be hit.
    const auto inverse = p.toCanvas.Inverse();
    if (!inverse) return false;
    return p.local.Contains(inverse->Apply(point));
}

// Walks the tree depth first and lets the last match win: a child over its parent, a later sibling
// over an earlier one. Children are tested even where the parent's own rectangle misses the point,
// unless a mask cuts them off.
void Hit(GameObject& object, const UiPlacement& parent, Vector2 point, GameObject*& best)
{
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const UiPlacement placement = UiSpace::Child(parent, object.Transform());
    bool inside = false;
    bool masked = false;
    bool computed = false;
    // Groups and masks come before the graphics, because either can close off the whole branch,
    // the object's own graphic included, wherever it stands among the components.
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        if (auto* group = dynamic_cast<AlphaGroup*>(component.get()); group && !group->TakesRaycasts()) return;
        if (dynamic_cast<RectMask*>(component.get())) masked = true;
    }
    if (masked && !Inside(placement, point)) return;
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->RaycastTarget()) continue;
        if (!computed) {
            inside = Inside(placement, point);
            computed = true;
        }
        if (inside) best = &object;
        // One graphic that takes raycasts settles the object; further ones would share the same
        // rectangle.
        break;
    }
    for (GameObject* child : object.Children()) Hit(*child, placement, point, best);
}

} // namespace

EventSystem::EventSystem(World& world) : world_(world) { g_current = this; }

EventSystem::~EventSystem()
{
    // A newer event system may have taken the place since; destroying the older one must not clear
    // it.
    if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::Current() { return g_current; }

void EventSystem::EndFrame() { backPressed_ = false; }

GameObject* EventSystem::Raycast(Vector2 point) const
{
    GameObject* best = nullptr;
    const UiPlacement origin{Affine2D{}, Rect{}};
    // `best` is carried from root to root, so a hit in a later root beats one in an earlier root.
    for (GameObject* root : world_.Roots()) Hit(*root, origin, point, best);
    return best;
}

bool EventSystem::IsPointerDown(int pointerId) const
{
    // An id out of range is simply not down, whereas Process clamps it to a slot.
    return pointerId >= 0 && pointerId < static_cast<int>(pointers_.size()) &&
           pointers_[static_cast<std::size_t>(pointerId)].down;
}

PointerEventData EventSystem::DataFor(const PointerState& state, const InputEvent& event) const
{
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = state.pressPosition;
    // Measured from the previous event, so handlers have to be called before lastPosition is moved
    // on; afterwards the delta would be zero.
    data.delta = event.position - state.lastPosition;
    data.dragging = state.dragging;
    data.pointerPress = state.press.Get();
    return data;
}

void EventSystem::SetSelected(GameObject* object)
{
    GameObject* old = selected_.Get();
    // Tapping the selected object again calls neither handler.
    if (old == object) return;
    // Stored before the handlers run, so one that asks for the selection or changes it meets the
    // new state.
    selected_ = object;
    if (auto* handler = HandlerOn<IDeselectHandler>(old)) handler->OnDeselect();
    if (auto* handler = HandlerOn<ISelectHandler>(object)) handler->OnSelect();
}

void EventSystem::Process(const InputEvent& event)
{
    // Ids outside 0 to 8 share the end slots: 12 uses slot 8. The event keeps its own id for the
    // handlers.
    const auto index = static_cast<std::size_t>(std::clamp(event.pointerId, 0, 8));
    PointerState& state = pointers_[index];
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        PointerDown(state, event);
        break;
    case InputEvent::Kind::PointerUp:
        PointerUp(state, event);
        break;
    case InputEvent::Kind::PointerMove:
        PointerMove(state, event);
        break;
    case InputEvent::Kind::Wheel:
        Wheel(event);
        break;
    case InputEvent::Kind::KeyDown:
        KeyDown(event);
        break;
    case InputEvent::Kind::Text:
        if (auto* handler = HandlerOn<ISelectHandler>(selected_.Get())) handler->OnTextInput(event.text.c_str());
        break;
    default:
        break;
    }
}

void EventSystem::KeyDown(const InputEvent& event)
{
    switch (event.key) {
    case Key::Back:
        // Set before the signal goes out, so a listener that checks the flag finds it raised.
        backPressed_ = true;
        onBack_.Emit();
        return;
    case Key::Backspace:
        // Sent as a text of one control character, so a field takes typing and deleting through
        // the same call.
        if (auto* handler = HandlerOn<ISelectHandler>(selected_.Get())) handler->OnTextInput("\b");
        return;
    case Key::Tab:
        MoveFocus(event.shift);
        return;
    case Key::Return:
        // Return counts as used when a focused button takes it; otherwise it goes on to the key
        // listeners like an ordinary key.
        if (Press(Focused())) return;
        break;
    default:
        break;
    }
    onKey_.Emit(event.key);
}

// Reachability is worked out anew on each call. A button that gets covered is reported as null but
// stays stored, so it has the focus again once it is uncovered.
GameObject* EventSystem::Focused() const
{
    GameObject* focused = focused_.Get();
    if (focused == nullptr) return nullptr;
    const auto reachable = Focusables();
    return std::find(reachable.begin(), reachable.end(), focused) != reachable.end() ? focused : nullptr;
}

void EventSystem::SetFocused(GameObject* button) { focused_ = button; }

// Collects the objects a tap at their centre would click, in reading order. It walks the whole
// scene and raycasts for the candidates that pass the cheaper tests, so it is costly to call in a
// loop.
std::vector<GameObject*> EventSystem::Focusables() const
{
    struct Placed {
        GameObject* object;
        Vector2 centre;
    };
    std::vector<Placed> placed;
    // A root's rectangle is the canvas: a button slid out of it is out of reach.
    struct Pending {
        GameObject* object;
        Rect canvas;
    };
    std::vector<Pending> stack;
    for (GameObject* root : world_.Roots()) stack.push_back({root, UiSpace::Bounds(UiSpace::Of(root->Transform()))});
    while (!stack.empty()) {
        const auto [object, canvas] = stack.back();
        stack.pop_back();
        if (object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
        // Children are added before the object's own tests, because a plain container fails those
        // and may still hold buttons. An inactive object has already dropped its whole branch.
        for (GameObject* child : object->Children()) stack.push_back({child, canvas});
        if (HandlerOn<IPointerClickHandler>(object) == nullptr) continue;
        if (const auto* button = object->GetComponent<Button>(); button != nullptr && !button->IsInteractable())
            continue;
        if (!AlphaGroup::InputAllowed(*object)) continue;
        const Vector2 centre = UiSpace::Bounds(UiSpace::Of(object->Transform())).Center();
        // The centre decides: a button half outside the canvas still counts while its centre is
        // inside.
        if (!canvas.Contains(centre)) continue;
        // The hit must lead back to this very object. A label on the button climbs up to it and
        // passes; a panel lying over the button leads elsewhere and rules it out.
        if (FindHandler<IPointerClickHandler>(Raycast(centre)).first != object) continue;
        placed.push_back({object, centre});
    }
    // Rows are told apart by more than a few units, so a row of buttons whose
    // centres differ by a pixel still reads left to right.
    constexpr float kRow = 8.0f;
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // Larger y comes first, so rows run from top to bottom. Centres at 100 and 95 are one row
        // and are ordered by x; 100 and 90 are two rows.
        if (std::abs(a.centre.y - b.centre.y) > kRow) return a.centre.y > b.centre.y;
        return a.centre.x < b.centre.x;
    });
    std::vector<GameObject*> objects;
    objects.reserve(placed.size());
    for (const Placed& p : placed) objects.push_back(p.object);
    return objects;
}

void EventSystem::MoveFocus(bool backwards)
{
    const auto order = Focusables();
    if (order.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::find(order.begin(), order.end(), focused_.Get());
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t next = 0;
    if (at == order.end()) {
        // Nothing is focused yet, or the focused button is out of reach: Tab starts at the first
        // button, Shift+Tab at the last.
        next = backwards ? n - 1 : 0;
    } else {
        // Adding n - 1 steps back without going negative. With 3 buttons, back from 0 is (0 + 2) %
        // 3 = 2, and forward from 2 is 0.
        next = ((at - order.begin()) + (backwards ? n - 1 : 1)) % n;
    }
    focused_ = order[static_cast<std::size_t>(next)];
}

// Returns false for null or a button out of reach and calls no handler then, so a covered button
// cannot be pressed from the keyboard.
bool EventSystem::Press(GameObject* button)
{
    if (button == nullptr) return false;
    const auto reachable = Focusables();
    if (std::find(reachable.begin(), reachable.end(), button) == reachable.end()) return false;
    // The same down, up and click a tap at its centre delivers.
    PointerEventData data;
    data.position = UiSpace::Bounds(UiSpace::Of(button->Transform())).Center();
    data.pressPosition = data.position;
    data.pointerPress = button;
    // Asked again before each of the three calls, because a handler may take the button away; a
    // null then skips the rest.
    const Ref<GameObject> pressed = button;
    if (auto* down = HandlerOn<IPointerDownHandler>(pressed.Get())) down->OnPointerDown(data);
    if (auto* up = HandlerOn<IPointerUpHandler>(pressed.Get())) up->OnPointerUp(data);
    if (auto* click = HandlerOn<IPointerClickHandler>(pressed.Get())) click->OnPointerClick(data);
    return true;
}

void EventSystem::UpdateHover(PointerState& state, const InputEvent& event, GameObject* hit)
{
    // The nearest object that handles entering, so moving between children of one button changes
    // nothing.
    GameObject* target = FindHandler<IPointerEnterHandler>(hit).first;
    GameObject* old = state.hovered.Get();
    if (target == old) return;
    const PointerEventData data = DataFor(state, event);
    if (auto* exit = HandlerOn<IPointerExitHandler>(old)) exit->OnPointerExit(data);
    // Changed between the two calls: the old object is left before the new one is entered. A null
    // target ends with the exit alone.
    state.hovered = target;
    if (auto* enter = HandlerOn<IPointerEnterHandler>(target)) enter->OnPointerEnter(data);
}

void EventSystem::PointerDown(PointerState& state, const InputEvent& event)
{
    GameObject* hit = Raycast(event.position);
    // A press by pointer takes over from the keyboard, and Tab starts from an end of the list
    // again.
    focused_ = nullptr;
    // The pointer is still over what it hovered: a press must not enter it again.
    const Ref<GameObject> hovered = state.hovered;
    // Clears what an earlier press without a release may have left behind.
    state = PointerState{};
    state.hovered = hovered;
    state.down = true;
    state.pressPosition = event.position;
    // Set before the first handler runs, so the press reports no movement.
    state.lastPosition = event.position;
    UpdateHover(state, event, hit);

    auto [selectObject, select] = FindHandler<ISelectHandler>(hit);
    (void)select;
    // A press where nothing can be selected passes null and so deselects the current object.
    SetSelected(selectObject);

    auto [downObject, down] = FindHandler<IPointerDownHandler>(hit);
    auto [clickObject, click] = FindHandler<IPointerClickHandler>(hit);
    auto [dragObject, drag] = FindHandler<IDragHandler>(hit);
    (void)click;
    (void)drag;
    // With no handler for the press itself, the click target stands in, so the event data still
    // names the pressed object.
    state.press = downObject ? downObject : clickObject;
    state.click = clickObject;
    state.drag = dragObject;
    if (down) down->OnPointerDown(DataFor(state, event));
}

void EventSystem::PointerMove(PointerState& state, const InputEvent& event)
{
    // Enter and exit follow the pointer while it is pressed too (a held button
    // knows when the finger slides off it).
    UpdateHover(state, event, Raycast(event.position));
    if (!state.down) {
        state.lastPosition = event.position;
        return;
    }
    GameObject* dragObject = state.drag.Get();
    // Measured from where the press began and not from the last event, so a slow drag of small
    // moves still reaches the threshold.
    if (dragObject && !state.dragging && (event.position - state.pressPosition).Length() >= kDragThreshold) {
        // Set before the handler is called, so the data it gets already says dragging. The same
        // move then goes on to OnDrag as well.
        state.dragging = true;
        // A press that turns into a drag is no longer a click on a different object.
        if (state.click.Get() != dragObject) state.click.Reset();
        if (auto* begin = HandlerOn<IBeginDragHandler>(dragObject)) begin->OnBeginDrag(DataFor(state, event));
    }
    if (state.dragging && dragObject) {
        if (auto* drag = HandlerOn<IDragHandler>(dragObject)) drag->OnDrag(DataFor(state, event));
    }
    state.lastPosition = event.position;
}

void EventSystem::PointerUp(PointerState& state, const InputEvent& event)
{
    // A release without a press, such as a second one, does nothing.
    if (!state.down) return;
    // Treats the release as a last move, so hover and drag reach the final position first. That
    // also moves lastPosition, so the data below has a delta of zero.
    PointerMove(state, event);
    const PointerEventData data = DataFor(state, event);
    if (auto* up = HandlerOn<IPointerUpHandler>(state.press.Get())) up->OnPointerUp(data);
    GameObject* hit = Raycast(event.position);
    auto [clickObject, click] = FindHandler<IPointerClickHandler>(hit);
    // A click needs the release over the object it was pressed on. A drag that began on another
    // handler has already cleared the click target; the last test covers an object that handles
    // both, where a drag must not end in a click.
    if (click && clickObject == state.click.Get() && !(state.dragging && state.drag.Get() == clickObject))
        click->OnPointerClick(data);
    if (state.dragging) {
        if (auto* end = HandlerOn<IEndDragHandler>(state.drag.Get())) end->OnEndDrag(data);
    }
    // Kept across the reset, so the next move does not enter the same object again.
    const Ref<GameObject> hovered = state.hovered;
    state = PointerState{};
    state.hovered = hovered;
    state.lastPosition = event.position;
    // Touches leave with the finger.
    if (event.pointerId > 0) UpdateHover(state, event, nullptr);
}

void EventSystem::Wheel(const InputEvent& event)
{
    // The nearest object that scrolls takes the wheel, so it works over the items of a list too.
    // Press, hover and selection stay as they are.
    auto [object, handler] = FindHandler<IScrollHandler>(Raycast(event.position));
    (void)object;
    if (!handler) return;
    PointerEventData data;
    data.position = event.position;
    data.scrollDelta = event.wheel;
    handler->OnScroll(data);
}

} // namespace Platform
