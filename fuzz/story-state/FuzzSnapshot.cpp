// Feeds arbitrary bytes to the save-file readers (the story snapshot and the unlocked
// chapter list): once as a whole file, and once sealed as a payload with a valid header and
// checksum, so the field parser is reached past the checksum. Any input must either
// decode or raise SaveFileError; what decodes must encode back to the very same bytes.

#include "story/state/ByteWriter.h"
#include "story/state/Crc32.h"
#include "story/state/SaveFileError.h"
#include "story/state/SaveFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

std::vector<std::uint8_t> Seal(char kind, std::span<const std::uint8_t> payload)
{
    Larkspur::ByteWriter out;
    for (char c : {'O', 'S', 'S', kind}) out.WriteU8(static_cast<std::uint8_t>(c));
    out.WriteU16(Larkspur::SaveFormatVersion);
    out.WriteCount(payload.size());
    out.WriteBytes(payload);
    out.WriteU32(Larkspur::Crc32(out.Bytes()));
    return out.Take();
}

void CheckSnapshot(std::span<const std::uint8_t> bytes)
{
    try {
        const auto again = Larkspur::EncodeUserStateData(Larkspur::DecodeUserStateData(bytes));
        if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
    } catch (const Larkspur::SaveFileError&) {
    }
}

void CheckUnlockList(std::span<const std::uint8_t> bytes)
{
    try {
        const auto again = Larkspur::EncodeUnlockList(Larkspur::DecodeUnlockList(bytes));
        if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
    } catch (const Larkspur::SaveFileError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    CheckSnapshot(bytes);
    CheckUnlockList(bytes);
    CheckSnapshot(Seal('D', bytes));
    CheckUnlockList(Seal('U', bytes));
    return 0;
}
