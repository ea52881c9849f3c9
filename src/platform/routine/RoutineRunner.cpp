/*
 * Drives started coroutines through one record each in m_Records, kept in start order. A resumed
 * routine runs to its next suspension, where the wait type calls BeginWait to write the new
 * condition into the record, and Ready tests that condition in later passes. Finish destroys the
 * coroutine frame but leaves the record listed with ended set. Compact drops such records and runs
 * only while m_PassDepth is zero, because the loops over the list go by index.
 */
#include "platform/routine/RoutineRunner.h"

#include <algorithm>
#include <cassert>

#include "platform/scene/Component.h"

namespace Platform {

namespace {

// Wait deadlines are compared with a little slack so that, for example, 24
// frames of 1/60 s do finish a 0.4 s wait despite rounding in the sums. A
// frame time handed over as a float (0.02f) falls short by about 4.5e-10 s
// each frame: a microsecond keeps a 15 s wait at its 750 frames.
constexpr double kTimeSlack = 1e-6;

} // namespace

RoutineRunner::~RoutineRunner() { StopEverything(); }

RoutineHandle RoutineRunner::Start(Routine routine, Component* owner)
{
    auto record = StartRecord(std::move(routine), owner);
    return RoutineHandle(record);
}

std::shared_ptr<RoutineRecord> RoutineRunner::StartNested(Routine routine, RoutineRecord& parent)
{
    auto record = StartRecord(std::move(routine), parent.owner);
    if (record == nullptr || record->ended) {
        return nullptr;
    }
    return record;
}

std::shared_ptr<RoutineRecord> RoutineRunner::StartRecord(Routine routine, Component* owner)
{
    if (!routine.Valid()) {
        return nullptr;
    }
    auto record = std::make_shared<RoutineRecord>();
    record->runner = this;
    record->owner = owner;
    record->handle = routine.Release();
    record->handle.promise().record = record.get();
    if (owner != nullptr) {
        ++owner->m_RoutineCount;
    }
    ++m_Running;
    // Starts outside a pass clean up too, but only when ended records are many and the majority:
    // 70 ended of 120 compacts, 70 of 200 does not.
    if (m_PassDepth == 0 && m_Ended > 64 && m_Ended * 2 > m_Records.size()) {
        Compact();
    }
    m_Records.push_back(record);
    Resume(record);
    return record;
}

void RoutineRunner::BeginWait(RoutineRecord& record, RoutineWait kind, double seconds)
{
    record.wait = kind;
    // waitFrame holds frame and time waits until frameCount has grown; waitPass holds predicate
    // and end-of-frame waits until a later pass.
    record.waitFrame = m_Time->frameCount;
    record.waitPass = m_Pass;
    if (kind == RoutineWait::ScaledSeconds) {
        record.until = m_Time->time + seconds;
    } else if (kind == RoutineWait::UnscaledSeconds) {
        record.until = m_Time->unscaledTime + seconds;
    }
}

void RoutineRunner::Resume(const std::shared_ptr<RoutineRecord>& record)
{
    record->wait = RoutineWait::None;
    record->predicate = nullptr;
    record->awaited.reset();
    record->nested.reset();
    // While this is set, StopRecord only marks the record: destroying a coroutine that is
    // executing is undefined, so the destruction waits for the check below.
    record->resuming = true;
    record->handle.resume();
    record->resuming = false;
    if (record->handle.done() || record->stopped) {
        if (std::exception_ptr error = Finish(*record)) {
            std::rethrow_exception(error);
        }
    }
}

std::exception_ptr RoutineRunner::Finish(RoutineRecord& record)
{
    if (record.ended) {
        return nullptr;
    }
    record.ended = true;
    // Copied out first because the promise lives in the frame destroyed below.
    std::exception_ptr error = record.handle.promise().error;
    // The nested routine belongs to this one; end it first so that its frame,
    // which may refer to this one's locals, goes before them.
    if (auto nested = std::move(record.nested)) {
        StopRecord(*nested);
    }
    record.predicate = nullptr;
    record.handle.destroy();
    record.handle = {};
    if (record.owner != nullptr) {
        --record.owner->m_RoutineCount;
    }
    --m_Running;
    ++m_Ended;
    return error;
}

void RoutineRunner::StopRecord(RoutineRecord& record)
{
    if (record.ended || record.stopped) {
        return;
    }
    record.stopped = true;
    if (!record.resuming) {
        // A stopped routine's pending error is dropped with it: it did not fail, it was cancelled.
        static_cast<void>(Finish(record));
    }
}

void RoutineRunner::Stop(const RoutineHandle& handle)
{
    if (auto record = handle.Record().lock()) {
        StopRecord(*record);
    }
}

void RoutineRunner::StopAll(const Component* owner)
{
    if (owner == nullptr || owner->m_RoutineCount == 0) {
        return;
    }
    // Destroying a frame runs the destructors of its locals, which may start routines; the raised
    // depth keeps those starts from compacting the list under this index.
    ++m_PassDepth;
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        const auto record = m_Records[i];
        if (record->owner == owner) {
            StopRecord(*record);
        }
    }
    --m_PassDepth;
}

