/*
 * Builds a banner for each notice and has a delayed routine take the older one down. The list of
 * references, oldest first, links these steps: ShowBanner appends to it, the routine destroys the
 * banner at its front, and each banner's destroy callback erases its own entry, which brings the
 * next one to the front.
 */
#include "screens/chat/NotificationUI.h"

#include "platform/routine/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "runtime/core/PathConfig.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "screens/chat/cells/PushMessageUI.h"
#include "story/state/ProgressEventArgs.h"
#include "ui/UIMaster.h"

#include <algorithm>
#include <string>

namespace Ossel {

void NotificationUI::OnEnable() { EventHandler::Register(this, EventID::OnShowNotification); }

void NotificationUI::OnDisable() { EventHandler::Remove(this); }

void NotificationUI::HandleEvent(const EventData& resp)
{
    const auto* notice = dynamic_cast<const ShowNotificationEvent*>(&resp);
    if (notice == nullptr || notice->Args == nullptr) {
        return;
    }
    ShowBanner(notice->Args->Message.Text, notice->Args->Message.Time.ToIsoString());
}

void NotificationUI::ShowBanner(const std::string& text, const std::string& time)
{
    auto* panels = UIMaster::Instance();
    auto* made =
        panels != nullptr
            ? panels->InstantiateTemplate(std::string(PathConfig::UIPath) + UINameConfig::PushMessageUI, Object())
            : nullptr;
    // Without a banner the notice is dropped before the list is touched, so an older banner stays
    // up.
    if (made == nullptr) {
        return;
    }
    auto& banner = made->AddComponent<PushMessageUI>();
    banner.SetData(text, time);
    PushMessageUI* self = &banner;
    // The panel may go first when the whole canvas is torn down.
    Platform::Ref<NotificationUI> owner(this);
    banner.OnDestroyEvent = [owner, self] {
        if (auto* panel = owner.Get()) {
            // Matches an emptied reference as well as this banner, so the entry goes whichever of
            // the two Get returns during destruction.
            std::erase_if(panel->m_MessagesList, [self](const Platform::Ref<PushMessageUI>& held) {
                return held.Get() == nullptr || held.Get() == self;
            });
        }
    };
    // Tested before the new banner is appended, so a banner that arrives alone starts no removal.
    if (!m_MessagesList.empty()) {
        StartRoutine(DestroyCurrentNotification());
    }
    m_MessagesList.emplace_back(&banner);
}

// Each later banner brings its own routine: when A, B and C arrive in quick succession, B's
// routine removes A and C's removes B, while C stays because front and back are then the same.
Platform::Routine NotificationUI::DestroyCurrentNotification()
{
    co_await Platform::WaitSeconds{ReplaceSeconds};
    // The older banner may have expired meanwhile: then nothing is left to remove.
    if (!m_MessagesList.empty() && m_MessagesList.front().Get() != m_MessagesList.back().Get()) {
        if (auto* oldest = m_MessagesList.front().Get()) {
            GetWorld().Destroy(oldest->Object());
        }
    }
}

std::vector<PushMessageUI*> NotificationUI::Banners() const
{
    // These are plain pointers, valid only until the banner is destroyed, so callers should ask
    // again rather than keep them.
    std::vector<PushMessageUI*> alive;
    for (const auto& held : m_MessagesList) {
        if (auto* banner = held.Get()) {
            alive.push_back(banner);
        }
    }
    return alive;
}

} // namespace Ossel
