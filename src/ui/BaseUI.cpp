/*
 * Pairs each change of the panel object's active state with the matching hook, the state first.
 */
#include "ui/BaseUI.h"

namespace Ossel {

void BaseUI::Show(const std::any& param)
{
    Object().SetActive(true);
    OnShow(param);
}

void BaseUI::Show(Callback callback, const std::any& param)
{
    Object().SetActive(true);
    OnShow(std::move(callback), param);
}

void BaseUI::Hide()
{
    Object().SetActive(false);
    OnHide();
}

bool BaseUI::IsShow() const { return Object().ActiveSelf(); }

// Each Show form reaches only its own overload, so a panel overriding one ignores the other.
void BaseUI::OnShow(const std::any&) {}

void BaseUI::OnShow(Callback, const std::any&) {}

} // namespace Ossel
