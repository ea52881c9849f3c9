/*
 * Shifts the object sideways each frame from the tilt sensor's x reading, relative to the position
 * stored in Awake.
 */
#include "effects/AccelerometerBackground.h"

#include "platform/scene/RectTransform.h"

namespace Ossel {

namespace {
const Platform::DesktopTiltSensor& DesktopTilt()
{
    static const Platform::DesktopTiltSensor sensor;
    return sensor;
}
} // namespace

// The pointer is kept, not owned, so the sensor must outlive its use here; null returns to the
// desktop tilt.
void AccelerometerBackground::SetTiltSensor(const Platform::ITiltSensor* sensor) { m_Sensor = sensor; }

void AccelerometerBackground::Awake()
{
    m_InitialPos = Transform().LocalPosition();
    // Computed once: changing MaxDrift after Awake has no effect.
    m_MaxXPos = m_InitialPos.x + MaxDrift;
    m_MaxXNeg = m_InitialPos.x - MaxDrift;
}

void AccelerometerBackground::Update()
{
    const Platform::ITiltSensor& sensor = m_Sensor != nullptr ? *m_Sensor : DesktopTilt();
    const float drift = sensor.Acceleration().x * DriftPerG;
    Platform::Vector3 position = Transform().LocalPosition();
    const float moved = position.x - drift;
    if (moved > m_MaxXNeg && moved < m_MaxXPos) {
        // Set from the start position, so drift doesn't add up over frames: 0.2 g gives start - 7.
        position.x = m_InitialPos.x - drift;
        Transform().SetLocalPosition(position);
    }
}

} // namespace Ossel
