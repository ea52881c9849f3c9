/*
 * Writes stereo buffers to disk through libsndfile, as Ogg Vorbis or 16-bit WAV. Both formats
 * share one writer that interleaves the channels and feeds them in chunks. An Ogg file is then
 * read back whole, its pages are given a fixed serial number and new checksums, and it is written
 * over itself.
 */
#include "audio/AudioFile.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace AssetGen {

namespace {

// Samples beyond full scale are clipped to -1..1 here. Right must be at least as long as Left,
// whose length sets the frame count.
std::vector<float> Interleave(const StereoBuffer& buffer)
{
    std::vector<float> out(buffer.Frames() * 2);
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        out[2 * i] = std::clamp(buffer.Left[i], -1.0f, 1.0f);
        out[2 * i + 1] = std::clamp(buffer.Right[i], -1.0f, 1.0f);
    }
    return out;
}

void WriteWithSndfile(const std::string& path, const StereoBuffer& buffer, int format, double quality)
{
    SF_INFO info{};
    info.samplerate = buffer.SampleRate;
    info.channels = 2;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        throw std::runtime_error("cannot open " + path + " for writing: " + sf_strerror(nullptr));
    }
    // A negative quality means the format has none, as with WAV.
    if (quality >= 0.0) {
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    }
    std::vector<float> samples = Interleave(buffer);
    // The Vorbis encoder takes its analysis buffer from the stack, sized by the
    // frames of one call: whole tracks in one write overflow it.
    constexpr sf_count_t kChunk = 4096;
    const auto frames = static_cast<sf_count_t>(buffer.Frames());
    sf_count_t written = 0;
    while (written < frames) {
        sf_count_t n = std::min(kChunk, frames - written);
        // The count is in frames, while the pointer moves by two floats per frame.
        sf_count_t done = sf_writef_float(file, samples.data() + 2 * written, n);
        written += done;
        if (done != n) {
            break;
        }
    }
    // The message has to be fetched before the close, which ends the handle.
    std::string error = sf_strerror(file);
    sf_close(file);
    if (written != static_cast<sf_count_t>(buffer.Frames())) {
        throw std::runtime_error("short write to " + path + ": " + error);
    }
}

// The checksum takes the highest bit first, so each byte starts in the top eight bits and is
// shifted left.
std::array<uint32_t, 256> OggCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t r = i << 24;
        for (int k = 0; k < 8; ++k) {
            r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : (r << 1);
        }
        table[i] = r;
    }
    return table;
}

} // namespace

// Walks the pages from one header to the next; the stream must consist of pages without gaps. The
// sizes of a page's segments follow its 27-byte header and give its length: two segments of 255
// and 10 bytes make 27 + 2 + 265 = 294. An empty stream passes unchanged.
void FixOggSerial(std::vector<unsigned char>& bytes, uint32_t serial)
{
    static const std::array<uint32_t, 256> table = OggCrcTable();
    size_t pos = 0;
    while (pos < bytes.size()) {
        if (bytes.size() - pos < 27 || bytes[pos] != 'O' || bytes[pos + 1] != 'g' || bytes[pos + 2] != 'g' ||
            bytes[pos + 3] != 'S') {
            throw std::runtime_error("not an Ogg page at byte " + std::to_string(pos));
        }
        size_t segments = bytes[pos + 26];
        if (bytes.size() - pos < 27 + segments) {
            throw std::runtime_error("truncated Ogg page header");
        }
        size_t body = 0;
        for (size_t s = 0; s < segments; ++s) {
            body += bytes[pos + 27 + s];
        }
        size_t length = 27 + segments + body;
        if (bytes.size() - pos < length) {
            throw std::runtime_error("truncated Ogg page body");
        }
        for (int b = 0; b < 4; ++b) {
            bytes[pos + 14 + b] = static_cast<unsigned char>(serial >> (8 * b));
            // The checksum covers its own field as zeros, so the old value must be cleared before
            // the sum is taken.
            bytes[pos + 22 + b] = 0;
        }
        uint32_t crc = 0;
        for (size_t i = 0; i < length; ++i) {
            crc = (crc << 8) ^ table[((crc >> 24) & 0xFF) ^ bytes[pos + i]];
        }
        for (int b = 0; b < 4; ++b) {
            bytes[pos + 22 + b] = static_cast<unsigned char>(crc >> (8 * b));
        }
        pos += length;
    }
}

void WriteOggVorbis(const std::string& path, const StereoBuffer& buffer, double quality)
{
    WriteWithSndfile(path, buffer, SF_FORMAT_OGG | SF_FORMAT_VORBIS, quality);
    // The writer has closed the file by now, so the bytes read are complete.
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        throw std::runtime_error("cannot read back " + path);
    }
    in.close();
    FixOggSerial(bytes, 0x05535E1u);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot rewrite " + path);
    }
}

void WriteWav(const std::string& path, const StereoBuffer& buffer)
{
    WriteWithSndfile(path, buffer, SF_FORMAT_WAV | SF_FORMAT_PCM_16, -1.0);
}

} // namespace AssetGen
