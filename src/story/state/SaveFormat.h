#pragma once
// The byte format of the two save files: the story snapshot ("/data.bin") and the list
// of unlocked chapters ("/unlock.bin").
//
// Layout of both, little-endian:
//   magic        4 bytes  "OSSD" (snapshot) or "OSSU" (unlock list)
//   version      u16      SaveFormatVersion
//   length       u32      byte length of the payload
//   payload      length bytes
//   checksum     u32      CRC-32 of every byte before it
// Snapshot payload, in the record's field order:
//   anchor       u8 1 = the same object as the first progress entry, 0 = a progress follows
//   progression  u32 count, then per progress: i64 InitTime ticks, string ChapterId,
//                u8 has-answer, [i32 ResponseIndex]
//   States       u32 count, then string key, i32 counter
//   Endings, CGs u32 count, then string key, u8 flag (each)
//   Intimacies   u32 count, then i32 character (1 or 2), i32 score
//   Globals      u32 count, then string key, u8 flag
// Unlock payload: u32 count, then one string per chapter id.
// Strings are a u32 byte length and UTF-8 bytes. Map keys are written in ascending order
// (byte order for strings), which makes equal snapshots byte-identical.
//
// Decoding treats the bytes as untrusted: every failure (truncation, trailing bytes,
// another magic or version, a checksum mismatch, counts larger than the bytes can hold,
// invalid UTF-8, repeated or unordered map keys, times outside the calendar, an empty
// progression) throws SaveFileError with the
// reason; nothing is allocated beyond what the input can actually hold.

#include "story/state/UserStateData.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Larkspur {

inline constexpr std::uint16_t SaveFormatVersion = 1;
// Save files larger than this are refused before they are read.
inline constexpr std::size_t MaxSaveFileBytes = 64 * 1024 * 1024;

// The bytes of the snapshot file. Throws std::invalid_argument for a snapshot without
// progression or anchor, or with a time outside the calendar (it could never be read
// back or restored).
std::vector<std::uint8_t> EncodeUserStateData(const UserStateData& data);
// The snapshot held by `bytes`; throws SaveFileError with the reason.
UserStateData DecodeUserStateData(std::span<const std::uint8_t> bytes);

// The bytes of the unlocked-chapters file.
std::vector<std::uint8_t> EncodeUnlockList(const std::vector<std::string>& chapterIds);
// The chapter ids held by `bytes`, in their order; throws SaveFileError with the reason.
std::vector<std::string> DecodeUnlockList(std::span<const std::uint8_t> bytes);

} // namespace Larkspur
