/*
 * Derives a rune face from a font by editing two of its tables and copying the outlines untouched.
 * MakeRuneFont splits the file into tables, reads the character map into a sorted CharMap, points
 * each Latin letter at the glyph of its rune, then writes a new map and new names before the file
 * is reassembled. Reading accepts a format 12 or format 4 subtable; writing produces both, each
 * built from the runs that Runs finds. Malformed input surfaces as std::runtime_error, much of it
 * from the bounds checks in ReadU16 and ReadU32.
 */
#include "font/RuneFont.h"

#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace AssetGen {

namespace {

using CharMap = std::map<char32_t, std::uint16_t>;

// Elder Futhark, letter for letter; c, k and q share one rune, as do v and w.
constexpr std::array<char32_t, 26> kRunes = {
    U'\u16A8', U'\u16D2', U'\u16B2', U'\u16DE', U'\u16D6', U'\u16A0', U'\u16B7', U'\u16BA', U'\u16C1',
    U'\u16C3', U'\u16B2', U'\u16DA', U'\u16D7', U'\u16BE', U'\u16DF', U'\u16C8', U'\u16B2', U'\u16B1',
    U'\u16CA', U'\u16CF', U'\u16A2', U'\u16B9', U'\u16B9', U'\u16EA', U'\u16C7', U'\u16C9'};

// Expands every segment into single entries of out. The subtable holds four parallel arrays of
// 16-bit values, with two unused bytes after the first: for 3 segments the ends start at byte 14,
// the starts at 22, the deltas at 28 and the range offsets at 34.
void ReadFormat4(const Bytes& cmap, std::size_t at, CharMap& out)
{
    const std::size_t segments = ReadU16(cmap, at + 6) / 2;
    const std::size_t ends = at + 14;
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t ranges = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments; ++s) {
        const std::uint16_t start = ReadU16(cmap, starts + 2 * s);
        const std::uint16_t end = ReadU16(cmap, ends + 2 * s);
        const std::uint16_t delta = ReadU16(cmap, deltas + 2 * s);
        const std::uint16_t range = ReadU16(cmap, ranges + 2 * s);
        // The counter is 32 bits wide so that an end of 0xFFFF cannot wrap it, and U+FFFF is left
        // out because it only closes the table.
        for (std::uint32_t c = start; c <= end && c != 0xFFFF; ++c) {
            std::uint16_t glyph = 0;
            if (range == 0) {
                // The sum is meant to wrap at 16 bits: start 0x41 with delta 0xFFC3 gives 0x10004,
                // which is glyph 4.
                glyph = static_cast<std::uint16_t>(c + delta);
            } else {
                // A range offset counts from the position of its own entry in the array, hence the
                // ranges + 2 * s in the address.
                glyph = ReadU16(cmap, ranges + 2 * s + range + 2 * (c - start));
                glyph = glyph == 0 ? 0 : static_cast<std::uint16_t>(glyph + delta);
            }
            // Glyph 0 stands for a missing character, so such characters stay out of the map and a
            // later lookup fails instead of finding an empty glyph.
            if (glyph != 0) {
                out[c] = glyph;
            }
        }
    }
}

// Groups of 12 bytes follow a 16-byte header, each giving a first character, a last one and the
// glyph of the first. Glyph ids are narrowed to the 16 bits that CharMap stores.
void ReadFormat12(const Bytes& cmap, std::size_t at, CharMap& out)
{
    const std::uint32_t groups = ReadU32(cmap, at + 12);
    for (std::uint32_t g = 0; g < groups; ++g) {
        const std::size_t group = at + 16 + 12 * static_cast<std::size_t>(g);
        const std::uint32_t first = ReadU32(cmap, group);
        const std::uint32_t last = ReadU32(cmap, group + 4);
        const std::uint32_t glyph = ReadU32(cmap, group + 8);
        // Refuses reversed groups and groups wider than the Unicode range, which would otherwise
        // fill the map with a huge number of entries.
        if (last < first || last - first > 0x10FFFF) {
            throw std::runtime_error("malformed character map group");
        }
        for (std::uint32_t c = first; c <= last; ++c) {
            out[c] = static_cast<std::uint16_t>(glyph + (c - first));
        }
    }
}

