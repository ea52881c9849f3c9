#include "platform/audio/AudioClip.h"

#include <utility>

namespace Platform {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> interleaved)
    : m_Name(std::move(name)), m_SampleRate(sampleRate), m_Data(std::move(interleaved))
{
    m_Data.resize(m_Data.size() - m_Data.size() % kChannels);
}

double AudioClip::Length() const { return m_SampleRate > 0 ? static_cast<double>(Samples()) / m_SampleRate : 0.0; }

} // namespace Platform
