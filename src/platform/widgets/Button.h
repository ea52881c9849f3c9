#pragma once

#include "platform/core/Signal.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace Platform {

class Graphic;

// A button: click, press and release notifications while interactable, and a
// colour tint of its target graphic (normal, pressed, disabled). A button that
// is not interactable (or under a non-interactable alpha group) ignores the
// pointer.
class Button : public Component, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable and not blocked by an alpha group above it.
    bool IsInteractable() const;

    // The graphic tinted by the button state (default: the object's own graphic).
    void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
    Graphic* TargetGraphic() const;

    Signal<>& OnClick() { return onClick_; }
    Signal<>& OnPress() { return onPress_; }
    Signal<>& OnRelease() { return onRelease_; }

    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    // Tint factors of the states.
    static constexpr float kPressedTint = 0.78f;
    static constexpr float kDisabledTint = 0.5f;

private:
    void ApplyTint(float factor);

    bool interactable_ = true;
    bool pressed_ = false;
    Graphic* target_ = nullptr;
    Signal<> onClick_, onPress_, onRelease_;
};

} // namespace Platform