// The font's Unicode character map: the full-repertoire subtable if there is one,
// else the BMP one.
CharMap ReadCharMap(const Bytes& cmap)
{
    const std::uint16_t count = ReadU16(cmap, 2);
    // Zero can mean "not found" because offset 0 is the header of the table itself. If several
    // subtables qualify, the last one of each kind wins.
    std::size_t bmp = 0;
    std::size_t full = 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::size_t record = 4 + 8 * static_cast<std::size_t>(i);
        const std::uint16_t platform = ReadU16(cmap, record);
        const std::uint16_t encoding = ReadU16(cmap, record + 2);
        const std::uint32_t offset = ReadU32(cmap, record + 4);
        // The format is read for every record, so an offset beyond the table throws even if the
        // record would not be used.
        const std::uint16_t format = ReadU16(cmap, offset);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (unicode && format == 12) {
            full = offset;
        } else if (unicode && format == 4) {
            bmp = offset;
        }
    }
    CharMap map;
    if (full != 0) {
        ReadFormat12(cmap, full, map);
    } else if (bmp != 0) {
        ReadFormat4(cmap, bmp, map);
    } else {
        throw std::runtime_error("font without a Unicode character map");
    }
    return map;
}

// A run of consecutive characters mapped to consecutive glyphs.
struct Run {
    std::uint32_t First, Last, Glyph;
};

// Collects the runs of all characters under the exclusive limit below, relying on the sorted order
// of the map to stop early.
std::vector<Run> Runs(const CharMap& map, char32_t below)
{
    std::vector<Run> runs;
    for (const auto& [c, glyph] : map) {
        if (c >= below) {
            break;
        }
        // Both the character and the glyph must continue the run. A to 36, B to 37 and C to 50
        // give two runs, A-B from 36 and C alone at 50.
        if (!runs.empty() && runs.back().Last + 1 == c && runs.back().Glyph + (c - runs.back().First) == glyph) {
            runs.back().Last = c;
        } else {
            runs.push_back({c, c, glyph});
        }
    }
    return runs;
}

// Format 4 over the BMP: one segment per run, each mapped through its delta, and the
// closing segment at U+FFFF.
Bytes Format4(const CharMap& map)
{
    // The limit leaves U+FFFF out of the runs, so it cannot clash with the closing segment added
    // next.
    std::vector<Run> segments = Runs(map, 0xFFFF);
    segments.push_back({0xFFFF, 0xFFFF, 1});
    // 14 header bytes, 2 bytes of padding and four 16-bit values per segment. The length field has
    // 16 bits, which allows at most 8189 segments.
    const std::size_t length = 16 + 8 * segments.size();
    if (length > 0xFFFF) {
        throw std::runtime_error("character map too fragmented for format 4");
    }
    const auto count = static_cast<std::uint16_t>(segments.size());
    Bytes out;
    PutU16(out, 4);
    PutU16(out, static_cast<std::uint16_t>(length));
    PutU16(out, 0);
    PutU16(out, static_cast<std::uint16_t>(count * 2));
    PutSearchFields(out, count, 2);
    // Ends come before starts, and the arrays must stay in this order because readers compute
    // their positions from the segment count.
    for (const Run& s : segments) {
        PutU16(out, static_cast<std::uint16_t>(s.Last));
    }
    PutU16(out, 0);
    for (const Run& s : segments) {
        PutU16(out, static_cast<std::uint16_t>(s.First));
    }
    for (const Run& s : segments) {
        // The difference wraps at 16 bits and the reader's addition wraps it back: first character
        // 97 with glyph 20 stores 65459, and 97 + 65459 = 65536 + 20.
        PutU16(out, static_cast<std::uint16_t>(s.Glyph - s.First));
    }
    // A zero range offset tells readers to use the delta alone, so no glyph array follows.
    for (std::size_t i = 0; i < segments.size(); ++i) {
        PutU16(out, 0);
    }
    return out;
}

// Covers all of Unicode up to U+10FFFF. Length and group count are 32-bit fields, so the size
// limit of Format4 does not apply here.
Bytes Format12(const CharMap& map)
{
    const std::vector<Run> groups = Runs(map, 0x110000);
    Bytes out;
    PutU16(out, 12);
    PutU16(out, 0);
    PutU32(out, static_cast<std::uint32_t>(16 + 12 * groups.size()));
    PutU32(out, 0);
    PutU32(out, static_cast<std::uint32_t>(groups.size()));
    for (const Run& g : groups) {
        PutU32(out, g.First);
        PutU32(out, g.Last);
        PutU32(out, g.Glyph);
    }
    return out;
}

// Windows BMP and full-repertoire subtables, and the Unicode-platform twins that
// point at the same data.
Bytes WriteCharMap(const CharMap& map)
{
    const Bytes bmp = Format4(map);
    const Bytes full = Format12(map);
    // Offsets count from the start of the table: a 4-byte header and four 8-byte records put the
    // first subtable at 36. Adding a record means changing this sum, the count written below and
    // the array together.
    const std::uint32_t bmpAt = 4 + 8 * 4;
    const auto fullAt = static_cast<std::uint32_t>(bmpAt + bmp.size());
    Bytes out;
    PutU16(out, 0);
    PutU16(out, 4);
    // The format wants the records sorted by platform, then encoding.
    const std::array<std::array<std::uint32_t, 3>, 4> records = {
        {{0, 3, bmpAt}, {0, 4, fullAt}, {3, 1, bmpAt}, {3, 10, fullAt}}};
    for (const auto& [platform, encoding, offset] : records) {
        PutU16(out, static_cast<std::uint16_t>(platform));
        PutU16(out, static_cast<std::uint16_t>(encoding));
        PutU32(out, offset);
    }
    out.insert(out.end(), bmp.begin(), bmp.end());
    out.insert(out.end(), full.begin(), full.end());
    return out;
}

