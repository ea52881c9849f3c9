/*
 * Builds a clip either around decoded samples or around a compressed file, and derives its length
 * from frames and rate.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

#include "platform/audio/Resampler.h"

namespace Platform {

// m_Frames is declared before m_Data, so the size is read before the move; 5 floats give 2 frames.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> interleaved)
    : m_Name(std::move(name)), m_SampleRate(sampleRate), m_Frames(interleaved.size() / kChannels),
      m_Data(std::move(interleaved))
{
    m_Data.resize(m_Frames * kChannels);
}

AudioClip::AudioClip(std::string name, int sampleRate, Encoding encoding, std::size_t frames)
    : m_Name(std::move(name)), m_SampleRate(sampleRate), m_Frames(frames),
      m_Encoding(std::make_unique<const Encoding>(std::move(encoding)))
{
}

double AudioClip::Length() const { return m_SampleRate > 0 ? static_cast<double>(Samples()) / m_SampleRate : 0.0; }

} // namespace Platform
