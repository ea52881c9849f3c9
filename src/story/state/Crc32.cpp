/*
 * Computes the reflected CRC-32 of a byte span, one lookup per byte in a table built at compile
 * time.
 */
#include "story/state/Crc32.h"

#include <array>

namespace Larkspur {

namespace {
constexpr std::array<std::uint32_t, 256> MakeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Bits leave at the low end, hence the bit-reversed polynomial: entry 128 shifts down to
        // 1, then becomes 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1U) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kTable = MakeTable();
} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes)
{
    std::uint32_t c = 0xFFFFFFFFU;
    for (std::uint8_t b : bytes) c = kTable[(c ^ b) & 0xFFU] ^ (c >> 8);
    // Undoes the initial inversion, so empty input gives 0.
    return c ^ 0xFFFFFFFFU;
}

} // namespace Larkspur
