#pragma once

#include <sndfile.h>

#include <cstddef>
#include <span>
#include <string>

namespace Platform {

// A libsndfile reader over a sound file held in memory (any format
// libsndfile reads). The bytes are not copied and must outlive the reader.
class SoundFileReader {
public:
    explicit SoundFileReader(std::span<const std::byte> data);
    ~SoundFileReader();

    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    // Null when the bytes are not a sound file libsndfile can open; Error() says why.
    SNDFILE* File() const { return m_File; }
    const SF_INFO& Info() const { return m_Info; }
    const std::string& Error() const { return m_Error; }

private:
    static sf_count_t Length(void* user);
    static sf_count_t Seek(sf_count_t offset, int whence, void* user);
    static sf_count_t Read(void* ptr, sf_count_t count, void* user);
    static sf_count_t Write(const void* ptr, sf_count_t count, void* user);
    static sf_count_t Tell(void* user);

    struct Memory {
        std::span<const std::byte> Data;
        sf_count_t Offset = 0;
    };

    Memory m_Memory;
    SF_INFO m_Info{};
    SNDFILE* m_File = nullptr;
    std::string m_Error;
};

} // namespace Platform
