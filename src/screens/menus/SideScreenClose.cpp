/*
 * Closes a panel with its closing clip and readies it for the next show. ResetSideScreen stops the
 * animation before restoring alpha and scale, so a running clip cannot overwrite them.
 */
#include "screens/menus/SideScreenClose.h"

#include "platform/animation/Animation.h"
#include "platform/log/Log.h"
#include "platform/routine/Waits.h"
#include "platform/widgets/AlphaGroup.h"

namespace Ossel {

// The panel is held by reference across the wait, so it must outlive the routine.
Platform::Routine CloseSideScreen(BaseUI& panel)
{
    auto* animation = panel.GetComponent<Platform::Animation>();
    if (animation == nullptr || !animation->CrossFade("AlbumClose")) {
        Platform::Log::Warning("menus: {} has no clip AlbumClose", panel.UIName());
    }
    co_await Platform::WaitSeconds{SideScreenCloseSeconds};
    panel.Hide();
}

void ResetSideScreen(BaseUI& panel)
{
    if (auto* animation = panel.GetComponent<Platform::Animation>()) {
        animation->Stop();
    }
    if (auto* group = panel.GetComponent<Platform::AlphaGroup>()) {
        group->SetAlpha(1.0f);
    }
    panel.Transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

} // namespace Ossel
