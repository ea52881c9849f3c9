#pragma once

// A list of callbacks with scoped connections: dropping (or destroying) the
// Connection unsubscribes, so a destroyed listener can never be called.
// Emitting is re-entrant: callbacks may connect or disconnect while the
// signal runs; a callback connected during an emit is first called by the
// next emit.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : m_Disconnect(std::move(disconnect)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : m_Disconnect(std::exchange(other.m_Disconnect, {})) {}
    Connection& operator=(Connection&& other) noexcept
    {
        if (this != &other) {
            Disconnect();
            m_Disconnect = std::exchange(other.m_Disconnect, {});
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    // Unsubscribes now; harmless when already disconnected or the signal is gone.
    void Disconnect()
    {
        if (m_Disconnect) {
            std::exchange(m_Disconnect, {})();
        }
    }
    bool Connected() const { return static_cast<bool>(m_Disconnect); }

private:
    std::function<void()> m_Disconnect;
};

template <class... Args> class Signal {
public:
    Signal() : m_Slots(std::make_shared<std::vector<std::shared_ptr<Slot>>>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Subscribes `callback`; it stays subscribed while the Connection lives.
    [[nodiscard]] Connection Connect(std::function<void(Args...)> callback)
    {
        auto slot = std::make_shared<Slot>(Slot{std::move(callback), true});
        m_Slots->push_back(slot);
        std::weak_ptr<std::vector<std::shared_ptr<Slot>>> weakSlots = m_Slots;
        std::weak_ptr<Slot> weakSlot = slot;
        return Connection([weakSlots, weakSlot] {
            const auto target = weakSlot.lock();
            if (target == nullptr) {
                return;
            }
            target->connected = false;
            if (auto slots = weakSlots.lock()) {
                std::erase(*slots, target);
            }
        });
    }

    // Calls every subscribed callback in subscription order.
    void Emit(Args... args) const
    {
        // A copy, so that callbacks may connect and disconnect while this runs.
        const std::vector<std::shared_ptr<Slot>> snapshot = *m_Slots;
        for (const auto& slot : snapshot) {
            if (slot->connected) {
                slot->callback(args...);
            }
        }
    }

    std::size_t Count() const { return m_Slots->size(); }

private:
    struct Slot {
        std::function<void(Args...)> callback;
        bool connected;
    };
    std::shared_ptr<std::vector<std::shared_ptr<Slot>>> m_Slots;
};

} // namespace Platform
