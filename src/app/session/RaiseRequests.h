#pragma once

// RaiseRequests: the holder of the storage folder looks, once a second, for
// a second instance's request to come to the front, and raises the window.

#include "platform/scene/Component.h"
#include "platform/storage/InstanceLock.h"

#include <functional>

namespace Ossel {

class RaiseRequests : public Platform::Component {
public:
    // The lock must outlive the component.
    void Watch(const Platform::InstanceLock& lock, std::function<void()> raise);

protected:
    void Update() override;

private:
    const Platform::InstanceLock* m_Lock = nullptr;
    std::function<void()> m_Raise;
    double m_SinceLook = 0.0;
};

} // namespace Ossel
