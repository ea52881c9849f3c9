#pragma once

#include "story/time/DateTime.h"
#include "story/time/TimeSpan.h"
#include "story/utility/ChronoTask.h"

#include <cstddef>
#include <memory_resource>
#include <mutex>
#include <optional>
#include <set>

namespace Corvel::Utility {

// The scheduler: every registered task ordered by (due time, ID), fired in that order when
// the game clock advances. It also tells whether the companions are online (something
// happens within a minute) and can jump the clock to the next task.
//
// Every operation holds a re-entrant lock, handler calls included, so a handler may
// register and unregister tasks. Registration and unregistration are O(log n); firing the
// first task is O(1) amortised. A task is taken out of the list right before its handlers
// run, so it is removed by identity and never fires twice for one registration; tasks that
// handlers register due at or before the tick's time fire in the same tick, in order.
class ChronoTaskExecutor {
public:
    // The process-wide scheduler that ChronoTask::Register uses.
    static ChronoTaskExecutor& Instance();

    // While one lives, Instance() on its thread (and so every ChronoTask::Register and
    // Unregister) is the given scheduler: a probe can rebuild a throwaway story state
    // beside the running one without touching its tasks. Scopes nest.
    class Redirect {
    public:
        explicit Redirect(ChronoTaskExecutor& executor);
        ~Redirect();
        Redirect(const Redirect&) = delete;
        Redirect& operator=(const Redirect&) = delete;

    private:
        ChronoTaskExecutor* m_Previous;
    };

    // An independent scheduler (tests, tools).
    ChronoTaskExecutor() = default;
    ChronoTaskExecutor(const ChronoTaskExecutor&) = delete;
    ChronoTaskExecutor& operator=(const ChronoTaskExecutor&) = delete;

    // Inserts the task at its place; the same task registered twice sits twice, the second
    // right after the first. A null task is ignored.
    void Register(const ChronoTaskPtr& task);
    // Removes one entry of this task (found by its current due time and ID); an unknown
    // task is ignored.
    void Unregister(const ChronoTaskPtr& task);

    // Fires every task due at or before `now`, in order, and returns the online flag:
    // false with no task left, else true when the first task keeps waiting or is due less
    // than one minute after `now`.
    bool Tick(Larkspur::DateTime now);

    // Fires the first task ahead of time, at its due time plus one millisecond, and
    // returns how far the caller should move its clock (that time minus `now`); zero and
    // nothing fired when no task is registered.
    Larkspur::TimeSpan TickNext(Larkspur::DateTime now);

    // Removes every task.
    void Clear();

    // The number of registered entries.
    std::size_t Count() const;
    // The first task's due time, or nothing when no task is registered.
    std::optional<Larkspur::DateTime> NextTriggerTime() const;

private:
    struct Entry {
        Larkspur::DateTime TriggerTime;
        std::int32_t ID;
        ChronoTaskPtr Task;
    };
    struct EntryOrder {
        using is_transparent = void;
        bool operator()(const Entry& a, const Entry& b) const
        {
            return a.TriggerTime != b.TriggerTime ? a.TriggerTime < b.TriggerTime : a.ID < b.ID;
        }
    };

    // Takes the first entry out of the list and fires it at `at`; false when the list is
    // empty or the first task is not due at `at`.
    bool _FireFirst(Larkspur::DateTime at);

    mutable std::recursive_mutex m_Lock;
    // Entries come and go all the time; a pool keeps their nodes off the general heap.
    std::pmr::unsynchronized_pool_resource m_EntryPool;
    std::pmr::multiset<Entry, EntryOrder> _Tasks{&m_EntryPool};
};

} // namespace Corvel::Utility
