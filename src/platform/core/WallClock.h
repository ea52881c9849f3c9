#pragma once

// The wall clock (calendar time, as shown on the phone), injectable so that
// tests and the headless player can move it by hand. Logic never reads the
// system clock itself; it asks an IWallClock it was given.

#include <chrono>

namespace Platform {

using WallTime = std::chrono::system_clock::time_point;

class IWallClock {
public:
    virtual ~IWallClock() = default;
    // The current wall-clock time.
    virtual WallTime Now() const = 0;
};

// The real system clock.
class SystemWallClock final : public IWallClock {
public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
};

// A wall clock that only moves when told to (tests, scripted headless play).
class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(WallTime start = WallTime{}) : m_Now(start) {}
    WallTime Now() const override { return m_Now; }
    // Sets the time; moving backwards is allowed (a user changing the phone's clock).
    void Set(WallTime now) { m_Now = now; }
    // Moves the time forward by `delta`.
    template <class Rep, class Period> void Advance(std::chrono::duration<Rep, Period> delta)
    {
        m_Now += std::chrono::duration_cast<std::chrono::system_clock::duration>(delta);
    }

private:
    WallTime m_Now;
};

} // namespace Platform
