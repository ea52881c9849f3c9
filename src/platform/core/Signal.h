#pragma once

// A list of callbacks with scoped connections: dropping (or destroying) the
// Connection unsubscribes, so a destroyed listener can never be called.
// Emitting is re-entrant: callbacks may connect or disconnect while the
// signal runs; a callback connected during an emit is first called by the
// next emit.

#include <algorithm>
#include <cstdint>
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
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      m_Disconnect = std::exchange(other.m_Disconnect, {});
    }
    return *this;
  }
  ~Connection() { Disconnect(); }

  // Unsubscribes now; harmless when already disconnected or the signal is gone.
  void Disconnect() {
    if (m_Disconnect) {
      std::exchange(m_Disconnect, {})();
    }
  }
  bool Connected() const { return static_cast<bool>(m_Disconnect); }

 private:
  std::function<void()> m_Disconnect;
};

template <class... Args>
class Signal {
 public:
  Signal() : m_Slots(std::make_shared<std::vector<Slot>>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Subscribes `callback`; it stays subscribed while the Connection lives.
  [[nodiscard]] Connection Connect(std::function<void(Args...)> callback) {
    const std::uint64_t id = ++m_NextId;
    m_Slots->push_back(Slot{id, std::make_shared<std::function<void(Args...)>>(std::move(callback))});
    std::weak_ptr<std::vector<Slot>> weak = m_Slots;
    return Connection([weak, id] {
      if (auto slots = weak.lock()) {
        std::erase_if(*slots, [id](const Slot& s) { return s.id == id; });
      }
    });
  }

  // Calls every subscribed callback in subscription order.
  void Emit(Args... args) const {
    const std::vector<Slot> snapshot = *m_Slots;
    for (const Slot& slot : snapshot) {
      const bool stillConnected = std::any_of(m_Slots->begin(), m_Slots->end(), [&](const Slot& s) { return s.id == slot.id; });
      if (stillConnected) {
        (*slot.callback)(args...);
      }
    }
  }

  std::size_t Count() const { return m_Slots->size(); }

 private:
  struct Slot {
    std::uint64_t id;
    std::shared_ptr<std::function<void(Args...)>> callback;
  };
  std::shared_ptr<std::vector<Slot>> m_Slots;
  std::uint64_t m_NextId = 0;
};

}  // namespace Platform
