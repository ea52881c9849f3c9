/*
 * Turns a view of bytes into checked values, moving one cursor forward through it. Integer reads
 * go through ReadLittle, which gets its bytes from Take, the one place that advances the cursor;
 * booleans, counts and strings add their own checks on top. Fields must be requested in the order
 * they were written, because nothing in the bytes marks where a field starts.
 */
#include "story/state/ByteReader.h"

#include "story/state/SaveFileError.h"

namespace Larkspur {

namespace {
// Decodes each multi-byte sequence to its code point and then range-checks it, since well-placed
// marker bits alone don't make valid UTF-8. E2 82 AC builds up 0x2, 0x82, then 0x20AC, which
// passes.
bool IsValidUtf8(std::span<const std::uint8_t> s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const std::uint8_t b = s[i];
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
            cp = b & 0x1FU;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            cp = b & 0x0FU;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            cp = b & 0x07U;
        } else {
            return false;
        }
        if (s.size() - i < len) return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i + k] & 0x3FU);
        }
        // Rejects overlong forms, surrogates and values past the Unicode limit: C0 80 decodes to
        // 0, below the two-byte minimum of 0x80.
        const std::uint32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}
} // namespace

std::span<const std::uint8_t> ByteReader::Take(std::size_t n, std::string_view what)
{
    // Checked before the cursor moves, so _Pos never passes the end and Remaining cannot wrap.
    if (Remaining() < n) throw SaveFileError("Save file is truncated in " + std::string(what) + ".");
    auto part = _Bytes.subspan(_Pos, n);
    _Pos += n;
    return part;
}

std::uint64_t ByteReader::ReadLittle(int width, std::string_view what)
{
    auto part = Take(static_cast<std::size_t>(width), what);
    std::uint64_t value = 0;
    // Byte i lands at bit 8 * i, so 34 12 gives 0x1234 on any host.
    for (int i = 0; i < width; ++i) value |= static_cast<std::uint64_t>(part[static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

std::uint8_t ByteReader::ReadU8(std::string_view what) { return static_cast<std::uint8_t>(ReadLittle(1, what)); }
std::uint16_t ByteReader::ReadU16(std::string_view what) { return static_cast<std::uint16_t>(ReadLittle(2, what)); }
std::uint32_t ByteReader::ReadU32(std::string_view what) { return static_cast<std::uint32_t>(ReadLittle(4, what)); }
std::int32_t ByteReader::ReadI32(std::string_view what) { return static_cast<std::int32_t>(ReadU32(what)); }
std::int64_t ByteReader::ReadI64(std::string_view what) { return static_cast<std::int64_t>(ReadLittle(8, what)); }

bool ByteReader::ReadBool(std::string_view what)
{
    const std::uint8_t b = ReadU8(what);
    if (b > 1) throw SaveFileError("Save file has an invalid flag in " + std::string(what) + ".");
    return b == 1;
}

std::size_t ByteReader::ReadCount(std::string_view what, std::size_t minElementSize)
{
    const std::size_t count = ReadU32(what);
    // Dividing avoids the overflow a multiplication could hit. With 14 bytes left and a minimum of
    // 5, 14 / 5 allows 2 elements, so a count of 3 is refused.
    if (minElementSize > 0 && count > Remaining() / minElementSize)
        throw SaveFileError("Save file declares more " + std::string(what) + " than it holds.");
    return count;
}

std::string ByteReader::ReadString(std::string_view what)
{
    const std::size_t length = ReadCount(what, 1);
    auto part = Take(length, what);
    if (!IsValidUtf8(part)) throw SaveFileError("Save file has invalid text in " + std::string(what) + ".");
    return std::string(part.begin(), part.end());
}

} // namespace Larkspur
