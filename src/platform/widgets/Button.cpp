/*
 * Turns pointer events into click, press and release signals and tints the target graphic to
 * match, with the pressed flag pairing each release with an accepted press.
 */
#include "platform/widgets/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/AlphaGroup.h"
#include "platform/widgets/Graphic.h"

namespace Platform {

void Button::SetInteractable(bool value)
{
    interactable_ = value;
    // Dropping the press makes the later pointer-up return early, so no release is emitted for it.
    if (!value) pressed_ = false;
    ApplyTint(value ? 1.0f : kDisabledTint);
}

bool Button::IsInteractable() const
{
    return interactable_ && IsActiveAndEnabled() && AlphaGroup::InputAllowed(Object());
}

Graphic* Button::TargetGraphic() const { return target_ ? target_ : GetComponent<Graphic>(); }

void Button::ApplyTint(float factor)
{
    if (Graphic* graphic = TargetGraphic()) graphic->SetStateTint(factor);
}

void Button::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable()) onClick_.Emit();
}

void Button::OnPointerDown(const PointerEventData&)
{
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint(kPressedTint);
    onPress_.Emit();
}

void Button::OnPointerUp(const PointerEventData&)
{
    if (!pressed_) return;
    pressed_ = false;
    // Only the button's own flag picks the tint here; alpha groups are not asked.
    ApplyTint(interactable_ ? 1.0f : kDisabledTint);
    onRelease_.Emit();
}

} // namespace Platform
