#pragma once

#include <string>
#include <vector>

namespace AssetGen {

// Interleaved stereo float samples at a fixed rate: what the synthesiser makes
// and the writers take.
struct StereoBuffer {
    int SampleRate = 44100;
    std::vector<float> Left;
    std::vector<float> Right;

    // Number of sample frames.
    size_t Frames() const { return Left.size(); }
    // Grows or shrinks both channels to n frames (new frames are silent).
    void Resize(size_t n)
    {
        Left.resize(n, 0.0f);
        Right.resize(n, 0.0f);
    }
};

// Writes the buffer as Ogg Vorbis at the given quality (0..1). libsndfile picks a
// random Ogg stream serial number; the file is rewritten with a fixed serial so
// that regeneration is byte-identical. Throws std::runtime_error on I/O errors.
void WriteOggVorbis(const std::string& path, const StereoBuffer& buffer, double quality);

// Writes the buffer as a 16-bit PCM WAV file. Throws std::runtime_error on I/O errors.
void WriteWav(const std::string& path, const StereoBuffer& buffer);

// Rewrites every Ogg page of the byte stream with the given serial number and a
// recomputed page checksum. Throws std::runtime_error when the bytes are not Ogg pages.
void FixOggSerial(std::vector<unsigned char>& bytes, uint32_t serial);

} // namespace AssetGen
