/*
 * Turns presses of the object's button into a speed factor that other code can read: a press
 * raises it and a release sets it back to 1, with `select` following along.
 */
#include "screens/chat/classic/ScrollSkipAssistant.h"

#include "platform/widgets/Button.h"

namespace Ossel {

namespace {
bool Interactable(const Platform::GameObject& object)
{
    auto* button = object.GetComponent<Platform::Button>();
    // An object without a button counts as interactable, so direct calls still work.
    return button == nullptr || button->IsInteractable();
}
} // namespace

void ScrollSkipAssistant::Awake()
{
    ignoreTimeScale = 1;
    if (auto* button = Object().GetComponent<Platform::Button>()) {
        m_Press = button->OnPress().Connect([this] { Press(); });
        m_Release = button->OnRelease().Connect([this] { Release(); });
    }
}

void ScrollSkipAssistant::Press()
{
    if (!Interactable(Object())) {
        return;
    }
    ignoreTimeScale = PressedFactor;
    select = true;
}

void ScrollSkipAssistant::Release()
{
    if (!Interactable(Object())) {
        return;
    }
    ignoreTimeScale = 1;
    select = false;
}

} // namespace Ossel
