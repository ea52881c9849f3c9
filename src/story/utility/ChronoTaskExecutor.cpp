/*
 * Keeps tasks sorted by due time and fires them when the caller passes in a clock value. Tick and
 * TickNext both fire through _FireFirst, which takes the first entry out of _Tasks, calls its
 * TryTrigger and relies on its caller holding m_Lock. Instance picks the scheduler for the calling
 * thread, which a Redirect swaps for its lifetime.
 */
#include "story/utility/ChronoTaskExecutor.h"

namespace Corvel::Utility {

namespace {

const Larkspur::TimeSpan kOnlineHorizon = Larkspur::TimeSpan::FromMinutes(1);
const Larkspur::TimeSpan kTickNextLead = Larkspur::TimeSpan::FromMilliseconds(1);

thread_local ChronoTaskExecutor* t_Redirected = nullptr;

} // namespace

ChronoTaskExecutor& ChronoTaskExecutor::Instance()
{
    static ChronoTaskExecutor instance;
    return t_Redirected != nullptr ? *t_Redirected : instance;
}

ChronoTaskExecutor::Redirect::Redirect(ChronoTaskExecutor& executor) : m_Previous(t_Redirected)
{
    t_Redirected = &executor;
}

// Puts back what the constructor found, so nested scopes must end in reverse order, on the thread
// that opened them.
ChronoTaskExecutor::Redirect::~Redirect() { t_Redirected = m_Previous; }

void ChronoTaskExecutor::Register(const ChronoTaskPtr& task)
{
    if (!task) {
        return;
    }
    std::lock_guard lock(m_Lock);
    // multiset::insert places an equal entry after the existing ones.
    _Tasks.insert(Entry{task->TriggerTime, task->ID, task});
}

void ChronoTaskExecutor::Unregister(const ChronoTaskPtr& task)
{
    if (!task) {
        return;
    }
    std::lock_guard lock(m_Lock);
    // The order compares only due time and ID, so a key with a null task is enough; the loop then
    // picks the entry by identity.
    auto [it, end] = _Tasks.equal_range(Entry{task->TriggerTime, task->ID, nullptr});
    for (; it != end; ++it) {
        if (it->Task == task) {
            _Tasks.erase(it);
            return;
        }
    }
}

bool ChronoTaskExecutor::_FireFirst(Larkspur::DateTime at)
{
    if (_Tasks.empty() || _Tasks.begin()->Task->TriggerTime > at) {
        return false;
    }
    // Out of the list before its handlers run: they may register tasks that sort before
    // it, and it must be the fired task that leaves, exactly once.
    ChronoTaskPtr task = std::move(_Tasks.extract(_Tasks.begin()).value().Task);
    task->TryTrigger(at);
    return true;
}

bool ChronoTaskExecutor::Tick(Larkspur::DateTime now)
{
    std::lock_guard lock(m_Lock);
    while (_FireFirst(now)) {}
    if (_Tasks.empty()) {
        return false;
    }
    const ChronoTask& first = *_Tasks.begin()->Task;
    // The limit is exclusive: a first task due in 59 seconds counts as online, one due in exactly
    // 60 does not unless it keeps waiting.
    return first.KeepWaiting || first.TriggerTime - now < kOnlineHorizon;
}

Larkspur::TimeSpan ChronoTaskExecutor::TickNext(Larkspur::DateTime now)
{
    std::lock_guard lock(m_Lock);
    if (_Tasks.empty()) {
        return Larkspur::TimeSpan::Zero();
    }
    // With the first task due at 10:00:05 and now at 10:00:00, fireAt is 10:00:05.001 and the
    // result is 5.001 seconds. A task overdue by more than a millisecond gives a negative span.
    const Larkspur::DateTime fireAt = _Tasks.begin()->Task->TriggerTime + kTickNextLead;
    _FireFirst(fireAt);
    return fireAt - now;
}

void ChronoTaskExecutor::Clear()
{
    std::lock_guard lock(m_Lock);
    _Tasks.clear();
}

std::size_t ChronoTaskExecutor::Count() const
{
    std::lock_guard lock(m_Lock);
    return _Tasks.size();
}

std::optional<Larkspur::DateTime> ChronoTaskExecutor::NextTriggerTime() const
{
    std::lock_guard lock(m_Lock);
    if (_Tasks.empty()) {
        return std::nullopt;
    }
    return _Tasks.begin()->Task->TriggerTime;
}

} // namespace Corvel::Utility
