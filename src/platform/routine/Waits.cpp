/*
 * Turns each co_await into fields of the awaiting routine's record, which RoutineRunner reads in
 * its passes. The suspending functions find the record through the promise, call BeginWait and
 * then add what that wait needs, such as a predicate or an awaited record.
 */
#include "platform/routine/Waits.h"

#include <cassert>
#include <cmath>

#include "platform/routine/RoutineRunner.h"

namespace Platform {

namespace {

RoutineRecord& RecordOf(Routine::Handle h)
{
    RoutineRecord* record = h.promise().record;
    assert(record != nullptr && "a routine waits only after a runner started it");
    return *record;
}

// Negative, NaN and infinite durations become 0, which still waits for the next frame because
// Ready requires a later frameCount.
double NonNegative(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

} // namespace

void NextFrame::await_suspend(Routine::Handle h) const
{
    RoutineRecord& r = RecordOf(h);
    r.runner->BeginWait(r, RoutineWait::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle h) const
{
    RoutineRecord& r = RecordOf(h);
    r.runner->BeginWait(r, RoutineWait::EndOfFrame);
}

void WaitSeconds::await_suspend(Routine::Handle h) const
{
    RoutineRecord& r = RecordOf(h);
    r.runner->BeginWait(r, RoutineWait::ScaledSeconds, NonNegative(seconds));
}

void WaitSecondsUnscaled::await_suspend(Routine::Handle h) const
{
    RoutineRecord& r = RecordOf(h);
    r.runner->BeginWait(r, RoutineWait::UnscaledSeconds, NonNegative(seconds));
}

void WaitUntil::await_suspend(Routine::Handle h)
{
    RoutineRecord& r = RecordOf(h);
    r.runner->BeginWait(r, RoutineWait::Predicate);
    r.predicate = std::move(condition);
}

void WaitWhile::await_suspend(Routine::Handle h)
{
    RoutineRecord& r = RecordOf(h);
    r.runner->BeginWait(r, RoutineWait::Predicate);
    // Negated because Ready resumes a routine when the stored predicate returns true.
    r.predicate = [c = std::move(condition)] { return !c(); };
}

bool RoutineHandle::IsRunning() const
{
    const auto r = m_Record.lock();
    return r != nullptr && !r->ended && !r->stopped;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept
{
    const auto r = record.lock();
    return r == nullptr || r->ended || r->stopped;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) const
{
    RoutineRecord& r = RecordOf(h);
    r.runner->BeginWait(r, RoutineWait::Routine);
    r.awaited = record;
}

bool Routine::NestedAwaiter::await_suspend(Routine::Handle h)
{
    RoutineRecord& parent = RecordOf(h);
    auto child = parent.runner->StartNested(std::move(routine), parent);
    // The child ended during its first run, so returning false lets the parent go on without
    // suspending.
    if (child == nullptr) {
        return false;
    }
    parent.runner->BeginWait(parent, RoutineWait::Routine);
    parent.awaited = child;
    // This strong reference marks the child as owned, so Finish stops it with the parent. It is
    // moved last because awaited is set from the same pointer.
    parent.nested = std::move(child);
    return true;
}

} // namespace Platform
