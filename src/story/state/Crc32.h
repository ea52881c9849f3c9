#pragma once
// CRC-32 (IEEE 802.3, reflected, polynomial 0xEDB88320) used as the checksum of
// the save files, so a torn or bit-flipped file is refused instead of replayed.

#include <cstdint>
#include <span>

namespace Larkspur {

// Checksum of `bytes`, the same value zlib's crc32 gives.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

} // namespace Larkspur
