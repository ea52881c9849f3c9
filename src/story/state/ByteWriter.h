#pragma once
// Little-endian writer of the save files' primitive values: fixed-width integers,
// booleans as one byte and strings as a 32-bit byte length followed by UTF-8 bytes.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Larkspur {

class ByteWriter {
public:
    void WriteU8(std::uint8_t value) { _Bytes.push_back(value); }
    void WriteU16(std::uint16_t value) { WriteLittle(value, 2); }
    void WriteU32(std::uint32_t value) { WriteLittle(value, 4); }
    void WriteI32(std::int32_t value) { WriteLittle(static_cast<std::uint32_t>(value), 4); }
    void WriteI64(std::int64_t value) { WriteLittle(static_cast<std::uint64_t>(value), 8); }
    void WriteBool(bool value) { WriteU8(value ? 1 : 0); }
    // Writes the byte length (32 bits) and the bytes of `text`.
    void WriteString(std::string_view text);
    // Writes a count of elements; throws std::length_error beyond 32 bits.
    void WriteCount(std::size_t count);
    void WriteBytes(std::span<const std::uint8_t> bytes) { _Bytes.insert(_Bytes.end(), bytes.begin(), bytes.end()); }

    // Everything written so far.
    const std::vector<std::uint8_t>& Bytes() const { return _Bytes; }
    // Hands the buffer over; the writer is empty afterwards.
    std::vector<std::uint8_t> Take() { return std::move(_Bytes); }

private:
    void WriteLittle(std::uint64_t value, int width)
    {
        for (int i = 0; i < width; ++i) _Bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    std::vector<std::uint8_t> _Bytes;
};

} // namespace Larkspur
