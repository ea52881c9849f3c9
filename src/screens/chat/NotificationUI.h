#pragma once

// NotificationUI: the in-app banners of system notices ("NotificationPanel",
// in both chat scenes). Each OnShowNotification makes one PushMessageUI from
// the template "UI/PushMessageUI"; at most one stays in view, as an older
// banner is removed 0.3 s after a newer one arrived.

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "runtime/events/IEventObserver.h"
#include "ui/BaseUI.h"

#include <vector>

namespace Ossel {

class PushMessageUI;

class NotificationUI : public BaseUI, public IEventObserver {
public:
    static constexpr float ReplaceSeconds = 0.3f;

    void HandleEvent(const EventData& resp) override;

    // The banners alive, oldest first.
    std::vector<PushMessageUI*> Banners() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBanner(const std::string& text, const std::string& time);
    Platform::Routine DestroyCurrentNotification();

    std::vector<Platform::Ref<PushMessageUI>> m_MessagesList;
};

} // namespace Ossel
