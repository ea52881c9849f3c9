#pragma once

#include "platform/scene/GameObject.h"

namespace Platform {

// Multiplies the alpha of every graphic under its object (panel fades) and
// gates input: while not blocking raycasts, or fully transparent, the pointer
// passes through everything under it; while not interactable, its graphics
// still catch the pointer (nothing behind the panel is pressed) but its
// buttons and fields do not react.
class AlphaGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    // Whether raycasts may hit objects under this group.
    bool TakesRaycasts() const { return blocksRaycasts_ && alpha_ > 0.0f; }
    // Whether objects under this group may react to the pointer.
    bool LetsInputThrough() const { return interactable_ && TakesRaycasts(); }

    // The product of the alphas of the enabled groups on an object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    // False when an enabled group on the object or an ancestor keeps input out.
    static bool InputAllowed(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace Platform
