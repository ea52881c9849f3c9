/*
 * Splits a font file into tables held by tag and joins such tables into a file again. The
 * big-endian Read and Put helpers serve this code as well as the character map and name code of
 * the rune font. ReadSfnt copies each table out of the file, callers may replace tables, and
 * WriteSfnt then lays everything out afresh, so offsets and checksums never have to be kept up to
 * date in between.
 */
#include "font/Sfnt.h"

#include <stdexcept>

namespace AssetGen {

std::uint16_t ReadU16(const Bytes& data, std::size_t at)
{
    // Parsers lean on this check instead of testing lengths themselves. Adding to at, rather than
    // subtracting from the size, keeps it right for empty data.
    if (at + 2 > data.size()) {
        throw std::runtime_error("font data ends early");
    }
    return static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]);
}

std::uint32_t ReadU32(const Bytes& data, std::size_t at)
{
    return static_cast<std::uint32_t>(ReadU16(data, at)) << 16 | ReadU16(data, at + 2);
}

void PutU16(Bytes& data, std::uint16_t value)
{
    data.push_back(static_cast<std::uint8_t>(value >> 8));
    data.push_back(static_cast<std::uint8_t>(value));
}

void PutU32(Bytes& data, std::uint32_t value)
{
    PutU16(data, static_cast<std::uint16_t>(value >> 16));
    PutU16(data, static_cast<std::uint16_t>(value));
}

// Finds the largest power of two not above count, which must be at least 1. Ten table records of
// 16 bytes give 8 * 16 = 128, exponent 3 and (10 - 8) * 16 = 32.
void PutSearchFields(Bytes& data, std::uint16_t count, std::uint16_t unit)
{
    std::uint16_t power = 1;
    std::uint16_t log = 0;
    while (power * 2 <= count) {
        power = static_cast<std::uint16_t>(power * 2);
        ++log;
    }
    PutU16(data, static_cast<std::uint16_t>(power * unit));
    PutU16(data, log);
    PutU16(data, static_cast<std::uint16_t>((count - power) * unit));
}

namespace {

// Adds up big-endian 32-bit words, wrapping on overflow. Bytes beyond the length count as zero, so
// a table has the same sum before and after padding.
std::uint32_t Checksum(const Bytes& data, std::size_t begin, std::size_t length)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < length; i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            word = word << 8 | (i + k < length ? data[begin + i + k] : 0u);
        }
        sum += word;
    }
    return sum;
}

constexpr std::size_t kHeadAdjustment = 8; // offset of checkSumAdjustment in 'head'

} // namespace

Sfnt ReadSfnt(const Bytes& file)
{
    Sfnt font;
    font.Version = ReadU32(file, 0);
    if (font.Version != 0x00010000u && font.Version != 0x4F54544Fu) {
        throw std::runtime_error("not an OpenType or TrueType font");
    }
    const std::uint16_t count = ReadU16(file, 4);
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * static_cast<std::size_t>(i);
        std::string tag(file.begin() + static_cast<std::ptrdiff_t>(record),
                        file.begin() + static_cast<std::ptrdiff_t>(record + 4));
        const std::uint32_t offset = ReadU32(file, record + 8);
        const std::uint32_t length = ReadU32(file, record + 12);
        // Widened before the addition so that, with a 64-bit size_t, two large 32-bit values
        // cannot wrap and pass the test.
        if (static_cast<std::size_t>(offset) + length > file.size()) {
            throw std::runtime_error("font table " + tag + " lies outside the file");
        }
        font.Tables[tag] = Bytes(file.begin() + offset, file.begin() + offset + length);
    }
    if (!font.Tables.contains("head") || font.Tables["head"].size() < kHeadAdjustment + 4) {
        throw std::runtime_error("font without a head table");
    }
    return font;
}

Bytes WriteSfnt(const Sfnt& font)
{
    const auto head = font.Tables.find("head");
    if (head == font.Tables.end() || head->second.size() < kHeadAdjustment + 4) {
        throw std::runtime_error("font without a head table");
    }
    const auto count = static_cast<std::uint16_t>(font.Tables.size());
    Bytes file;
    PutU32(file, font.Version);
    PutU16(file, count);
    PutSearchFields(file, count, 16);
    std::size_t offset = 12 + 16 * static_cast<std::size_t>(count);
    std::size_t headOffset = 0;
    // Table data gathers here while the directory grows in file, because the directory comes first
    // but needs the offset of each table.
    Bytes body;
    for (const auto& [tag, data] : font.Tables) {
        Bytes table = data;
        if (tag == "head") {
            // The adjustment must be zero while the sums are taken, since it is itself computed
            // from the sum of the whole file.
            std::fill(table.begin() + kHeadAdjustment, table.begin() + kHeadAdjustment + 4, 0);
            headOffset = offset;
        }
        file.insert(file.end(), tag.begin(), tag.end());
        PutU32(file, Checksum(table, 0, table.size()));
        PutU32(file, static_cast<std::uint32_t>(offset));
        PutU32(file, static_cast<std::uint32_t>(table.size()));
        // Padding comes after the checksum and length are written, so the directory keeps the true
        // size: 5 bytes are recorded as 5 but occupy 8, and the next table starts on a multiple of
        // 4.
        table.resize((table.size() + 3) / 4 * 4, 0);
        body.insert(body.end(), table.begin(), table.end());
        offset += table.size();
    }
    file.insert(file.end(), body.begin(), body.end());
    // Chosen so that the finished file sums to the constant the format prescribes. It has to be
    // the last step, as any later change to a byte would spoil the total.
    const std::uint32_t adjustment = 0xB1B0AFBAu - Checksum(file, 0, file.size());
    for (std::size_t k = 0; k < 4; ++k) {
        file[headOffset + kHeadAdjustment + k] = static_cast<std::uint8_t>(adjustment >> (24 - 8 * k));
    }
    return file;
}

} // namespace AssetGen
