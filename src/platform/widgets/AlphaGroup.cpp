/*
 * Combines the enabled groups found while walking from an object, itself included, up to its root:
 * alphas multiply, and one refusing group is enough to block input.
 */
#include "platform/widgets/AlphaGroup.h"

#include <algorithm>

namespace Platform {

void AlphaGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float AlphaGroup::EffectiveAlpha(const GameObject& object)
{
    // Nested groups at 0.5 and 0.5 give 0.25; no group gives 1.
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->Parent())
        for (AlphaGroup* group : o->GetComponents<AlphaGroup>())
            if (group->Enabled()) alpha *= group->Alpha();
    return alpha;
}

bool AlphaGroup::InputAllowed(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->Parent())
        for (AlphaGroup* group : o->GetComponents<AlphaGroup>())
            if (group->Enabled() && !group->LetsInputThrough()) return false;
    return true;
}

} // namespace Platform