void RoutineRunner::StopEverything()
{
    ++m_PassDepth;
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        const auto record = m_Records[i];
        StopRecord(*record);
    }
    --m_PassDepth;
    if (m_PassDepth == 0) {
        Compact();
    }
}

bool RoutineRunner::Ready(const RoutineRecord& r, bool endOfFrame) const
{
    if (r.ended || r.stopped || r.resuming) {
        return false;
    }
    if (endOfFrame) {
        // A wait begun in frame pass 7 is ready in end pass 8; one begun in end pass 8 needs end
        // pass 10, since pass 9 is a frame pass.
        return r.wait == RoutineWait::EndOfFrame && r.waitPass < m_Pass;
    }
    switch (r.wait) {
    case RoutineWait::NextFrame:
        return r.waitFrame < m_Time->frameCount;
    case RoutineWait::ScaledSeconds:
        return r.waitFrame < m_Time->frameCount && m_Time->time + kTimeSlack >= r.until;
    case RoutineWait::UnscaledSeconds:
        return r.waitFrame < m_Time->frameCount && m_Time->unscaledTime + kTimeSlack >= r.until;
    case RoutineWait::Predicate:
        return r.waitPass < m_Pass && r.predicate && r.predicate();
    // This case has no frame or pass check. A nested routine is listed after its parent, so the
    // parent notices its end in the next frame pass.
    case RoutineWait::Routine: {
        const auto awaited = r.awaited.lock();
        return awaited == nullptr || awaited->ended || awaited->stopped;
    }
    case RoutineWait::EndOfFrame:
    case RoutineWait::None:
        return false;
    }
    return false;
}

void RoutineRunner::RunPass(bool endOfFrame)
{
    ++m_Pass;
    ++m_PassDepth;
    // Resume may throw a routine's error, so a destructor restores the depth; left raised, it
    // would block compaction from then on.
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{m_PassDepth};
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        // The pointer is copied because a resumed routine may start others and reallocate the
        // vector.
        const auto record = m_Records[i];
        if (Ready(*record, endOfFrame)) {
            Resume(record);
        }
    }
}

void RoutineRunner::RunFramePass()
{
    RunPass(false);
    if (m_PassDepth == 0) {
        Compact();
    }
}

void RoutineRunner::RunEndOfFramePass()
{
    RunPass(true);
    if (m_PassDepth == 0) {
        Compact();
    }
}

void RoutineRunner::Compact()
{
    std::erase_if(m_Records, [](const std::shared_ptr<RoutineRecord>& r) { return r->ended; });
    m_Ended = 0;
}

} // namespace Platform
