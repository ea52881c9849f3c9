/*
 * Converts the story snapshot and the unlock list to and from framed, checksummed bytes. Encoding
 * builds a payload in a ByteWriter and passes it to Frame, which puts the header before it and the
 * checksum after it; decoding runs Unframe first, so payload fields are parsed only once size,
 * magic, version, length and checksum have matched. The order of the calls is the layout itself,
 * so a change to a write function must be mirrored in its read function. Both decoders finish by
 * demanding that the payload is used up.
 */
#include "story/state/SaveFormat.h"

#include "story/state/ByteReader.h"
#include "story/state/ByteWriter.h"
#include "story/state/Crc32.h"
#include "story/state/SaveFileError.h"

#include <array>
#include <stdexcept>

namespace Larkspur {

namespace {

using Magic = std::array<std::uint8_t, 4>;
constexpr Magic SnapshotMagic{'O', 'S', 'S', 'D'};
constexpr Magic UnlockMagic{'O', 'S', 'S', 'U'};
constexpr std::size_t HeaderBytes = 4 + 2 + 4;
constexpr std::size_t ChecksumBytes = 4;

// Smallest encodings, used to bound counts by the bytes left.
constexpr std::size_t MinProgressBytes = 8 + 4 + 1;
// An empty string still costs its 4-byte length, so a key with an i32 takes at least 8 bytes.
// These must stay lower bounds: a value above the real minimum would make ReadCount refuse valid
// files.
constexpr std::size_t MinStringKeyedI32Bytes = 4 + 4;
constexpr std::size_t MinStringKeyedFlagBytes = 4 + 1;
constexpr std::size_t IntimacyEntryBytes = 4 + 4;

std::vector<std::uint8_t> Frame(const Magic& magic, const std::vector<std::uint8_t>& payload)
{
    ByteWriter out;
    out.WriteBytes(magic);
    out.WriteU16(SaveFormatVersion);
    out.WriteCount(payload.size());
    out.WriteBytes(payload);
    // The checksum is computed before WriteU32 appends it, so it covers the header and payload but
    // not itself. An empty payload therefore gives 14 bytes in all.
    out.WriteU32(Crc32(out.Bytes()));
    return out.Take();
}

// Returns a view into the caller's bytes, not a copy, so those bytes must outlive any reader built
// on the result.
std::span<const std::uint8_t> Unframe(const Magic& magic, std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > MaxSaveFileBytes) throw SaveFileError("Save file is too large.");
    // Guards the unsigned subtraction below: with fewer than 14 bytes, expected would wrap to a
    // huge number.
    if (bytes.size() < HeaderBytes + ChecksumBytes) throw SaveFileError("Save file is truncated in its header.");
    if (!std::equal(magic.begin(), magic.end(), bytes.begin())) throw SaveFileError("Save file is not of this kind.");
    ByteReader header(bytes.subspan(4, HeaderBytes - 4));
    const std::uint16_t version = header.ReadU16("version");
    // Tested ahead of length and checksum, so a file of another version is reported as such even
    // if the rest of its layout differs.
    if (version != SaveFormatVersion)
        throw SaveFileError("Save file has format version " + std::to_string(version) + "; this build reads version " +
                            std::to_string(SaveFormatVersion) + ".");
    const std::size_t length = header.ReadU32("length");
    const std::size_t expected = bytes.size() - HeaderBytes - ChecksumBytes;
    if (length > expected) throw SaveFileError("Save file is truncated.");
    if (length < expected) throw SaveFileError("Save file has trailing bytes.");
    // The length now equals expected, so exactly the 4 checksum bytes remain from here on.
    ByteReader trailer(bytes.subspan(HeaderBytes + length));
    if (trailer.ReadU32("checksum") != Crc32(bytes.first(HeaderBytes + length)))
        throw SaveFileError("Save file is corrupted (checksum mismatch).");
    return bytes.subspan(HeaderBytes, length);
}

void WriteProgress(ByteWriter& out, const Progress& progress)
{
    // A DateTime always lies in the calendar, so the reader takes back every time written.
    out.WriteI64(progress.InitTime.Ticks());
    out.WriteString(progress.ChapterId);
    // The flag keeps an unanswered chapter distinct from an answer at position 0.
    out.WriteBool(progress.ResponseIndex.has_value());
    if (progress.ResponseIndex) out.WriteI32(*progress.ResponseIndex);
}

std::shared_ptr<Progress> ReadProgress(ByteReader& in)
{
    auto progress = std::make_shared<Progress>();
    const std::int64_t ticks = in.ReadI64("progress time");
    // A game clock never gives a time outside the calendar; DateTime would saturate it.
    if (!DateTime::InCalendar(ticks)) throw SaveFileError("Save file has a time outside the calendar.");
    progress->InitTime = DateTime::FromTicks(ticks);
    progress->ChapterId = in.ReadString("progress chapter");
    if (in.ReadBool("progress answer flag")) {
        const std::int32_t index = in.ReadI32("progress answer");
        if (index < 0) throw SaveFileError("Save file has a negative answer position.");
        progress->ResponseIndex = index;
    }
    return progress;
}

void WriteFlags(ByteWriter& out, const std::map<std::string, bool>& flags)
{
    out.WriteCount(flags.size());
    for (const auto& [key, value] : flags) {
        out.WriteString(key);
        out.WriteBool(value);
    }
}

// The writer emits keys in ascending order; anything else (a repeated key included) is
// not a file this format produces.
template <typename TKey, typename TValue>
void InsertUnique(std::map<TKey, TValue>& map, TKey key, TValue value, const char* what)
{
    // The keys so far ascend, so comparing with the last one catches repeats and disorder alike:
    // after "b", neither "a" nor "b" is accepted. It also makes the end the correct insertion
    // hint.
    if (!map.empty() && !(map.rbegin()->first < key))
        throw SaveFileError(std::string("Save file has repeated or unordered keys in ") + what + ".");
    map.emplace_hint(map.end(), std::move(key), std::move(value));
}

std::map<std::string, bool> ReadFlags(ByteReader& in, const char* what)
{
    std::map<std::string, bool> flags;
    const std::size_t count = in.ReadCount(what, MinStringKeyedFlagBytes);
    for (std::size_t i = 0; i < count; ++i) {
        std::string key = in.ReadString(what);
        const bool value = in.ReadBool(what);
        InsertUnique(flags, std::move(key), value, what);
    }
    return flags;
}

} // namespace

