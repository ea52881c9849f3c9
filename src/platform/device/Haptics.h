#pragma once

// Device vibration and tilt. Desktops have neither: the desktop vibrator does
// nothing and the desktop tilt reads "flat" (gravity straight down the
// screen). The test doubles record vibrations and report a tilt set by hand.

#include "platform/core/Vector3.h"

namespace Platform {

class IVibrator {
public:
    virtual ~IVibrator() = default;
    // A short vibration.
    virtual void Vibrate() = 0;
};

class ITiltSensor {
public:
    virtual ~ITiltSensor() = default;
    // The acceleration in units of g, device coordinates (x right, y up, z out of the screen).
    virtual Vector3 Acceleration() const = 0;
};

class DesktopVibrator final : public IVibrator {
public:
    void Vibrate() override {}
};

class DesktopTiltSensor final : public ITiltSensor {
public:
    Vector3 Acceleration() const override { return {0.0F, 0.0F, -1.0F}; }
};

class RecordingVibrator final : public IVibrator {
public:
    void Vibrate() override { ++m_Count; }
    int Count() const { return m_Count; }

private:
    int m_Count = 0;
};

class SettableTiltSensor final : public ITiltSensor {
public:
    Vector3 Acceleration() const override { return m_Acceleration; }
    void Set(Vector3 acceleration) { m_Acceleration = acceleration; }

private:
    Vector3 m_Acceleration{0.0F, 0.0F, -1.0F};
};

} // namespace Platform
