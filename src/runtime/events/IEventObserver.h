#pragma once

// IEventObserver: a receiver of bus events. An observer leaves the bus when it
// is destroyed, so a destroyed panel or manager can never be called.

#include "runtime/events/EventData.h"

namespace Ossel {

class IEventObserver {
public:
    IEventObserver() = default;
    IEventObserver(const IEventObserver&) = delete;
    IEventObserver& operator=(const IEventObserver&) = delete;
    // Removes this observer from every list of the bus.
    virtual ~IEventObserver();

    // Called for every event id this observer registered for.
    virtual void HandleEvent(const EventData& resp) = 0;
};

} // namespace Ossel
