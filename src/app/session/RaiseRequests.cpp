/*
 * Adds up unscaled frame time and looks at the lock about once a second.
 */
#include "app/session/RaiseRequests.h"

#include "platform/scene/World.h"

namespace Ossel {

void RaiseRequests::Watch(const Platform::InstanceLock& lock, std::function<void()> raise)
{
    m_Lock = &lock;
    m_Raise = std::move(raise);
}

void RaiseRequests::Update()
{
    m_SinceLook += GetWorld().Time().unscaledDeltaTime;
    // Without a lock the time keeps growing, so a late Watch can be followed by a look at once.
    if (m_SinceLook < 1.0 || m_Lock == nullptr) {
        return;
    }
    m_SinceLook = 0.0;
    if (m_Lock->TakeRaiseRequest() && m_Raise) {
        m_Raise();
    }
}

} // namespace Ossel
