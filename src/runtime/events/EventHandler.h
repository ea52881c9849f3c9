#pragma once

// EventHandler: the game-wide, synchronous publish/subscribe bus keyed by
// EventID. Observers of one id are called in registration order. Dispatch
// walks the live list by index and re-reads its length, so an observer added
// during a dispatch behind the current index is called in that dispatch, and
// one removed shifts the later ones forward (the next one is skipped for that
// dispatch). Events sent from inside HandleEvent are dispatched at once.
// Main thread only.

#include "runtime/core/SingletonBase.h"
#include "runtime/events/EventData.h"
#include "runtime/events/IEventObserver.h"

#include <initializer_list>
#include <map>
#include <vector>

namespace Ossel {

class EventHandler : public SingletonBase<EventHandler> {
public:
    // Registers the observer for each id in order (creating the bus on first
    // use). A repeated registration for one id logs
    // "Event:<id> observer Repeat addition" and is ignored.
    static void Register(IEventObserver* newobj, std::initializer_list<EventID> eids);
    static void Register(IEventObserver* newobj, EventID eid) { Register(newobj, {eid}); }

    // Takes the observer out of every id's list; nothing after shutdown.
    static void Remove(IEventObserver* removeobj);

    // Appends the observer to the list of one id (see Register).
    void RegisterObj(IEventObserver* newobj, EventID eid);
    // Removes the first occurrence of the observer from every list; emptied
    // lists stay in the map.
    void RemoveObj(IEventObserver* removeobj);
    // Delivers the event to the observers of its id; an id nobody observes
    // does nothing. A null entry logs "Event:<id> observer is null".
    void SendEvent(const EventData& eve);

    // Number of observers registered for an id (for diagnostics).
    std::size_t ObserverCount(EventID eid) const;

private:
    std::map<EventID, std::vector<IEventObserver*>> m_ObserverList;
};

} // namespace Ossel
