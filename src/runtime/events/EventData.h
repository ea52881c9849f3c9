#pragma once

// EventData: the base of every bus event. Each event class sets its own id and
// payload in its constructor; observers switch on `eid` and cast to the event
// class named by that id (see BusEvents.h).

#include "runtime/events/EventID.h"

namespace Ossel {

class EventData {
public:
    explicit EventData(EventID id) : eid(id) {}
    virtual ~EventData() = default;
    EventData(const EventData&) = default;
    EventData& operator=(const EventData&) = default;

    // Dispatches this event synchronously to the observers of its id, if the
    // bus exists; after the bus was shut down this does nothing.
    void Send() const;

    // A plain event of that id, without payload.
    static EventData CreateEvent(EventID id) { return EventData(id); }

    EventID eid;
};

} // namespace Ossel
