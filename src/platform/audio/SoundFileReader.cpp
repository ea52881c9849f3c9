/*
 * Lets libsndfile read a sound from a byte span through its virtual I/O callbacks, which share a
 * Memory holding the span and the current offset. libsndfile keeps the address of m_Memory as user
 * data, so the reader must stay where it was built while the file is open.
 */
#include "platform/audio/SoundFileReader.h"

#include <algorithm>
#include <cstring>

namespace Platform {

SoundFileReader::SoundFileReader(std::span<const std::byte> data) : m_Memory{data, 0}
{
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    m_File = sf_open_virtual(&io, SFM_READ, &m_Info, &m_Memory);
    // There is no handle after a failed open, so the reason is asked for with a null one.
    if (m_File == nullptr) m_Error = sf_strerror(nullptr);
}

SoundFileReader::~SoundFileReader()
{
    if (m_File != nullptr) sf_close(m_File);
}

sf_count_t SoundFileReader::Length(void* user)
{
    return static_cast<sf_count_t>(static_cast<Memory*>(user)->Data.size());
}

sf_count_t SoundFileReader::Seek(sf_count_t offset, int whence, void* user)
{
    auto* file = static_cast<Memory*>(user);
    const auto size = static_cast<sf_count_t>(file->Data.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = file->Offset;
    else if (whence == SEEK_END)
        base = size;
    const sf_count_t target = base + offset;
    // The end itself is a valid target; anything outside fails and leaves the offset as it was.
    if (target < 0 || target > size) return -1;
    file->Offset = target;
    return file->Offset;
}

sf_count_t SoundFileReader::Read(void* ptr, sf_count_t count, void* user)
{
    auto* file = static_cast<Memory*>(user);
    const auto size = static_cast<sf_count_t>(file->Data.size());
    // With 10 bytes and the offset at 8, a request for 4 gives 2, and the next gives 0. Seek keeps
    // the offset within the data, so the upper bound is not negative.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - file->Offset);
    if (n > 0) std::memcpy(ptr, file->Data.data() + file->Offset, static_cast<std::size_t>(n));
    file->Offset += n;
    return n;
}

sf_count_t SoundFileReader::Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t SoundFileReader::Tell(void* user) { return static_cast<Memory*>(user)->Offset; }

} // namespace Platform