// Platform 1 strings use one byte per character, the others big-endian UTF-16, so a zero byte goes
// before each character. This holds for ASCII text only.
Bytes Encoded(const std::string& ascii, std::uint16_t platform)
{
    Bytes out;
    for (char c : ascii) {
        if (platform != 1) {
            out.push_back(0);
        }
        out.push_back(static_cast<std::uint8_t>(c));
    }
    return out;
}

// The name table with the family, full, unique and PostScript names replaced, so the
// derived face never passes for the font it was made from.
Bytes Renamed(const Bytes& name, const RuneFontNames& names)
{
    if (ReadU16(name, 0) != 0) {
        throw std::runtime_error("name table format 1 is not supported");
    }
    const std::uint16_t count = ReadU16(name, 2);
    const std::uint16_t storage = ReadU16(name, 4);
    // Only records already in the source are replaced, in whichever language they appear; an id
    // the source lacks is not added, so the record count stays the same.
    const std::map<std::uint16_t, std::string> replaced = {
        {1, names.Family},
        {3, names.PostScriptName + " (Ossel rune face)"},
        {4, names.Family + " Regular"},
        {6, names.PostScriptName},
        {16, names.Family},
    };
    Bytes records;
    Bytes strings;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::size_t record = 6 + 12 * static_cast<std::size_t>(i);
        const std::uint16_t platform = ReadU16(name, record);
        const std::uint16_t id = ReadU16(name, record + 6);
        const std::uint16_t length = ReadU16(name, record + 8);
        const std::size_t offset = storage + static_cast<std::size_t>(ReadU16(name, record + 10));
        if (offset + length > name.size()) {
            throw std::runtime_error("name record outside the name table");
        }
        const auto found = replaced.find(id);
        const Bytes text = found != replaced.end() ? Encoded(found->second, platform)
                                                   : Bytes(name.begin() + static_cast<std::ptrdiff_t>(offset),
                                                           name.begin() + static_cast<std::ptrdiff_t>(offset + length));
        // Platform, encoding and language are copied as they are, and the records keep their
        // order, so the sorting of the source survives.
        for (std::size_t k = 0; k < 6; k += 2) {
            PutU16(records, ReadU16(name, record + k));
        }
        PutU16(records, id);
        PutU16(records, static_cast<std::uint16_t>(text.size()));
        // The offset is the size of the string storage before this text is appended, so the two
        // lines must stay in this order.
        PutU16(records, static_cast<std::uint16_t>(strings.size()));
        strings.insert(strings.end(), text.begin(), text.end());
    }
    Bytes out;
    PutU16(out, 0);
    PutU16(out, count);
    PutU16(out, static_cast<std::uint16_t>(6 + records.size()));
    out.insert(out.end(), records.begin(), records.end());
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
}

} // namespace

char32_t RuneFor(char32_t letter)
{
    if (letter >= U'a' && letter <= U'z') {
        // The index is the distance from a, so kRunes needs exactly one entry per letter in
        // alphabetical order.
        return kRunes[letter - U'a'];
    }
    if (letter >= U'A' && letter <= U'Z') {
        return kRunes[letter - U'A'];
    }
    return 0;
}

Bytes MakeRuneFont(const Bytes& source, const RuneFontNames& names)
{
    Sfnt font = ReadSfnt(source);
    // Checked first because operator[] below would quietly create an empty table for a missing
    // tag.
    if (!font.Tables.contains("cmap") || !font.Tables.contains("name")) {
        throw std::runtime_error("font without a character map or a name table");
    }
    CharMap map = ReadCharMap(font.Tables["cmap"]);
    for (char32_t letter = U'A'; letter <= U'z'; ++letter) {
        const char32_t rune = RuneFor(letter);
        // The range from A to z also contains the six signs between Z and a, such as the
        // underscore; they have no rune and keep their glyphs.
        if (rune == 0) {
            continue;
        }
        const auto glyph = map.find(rune);
        if (glyph == map.end()) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(rune));
            throw std::runtime_error(std::string("the source font has no rune ") + code);
        }
        // Only the letter's entry changes. The rune keeps its own, so both characters now show the
        // same glyph.
        map[letter] = glyph->second;
    }
    font.Tables["cmap"] = WriteCharMap(map);
    font.Tables["name"] = Renamed(font.Tables["name"], names);
    return WriteSfnt(font);
}

} // namespace AssetGen
