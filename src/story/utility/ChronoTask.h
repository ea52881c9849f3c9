#pragma once

#include "story/time/DateTime.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Corvel::Utility {

class ChronoTaskExecutor;

// What a task's handlers learn when it fires: when it was due and the clock value at which
// it actually fired. Everything the story produces is stamped with the due time, so a
// message that fires late (the game was closed) still carries the time it was due.
struct ChronoTaskTriggerEventArgs {
    Larkspur::DateTime ExpectedTriggerTime;
    Larkspur::DateTime ActualTriggerTime;
};

// A timed task: a due time on the game clock plus the handlers to run when the clock
// reaches it. Tasks are created with their handlers, registered with the scheduler
// (ChronoTaskExecutor) and leave it when they fire or are unregistered. Tasks are shared
// between their creator and the scheduler (ChronoTaskPtr); create them with Create().
class ChronoTask : public std::enable_shared_from_this<ChronoTask> {
public:
    using Handler = std::function<void(void* owner, const ChronoTaskTriggerEventArgs& args)>;
    using HandlerToken = std::uint64_t;

    // A task due at `triggerTime` whose handlers receive `owner` as the sender. Takes the
    // next creation number as its ID (ties between equal due times go to the lower ID).
    static std::shared_ptr<ChronoTask> Create(void* owner, Larkspur::DateTime triggerTime);

    ChronoTask(void* owner, Larkspur::DateTime triggerTime);
    ChronoTask(const ChronoTask&) = delete;
    ChronoTask& operator=(const ChronoTask&) = delete;

    // The task's creation number. Do not change it (or TriggerTime) while registered: the
    // scheduler orders its entries by the values they had at registration.
    std::int32_t ID;
    Larkspur::DateTime TriggerTime;
    void* Owner;
    // When this is the next task, the scheduler reports the companions online however far
    // away it is (a decision waiting for the player).
    bool KeepWaiting = false;

    // Adds a handler; the token removes it again. Safe from any thread.
    HandlerToken AddTrigger(Handler handler);
    // Removes a handler added with AddTrigger; an unknown token is ignored.
    void RemoveTrigger(HandlerToken token);

    // When the due time is not later than `now`, runs every handler with
    // (Owner, {TriggerTime, now}) and returns true; otherwise returns false.
    bool TryTrigger(Larkspur::DateTime now);

    // Registers with / unregisters from the process-wide scheduler.
    void Register();
    void Unregister();

private:
    static std::atomic<std::int32_t> m_Counter;

    std::mutex m_HandlerMutex;
    std::vector<std::pair<HandlerToken, std::shared_ptr<const Handler>>> m_Handlers;
    HandlerToken m_NextToken = 1;
};

using ChronoTaskPtr = std::shared_ptr<ChronoTask>;

} // namespace Corvel::Utility
