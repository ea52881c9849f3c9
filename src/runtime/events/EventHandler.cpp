#include "runtime/events/EventHandler.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace Ossel {

void EventData::Send() const
{
    // No observer can exist before the bus does, so a missing bus means
    // nobody to tell; creating it here would only hold an empty map.
    if (auto* bus = EventHandler::Existing()) {
        bus->SendEvent(*this);
    }
}

IEventObserver::~IEventObserver() { EventHandler::Remove(this); }

void EventHandler::Register(IEventObserver* newobj, std::initializer_list<EventID> eids)
{
    auto* bus = Instance();
    if (bus == nullptr) {
        return;
    }
    for (EventID id : eids) {
        bus->RegisterObj(newobj, id);
    }
}

void EventHandler::Remove(IEventObserver* removeobj)
{
    if (auto* bus = Existing()) {
        bus->RemoveObj(removeobj);
    }
}

void EventHandler::RegisterObj(IEventObserver* newobj, EventID eid)
{
    auto& list = m_ObserverList[eid];
    if (std::find(list.begin(), list.end(), newobj) != list.end()) {
        Platform::Log::Warning("Event:{} observer Repeat addition", EventIDName(eid));
        return;
    }
    list.push_back(newobj);
}

void EventHandler::RemoveObj(IEventObserver* removeobj)
{
    for (auto& [id, list] : m_ObserverList) {
        auto it = std::find(list.begin(), list.end(), removeobj);
        if (it != list.end()) {
            list.erase(it);
        }
    }
}

void EventHandler::SendEvent(const EventData& eve)
{
    auto found = m_ObserverList.find(eve.eid);
    if (found == m_ObserverList.end()) {
        return;
    }
    // The map node is stable, but the vector may grow or shrink inside a
    // handler: index it afresh on every step.
    auto& list = found->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
        IEventObserver* observer = list[i];
        if (observer == nullptr) {
            Platform::Log::Warning("Event:{} observer is null", EventIDName(eve.eid));
            continue;
        }
        observer->HandleEvent(eve);
    }
}

std::size_t EventHandler::ObserverCount(EventID eid) const
{
    auto found = m_ObserverList.find(eid);
    return found == m_ObserverList.end() ? 0 : found->second.size();
}

} // namespace Ossel
