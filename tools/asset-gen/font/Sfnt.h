#pragma once

// An OpenType / TrueType font file as its tables: read, replace a table, write back
// with the table directory, padding and checksums the format requires.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace AssetGen {

using Bytes = std::vector<std::uint8_t>;

struct Sfnt {
    std::uint32_t Version = 0;           // 0x00010000 (TrueType outlines) or 'OTTO' (CFF)
    std::map<std::string, Bytes> Tables; // by four-character tag; std::map keeps the tags sorted
};

// Throws std::runtime_error for a file that is not a well-formed font.
Sfnt ReadSfnt(const Bytes& file);

// Recomputes every table checksum and the head table's checkSumAdjustment.
Bytes WriteSfnt(const Sfnt& font);

// The searchRange, entrySelector and rangeShift fields that both the table directory
// and a format 4 character map carry for `count` entries of `unit` bytes.
void PutSearchFields(Bytes& data, std::uint16_t count, std::uint16_t unit);

std::uint16_t ReadU16(const Bytes& data, std::size_t at);
std::uint32_t ReadU32(const Bytes& data, std::size_t at);
void PutU16(Bytes& data, std::uint16_t value);
void PutU32(Bytes& data, std::uint32_t value);

} // namespace AssetGen
