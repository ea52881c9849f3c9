#pragma once

// AccelerometerBackground: lets a background image drift sideways with the
// phone's tilt, at most MaxDrift canvas units from where it started. A tilt
// to the right moves the image left. The desktop's tilt reads flat, so there
// the image rests at its place.

#include "platform/core/Vector3.h"
#include "platform/device/Haptics.h"
#include "platform/scene/Component.h"

namespace Ossel {

class AccelerometerBackground : public Platform::Component {
public:
    // Canvas units moved per g of sideways acceleration.
    static constexpr float DriftPerG = 35.0f;

    float MaxDrift = 20.0f;

    // The sensor read every frame (default: the desktop's flat tilt).
    void SetTiltSensor(const Platform::ITiltSensor* sensor);
    Platform::Vector3 InitialPosition() const { return m_InitialPos; }

protected:
    void Awake() override;
    void Update() override;

private:
    const Platform::ITiltSensor* m_Sensor = nullptr;
    Platform::Vector3 m_InitialPos{};
    float m_MaxXPos = 0.0f;
    float m_MaxXNeg = 0.0f;
};

} // namespace Ossel
