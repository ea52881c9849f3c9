#pragma once
// Bounds-checked little-endian reader over untrusted save-file bytes. Every read
// checks the remaining length first and throws `SaveFileError` naming the field
// instead of reading past the end; counts are checked against the bytes left, so a
// forged count can never cause a huge allocation.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Larkspur {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _Bytes(bytes) {}

    std::uint8_t ReadU8(std::string_view what);
    std::uint16_t ReadU16(std::string_view what);
    std::uint32_t ReadU32(std::string_view what);
    std::int32_t ReadI32(std::string_view what);
    std::int64_t ReadI64(std::string_view what);
    // A byte that must be 0 or 1.
    bool ReadBool(std::string_view what);
    // A length-prefixed string that must be valid UTF-8.
    std::string ReadString(std::string_view what);
    // An element count; refused when even `minElementSize` bytes per element
    // cannot fit in what is left.
    std::size_t ReadCount(std::string_view what, std::size_t minElementSize);

    // Bytes not read yet.
    std::size_t Remaining() const { return _Bytes.size() - _Pos; }

private:
    std::span<const std::uint8_t> Take(std::size_t n, std::string_view what);
    std::uint64_t ReadLittle(int width, std::string_view what);

    std::span<const std::uint8_t> _Bytes;
    std::size_t _Pos = 0;
};

} // namespace Larkspur
