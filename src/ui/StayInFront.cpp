/*
 * Moves the object to the end of its parent's children, doing nothing when it is already last or
 * has no parent.
 */
#include "ui/StayInFront.h"

#include "platform/scene/GameObject.h"

namespace Ossel {

void StayInFront::BringToFront()
{
    auto* parent = Object().Parent();
    if (parent != nullptr && parent->Children().back() != &Object()) {
        Object().SetAsLastSibling();
    }
}

} // namespace Ossel