std::vector<std::uint8_t> EncodeUserStateData(const UserStateData& data)
{
    // Has to come first, because front() on an empty vector is undefined and the anchor is
    // dereferenced below.
    if (!data.AnchorProgress || data.Progression.empty())
        throw std::invalid_argument("A snapshot needs an anchor and at least one progress.");
    ByteWriter out;
    // Compares pointers, not contents: a separate anchor with equal fields is still written out in
    // full. The flag lets the decoder restore the sharing between the anchor and the first entry.
    const bool anchorIsFirst = data.AnchorProgress == data.Progression.front();
    out.WriteBool(anchorIsFirst);
    if (!anchorIsFirst) WriteProgress(out, *data.AnchorProgress);
    out.WriteCount(data.Progression.size());
    for (const auto& progress : data.Progression) {
        if (!progress) throw std::invalid_argument("A snapshot's progression holds an empty entry.");
        WriteProgress(out, *progress);
    }
    out.WriteCount(data.States.size());
    for (const auto& [key, value] : data.States) {
        out.WriteString(key);
        out.WriteI32(value);
    }
    WriteFlags(out, data.Endings);
    WriteFlags(out, data.CGs);
    out.WriteCount(data.Intimacies.size());
    for (const auto& [character, value] : data.Intimacies) {
        out.WriteI32(static_cast<std::int32_t>(character));
        out.WriteI32(value);
    }
    WriteFlags(out, data.GlobalVariables);
    return Frame(SnapshotMagic, out.Bytes());
}

UserStateData DecodeUserStateData(std::span<const std::uint8_t> bytes)
{
    ByteReader in(Unframe(SnapshotMagic, bytes));
    UserStateData data;
    const bool anchorIsFirst = in.ReadBool("anchor");
    if (!anchorIsFirst) data.AnchorProgress = ReadProgress(in);
    const std::size_t count = in.ReadCount("progression", MinProgressBytes);
    // The encoder refuses an empty progression too, and front() below relies on there being an
    // entry.
    if (count == 0) throw SaveFileError("Save file has an empty progression.");
    data.Progression.reserve(count);
    for (std::size_t i = 0; i < count; ++i) data.Progression.push_back(ReadProgress(in));
    // The anchor can be linked only once the first entry exists. Both pointers then name one
    // object, so a change through either is seen through the other.
    if (anchorIsFirst) data.AnchorProgress = data.Progression.front();

    const std::size_t states = in.ReadCount("flag counters", MinStringKeyedI32Bytes);
    for (std::size_t i = 0; i < states; ++i) {
        std::string key = in.ReadString("flag counters");
        const std::int32_t value = in.ReadI32("flag counters");
        InsertUnique(data.States, std::move(key), value, "flag counters");
    }
    data.Endings = ReadFlags(in, "endings");
    data.CGs = ReadFlags(in, "pictures");
    const std::size_t intimacies = in.ReadCount("intimacy scores", IntimacyEntryBytes);
    for (std::size_t i = 0; i < intimacies; ++i) {
        const std::int32_t character = in.ReadI32("intimacy scores");
        const std::int32_t value = in.ReadI32("intimacy scores");
        // Tested on the raw integer before the cast, so no unknown character becomes a map key.
        if (character != static_cast<std::int32_t>(Character::Brannoc) &&
            character != static_cast<std::int32_t>(Character::Sillo))
            throw SaveFileError("Save file names an unknown character.");
        InsertUnique(data.Intimacies, static_cast<Character>(character), value, "intimacy scores");
    }
    data.GlobalVariables = ReadFlags(in, "global variables");
    // A matching checksum shows only that the bytes are as framed; leftovers here mean the payload
    // does not follow this layout.
    if (in.Remaining() != 0) throw SaveFileError("Save file has trailing bytes in its snapshot.");
    return data;
}

std::vector<std::uint8_t> EncodeUnlockList(const std::vector<std::string>& chapterIds)
{
    ByteWriter out;
    out.WriteCount(chapterIds.size());
    for (const auto& id : chapterIds) out.WriteString(id);
    return Frame(UnlockMagic, out.Bytes());
}

std::vector<std::string> DecodeUnlockList(std::span<const std::uint8_t> bytes)
{
    ByteReader in(Unframe(UnlockMagic, bytes));
    // The 4 is the size of an empty string, its length field alone. Ids go into a vector without
    // InsertUnique, so their order and any repeats are kept.
    const std::size_t count = in.ReadCount("unlocked chapters", 4);
    std::vector<std::string> ids;
    ids.reserve(count);
    for (std::size_t i = 0; i < count; ++i) ids.push_back(in.ReadString("unlocked chapters"));
    if (in.Remaining() != 0) throw SaveFileError("Save file has trailing bytes in its chapter list.");
    return ids;
}

} // namespace Larkspur
