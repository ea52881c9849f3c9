#pragma once
// Typed multicast events with connections that can be broken from either side.
//
// An `Event<TSender, TArgs>` keeps a list of handlers, each called with the sender
// and the payload, in subscription order. `Subscribe` hands back a `Connection`;
// breaking it (or letting a `ScopedConnection` die) removes the handler. Handlers
// may subscribe or unsubscribe while the event is being raised: a handler removed
// during a raise is not called any more, a handler added during a raise is first
// called on the next raise. A connection that outlives its event is harmless.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Larkspur {

namespace Detail {
struct EventSlotState {
    bool Connected = true;
};
} // namespace Detail

// A link between one handler and one event. Copyable; copies break the same link.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Detail::EventSlotState> slot) : _Slot(std::move(slot)) {}

    // Removes the handler from its event; does nothing if already broken.
    void Disconnect()
    {
        if (auto slot = _Slot.lock()) slot->Connected = false;
        _Slot.reset();
    }

    // True while the handler is still subscribed to a live event.
    bool Connected() const
    {
        auto slot = _Slot.lock();
        return slot && slot->Connected;
    }

private:
    std::weak_ptr<Detail::EventSlotState> _Slot;
};

// Owns a connection and breaks it when destroyed, so a handler never outlives
// the object that subscribed it. Move-only.
class ScopedConnection {
public:
    ScopedConnection() = default;
    // Implicit, so `ScopedConnection c = event.Subscribe(...)` reads naturally.
    ScopedConnection(Connection connection) : _Connection(std::move(connection)) {}
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept : _Connection(std::exchange(other._Connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept
    {
        if (this != &other) {
            _Connection.Disconnect();
            _Connection = std::exchange(other._Connection, {});
        }
        return *this;
    }
    ~ScopedConnection() { _Connection.Disconnect(); }

    // Breaks the link now.
    void Disconnect() { _Connection.Disconnect(); }
    // True while the handler is still subscribed.
    bool Connected() const { return _Connection.Connected(); }

private:
    Connection _Connection;
};

template <typename TSender, typename TArgs> class Event {
public:
    using Handler = std::function<void(TSender&, const TArgs&)>;

    Event() = default;
    // Handlers are bound to one owner; copying an event would copy them silently.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler at the end of the list and returns its connection.
    Connection Subscribe(Handler handler)
    {
        Prune();
        auto state = std::make_shared<Detail::EventSlotState>();
        _Slots.push_back(Slot{std::make_shared<Handler>(std::move(handler)), state});
        return Connection(state);
    }

    // Removes the handler of this connection (same as `connection.Disconnect()`).
    void Unsubscribe(Connection& connection) { connection.Disconnect(); }

    // Calls every connected handler in order with the sender and the payload.
    // Exceptions from a handler pass through to the raiser.
    void Raise(TSender& sender, const TArgs& args)
    {
        const std::size_t count = _Slots.size();
        ++_Raising;
        struct Guard {
            Event* Self;
            ~Guard()
            {
                --Self->_Raising;
                Self->Prune();
            }
        } guard{this};
        for (std::size_t i = 0; i < count; ++i) {
            // Index access and a held reference: a handler may subscribe more handlers,
            // which can move the slots while this one runs.
            if (!_Slots[i].State->Connected) continue;
            std::shared_ptr<Handler> handler = _Slots[i].Call;
            (*handler)(sender, args);
        }
    }

    // Number of connected handlers.
    std::size_t Count() const
    {
        std::size_t n = 0;
        for (const auto& slot : _Slots) n += slot.State->Connected ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        std::shared_ptr<Handler> Call;
        std::shared_ptr<Detail::EventSlotState> State;
    };

    void Prune()
    {
        if (_Raising > 0) return;
        std::erase_if(_Slots, [](const Slot& slot) { return !slot.State->Connected; });
    }

    std::vector<Slot> _Slots;
    int _Raising = 0;
};

} // namespace Larkspur
