#include "runtime/core/Routine.h"

namespace Ossel {

bool Routine::Step(float dt)
{
    if (Done()) {
        return true;
    }
    auto& promise = m_Handle.promise();
    if (promise.Started) {
        if (promise.WaitLeft > 0.0) {
            promise.WaitLeft -= dt;
            // Frame times given as floats fall a hair short of round waits
            // (50 x 0.02f s); a micro-second of slack keeps "1 s" at 50 frames.
            if (promise.WaitLeft > 1e-6) {
                return false;
            }
        }
    }
    promise.Started = true;
    m_Handle.resume();
    if (promise.Error) {
        auto error = std::exchange(promise.Error, nullptr);
        std::rethrow_exception(error);
    }
    return m_Handle.done();
}

} // namespace Ossel
