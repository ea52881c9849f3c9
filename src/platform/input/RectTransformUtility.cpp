/*
 * Takes a pointer position from canvas space into a rectangle's local space by inverting the
 * rectangle's placement transform, and builds the containment test on that conversion.
 */
#include "platform/input/RectTransformUtility.h"

#include "platform/widgets/UiSpace.h"

namespace Platform {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera*, Vector2& localPoint)
{
    const UiPlacement placement = UiSpace::Of(rect);
    const auto inverse = placement.toCanvas.Inverse();
    // Without an inverse localPoint is left unwritten, so callers must check the result first; the
    // containment test below answers false.
    if (!inverse) return false;
    localPoint = inverse->Apply(screenPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return UiSpace::Of(rect).local.Contains(local);
}

} // namespace Platform
