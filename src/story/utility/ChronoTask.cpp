/*
 * Holds a timed task's handlers, its due-time test and its way into the scheduler. Create builds
 * the task under shared ownership, AddTrigger fills the list, and Register hands the task to the
 * current ChronoTaskExecutor, which later calls TryTrigger with a clock value. m_HandlerMutex
 * guards the handler list.
 */
#include "story/utility/ChronoTask.h"

#include "story/utility/ChronoTaskExecutor.h"

#include <algorithm>

namespace Corvel::Utility {

std::atomic<std::int32_t> ChronoTask::m_Counter{0};

std::shared_ptr<ChronoTask> ChronoTask::Create(void* owner, Larkspur::DateTime triggerTime)
{
    return std::make_shared<ChronoTask>(owner, triggerTime);
}

ChronoTask::ChronoTask(void* owner, Larkspur::DateTime triggerTime)
    : ID(m_Counter.fetch_add(1)), TriggerTime(triggerTime), Owner(owner)
{
}

ChronoTask::HandlerToken ChronoTask::AddTrigger(Handler handler)
{
    std::lock_guard lock(m_HandlerMutex);
    const HandlerToken token = m_NextToken++;
    m_Handlers.emplace_back(token, std::make_shared<const Handler>(std::move(handler)));
    return token;
}

void ChronoTask::RemoveTrigger(HandlerToken token)
{
    std::lock_guard lock(m_HandlerMutex);
    std::erase_if(m_Handlers, [token](const auto& entry) { return entry.first == token; });
}

bool ChronoTask::TryTrigger(Larkspur::DateTime now)
{
    if (TriggerTime > now) {
        return false;
    }
    // Handlers may add or remove handlers; run a snapshot of the list.
    std::vector<std::shared_ptr<const Handler>> handlers;
    {
        std::lock_guard lock(m_HandlerMutex);
        handlers.reserve(m_Handlers.size());
        for (const auto& entry : m_Handlers) {
            handlers.push_back(entry.second);
        }
    }
    // The mutex is not re-entrant and is released by now, so a handler can call AddTrigger or
    // RemoveTrigger without deadlock. A handler removed during this run still runs, because the
    // snapshot shares its ownership.
    const ChronoTaskTriggerEventArgs args{TriggerTime, now};
    for (const auto& handler : handlers) {
        (*handler)(Owner, args);
    }
    return true;
}

// Needs a task held by a shared_ptr; shared_from_this throws std::bad_weak_ptr otherwise.
void ChronoTask::Register() { ChronoTaskExecutor::Instance().Register(shared_from_this()); }

void ChronoTask::Unregister() { ChronoTaskExecutor::Instance().Unregister(shared_from_this()); }

} // namespace Corvel::Utility
