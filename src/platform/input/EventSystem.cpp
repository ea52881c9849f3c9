#include "platform/input/EventSystem.h"

#include <algorithm>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/World.h"
#include "platform/widgets/AlphaGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectMask.h"

namespace Platform {
namespace {

EventSystem* g_current = nullptr;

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
    const auto inverse = p.toCanvas.Inverse();
    if (!inverse) return false;
    return p.local.Contains(inverse->Apply(point));
}

void Hit(GameObject& object, const UiPlacement& parent, Vector2 point, GameObject*& best)
{
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const UiPlacement placement = UiSpace::Child(parent, object.Transform());
    bool inside = false;
    bool masked = false;
    bool computed = false;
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
        break;
    }
    for (GameObject* child : object.Children()) Hit(*child, placement, point, best);
}

} // namespace

EventSystem::EventSystem(World& world) : world_(world) { g_current = this; }

EventSystem::~EventSystem()
{
    if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::Current() { return g_current; }

void EventSystem::EndFrame() { backPressed_ = false; }

GameObject* EventSystem::Raycast(Vector2 point) const
{
    GameObject* best = nullptr;
    const UiPlacement origin{Affine2D{}, Rect{}};
    for (GameObject* root : world_.Roots()) Hit(*root, origin, point, best);
    return best;
}

bool EventSystem::IsPointerDown(int pointerId) const
{
    return pointerId >= 0 && pointerId < static_cast<int>(pointers_.size()) &&
           pointers_[static_cast<std::size_t>(pointerId)].down;
}

PointerEventData EventSystem::DataFor(const PointerState& state, const InputEvent& event) const
{
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = state.pressPosition;
    data.delta = event.position - state.lastPosition;
    data.dragging = state.dragging;
    data.pointerPress = state.press.Get();
    return data;
}

void EventSystem::SetSelected(GameObject* object)
{
    GameObject* old = selected_.Get();
    if (old == object) return;
    selected_ = object;
    if (auto* handler = HandlerOn<IDeselectHandler>(old)) handler->OnDeselect();
    if (auto* handler = HandlerOn<ISelectHandler>(object)) handler->OnSelect();
}

void EventSystem::Process(const InputEvent& event)
{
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
        if (event.key == Key::Back) {
            backPressed_ = true;
            onBack_.Emit();
        } else if (event.key == Key::Backspace) {
            if (auto* handler = HandlerOn<ISelectHandler>(selected_.Get())) handler->OnTextInput("\b");
        }
        break;
    case InputEvent::Kind::Text:
        if (auto* handler = HandlerOn<ISelectHandler>(selected_.Get())) handler->OnTextInput(event.text.c_str());
        break;
    default:
        break;
    }
}

void EventSystem::UpdateHover(PointerState& state, const InputEvent& event, GameObject* hit)
{
    GameObject* target = FindHandler<IPointerEnterHandler>(hit).first;
    GameObject* old = state.hovered.Get();
    if (target == old) return;
    const PointerEventData data = DataFor(state, event);
    if (auto* exit = HandlerOn<IPointerExitHandler>(old)) exit->OnPointerExit(data);
    state.hovered = target;
    if (auto* enter = HandlerOn<IPointerEnterHandler>(target)) enter->OnPointerEnter(data);
}

void EventSystem::PointerDown(PointerState& state, const InputEvent& event)
{
    GameObject* hit = Raycast(event.position);
    // The pointer is still over what it hovered: a press must not enter it again.
    const Ref<GameObject> hovered = state.hovered;
    state = PointerState{};
    state.hovered = hovered;
    state.down = true;
    state.pressPosition = event.position;
    state.lastPosition = event.position;
    UpdateHover(state, event, hit);

    auto [selectObject, select] = FindHandler<ISelectHandler>(hit);
    (void)select;
    SetSelected(selectObject);

    auto [downObject, down] = FindHandler<IPointerDownHandler>(hit);
    auto [clickObject, click] = FindHandler<IPointerClickHandler>(hit);
    auto [dragObject, drag] = FindHandler<IDragHandler>(hit);
    (void)click;
    (void)drag;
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
    if (dragObject && !state.dragging && (event.position - state.pressPosition).Length() >= kDragThreshold) {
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
    if (!state.down) return;
    PointerMove(state, event);
    const PointerEventData data = DataFor(state, event);
    if (auto* up = HandlerOn<IPointerUpHandler>(state.press.Get())) up->OnPointerUp(data);
    GameObject* hit = Raycast(event.position);
    auto [clickObject, click] = FindHandler<IPointerClickHandler>(hit);
    if (click && clickObject == state.click.Get() && !(state.dragging && state.drag.Get() == clickObject))
        click->OnPointerClick(data);
    if (state.dragging) {
        if (auto* end = HandlerOn<IEndDragHandler>(state.drag.Get())) end->OnEndDrag(data);
    }
    const Ref<GameObject> hovered = state.hovered;
    state = PointerState{};
    state.hovered = hovered;
    state.lastPosition = event.position;
    // Touches leave with the finger.
    if (event.pointerId > 0) UpdateHover(state, event, nullptr);
}

void EventSystem::Wheel(const InputEvent& event)
{
    auto [object, handler] = FindHandler<IScrollHandler>(Raycast(event.position));
    (void)object;
    if (!handler) return;
    PointerEventData data;
    data.position = event.position;
    data.scrollDelta = event.wheel;
    handler->OnScroll(data);
}

} // namespace Platform
