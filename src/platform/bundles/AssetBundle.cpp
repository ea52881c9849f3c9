/*
 * Packs named assets into one byte string and unpacks them again. The layout is a magic and
 * version, an asset count, a table of names, kinds, offsets and sizes, the asset bytes back to
 * back, and a CRC-32 of everything before it. DecodeBundle checks the checksum and hands the rest
 * to DecodeBundleBody, which takes the same bytes without it. A manifest is an asset like the
 * others, whose bytes are JSON listing bundle names. Encoder and decoder must change together, as
 * field order and widths are written out in both.
 */
#include "platform/bundles/AssetBundle.h"

#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/SafePath.h"

namespace Platform {

namespace {

constexpr std::string_view kMagic = "OSLB";
constexpr std::uint32_t kVersion = 1;

// CRC-32 (IEEE, reflected) eight bytes at a time ("slicing by eight"): a
// font bundle of several megabytes is checked at close to memory speed
// instead of one table lookup per byte.
std::uint32_t Crc32(std::string_view bytes)
{
    using Tables = std::array<std::array<std::uint32_t, 256>, 8>;
    // Built once, on the first call; initialisation of a local static is thread-safe.
    static const Tables tables = [] {
        Tables t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
            }
            t[0][i] = c;
        }
        for (std::uint32_t i = 0; i < 256; ++i) {
            for (std::size_t k = 1; k < 8; ++k) {
                // Entry t[k][i] is the effect of byte i followed by k zero bytes, derived from the
                // table for one zero byte fewer.
                t[k][i] = (t[k - 1][i] >> 8U) ^ t[0][t[k - 1][i] & 0xFFU];
            }
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t n = bytes.size();
    while (n >= 8) {
        // The four bytes are put together low byte first by hand, so the result does not depend on
        // the host's byte order. The running CRC is 32 bits wide and so mixes into these four
        // alone.
        const std::uint32_t lo =
            crc ^ (static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8U |
                   static_cast<std::uint32_t>(p[2]) << 16U | static_cast<std::uint32_t>(p[3]) << 24U);
        // The table number is the count of bytes that follow in the block: p[0] has seven after it
        // and uses table 7, p[7] uses table 0.
        crc = tables[7][lo & 0xFFU] ^ tables[6][(lo >> 8U) & 0xFFU] ^ tables[5][(lo >> 16U) & 0xFFU] ^
              tables[4][lo >> 24U] ^ tables[3][p[4]] ^ tables[2][p[5]] ^ tables[1][p[6]] ^ tables[0][p[7]];
        p += 8;
        n -= 8;
    }
    // Takes the last 0 to 7 bytes; 19 bytes make two rounds of eight and three single steps.
    for (; n > 0; --n, ++p) {
        crc = tables[0][(crc ^ *p) & 0xFFU] ^ (crc >> 8U);
    }
    return crc ^ 0xFFFFFFFFU;
}

// Appends an integer low byte first whatever the host's order, so the 16-bit value 0x0102 is
// stored as 02 01. The width comes from T, which is why callers name it explicitly.
template <class T> void Put(std::string& out, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFFU));
    }
}

// A cursor over bytes written by Put. A read that does not fit returns false and changes neither
// the position nor the output. The position never passes the end, so the subtraction in the size
// checks cannot wrap.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_Bytes(bytes) {}

    template <class T> bool Get(T& value)
    {
        if (m_Bytes.size() - m_Pos < sizeof(T)) {
            return false;
        }
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            // Goes through uint8_t first, since a char of 0x80 or more may be negative and would
            // spread its sign over the higher bytes.
            v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(m_Bytes[m_Pos + i])) << (8 * i);
        }
        m_Pos += sizeof(T);
        value = static_cast<T>(v);
        return true;
    }
    // Gives a view into the underlying bytes, not a copy, so the caller must copy what has to
    // outlive them.
    bool GetBytes(std::size_t count, std::string_view& out)
    {
        // Compares with what is left instead of adding to the position, which a huge count could
        // overflow.
        if (m_Bytes.size() - m_Pos < count) {
            return false;
        }
        out = m_Bytes.substr(m_Pos, count);
        m_Pos += count;
        return true;
    }
    std::size_t Position() const { return m_Pos; }

private:
    std::string_view m_Bytes;
    std::size_t m_Pos = 0;
};

} // namespace

std::string_view AssetKindName(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Texture:
        return "texture";
    case AssetKind::AudioClip:
        return "audio clip";
    case AssetKind::Font:
        return "font";
    case AssetKind::Sprite:
        return "sprite";
    case AssetKind::Manifest:
        return "manifest";
    case AssetKind::Bytes:
        return "bytes";
    }
    return "unknown";
}

std::vector<std::string> AssetBundle::AssetNames() const
{
    std::vector<std::string> names;
    names.reserve(m_Assets.size());
    for (const BundleAsset& a : m_Assets) {
        names.push_back(a.name);
    }
    return names;
}

// A linear search by exact name. The pointer refers into the bundle and must not outlive it.
const BundleAsset* AssetBundle::Find(std::string_view name) const
{
    for (const BundleAsset& a : m_Assets) {
        if (a.name == name) {
            return &a;
        }
    }
    return nullptr;
}

Result<std::string> EncodeBundle(const std::vector<BundleAsset>& assets)
{
    // Views of the callers' names are enough here, as `assets` does not change during the call.
    std::set<std::string_view> seen;
    std::string out(kMagic);
    Put<std::uint32_t>(out, kVersion);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(assets.size()));
    std::uint64_t offset = 0;
    for (const BundleAsset& a : assets) {
        const auto valid = ValidateRelativeName(a.name);
        // A name that ValidateRelativeName accepts but returns altered is refused too, so the
        // stored name is already in its final form.
        if (!valid || valid.value() != a.name) {
            return Error{"refused asset name \"" + a.name + "\""};
        }
        // The table stores the length in 16 bits; a longer name would be cut short and misalign
        // all that follows.
        if (a.name.size() > 0xFFFFU) {
            return Error{"asset name too long: " + a.name.substr(0, 64)};
        }
        if (!seen.insert(a.name).second) {
            return Error{"repeated asset name \"" + a.name + "\""};
        }
        Put<std::uint16_t>(out, static_cast<std::uint16_t>(a.name.size()));
        out += a.name;
        Put<std::uint8_t>(out, static_cast<std::uint8_t>(a.kind));
        // Counted from the end of the table, not from the start of the bundle: sizes 10, 5 and 7
        // give offsets 0, 10 and 15.
        Put<std::uint64_t>(out, offset);
        Put<std::uint64_t>(out, a.bytes.size());
        offset += a.bytes.size();
    }
    // Must run in the same order as the table, or the offsets would point at other assets' bytes.
    for (const BundleAsset& a : assets) {
        out += a.bytes;
    }
    // The argument is computed before Put appends anything, so the checksum covers all bytes but
    // its own.
    Put<std::uint32_t>(out, Crc32(out));
    return out;
}

Result<AssetBundle> DecodeBundle(std::string_view bytes, std::string name)
{
    // 16 bytes at least: four each for magic, version, count and checksum. This also keeps the
    // subtractions below from wrapping.
    if (bytes.size() < kMagic.size() + 12 || bytes.substr(0, kMagic.size()) != kMagic) {
        return Error{"not an asset bundle: " + name};
    }
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Reader crcReader(bytes.substr(bytes.size() - 4));
    std::uint32_t storedCrc = 0;
    // Cannot fail, as exactly four bytes were handed to this reader.
    crcReader.Get(storedCrc);
    if (storedCrc != Crc32(body)) {
        return Error{"damaged asset bundle (checksum): " + name};
    }
    return DecodeBundleBody(body, std::move(name));
}

Result<AssetBundle> DecodeBundleBody(std::string_view body, std::string name)
{
    if (body.size() < kMagic.size() + 8 || body.substr(0, kMagic.size()) != kMagic) {
        return Error{"not an asset bundle: " + name};
    }
    Reader in(body.substr(kMagic.size()));
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    if (!in.Get(version) || version != kVersion) {
        return Error{"unsupported asset bundle version in " + name};
    }
    // An entry takes at least 19 bytes, so a count above the body's size cannot be true; a smaller
    // wrong count runs into the truncation check in the loop.
    if (!in.Get(count) || count > body.size()) {
        return Error{"damaged asset bundle (asset count): " + name};
    }
    struct Entry {
        std::string name;
        AssetKind kind;
        std::uint64_t offset;
        std::uint64_t size;
    };
    std::vector<Entry> entries;
    std::set<std::string> seen;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint16_t nameLength = 0;
        std::string_view assetName;
        std::uint8_t kind = 0;
        Entry e{};
        // The reads run left to right and stop at the first failure, in the field order
        // EncodeBundle writes.
        if (!in.Get(nameLength) || !in.GetBytes(nameLength, assetName) || !in.Get(kind) || !in.Get(e.offset) ||
            !in.Get(e.size)) {
            return Error{"damaged asset bundle (truncated table): " + name};
        }
        const auto valid = ValidateRelativeName(assetName);
        if (!valid || valid.value() != assetName || !seen.insert(std::string(assetName)).second) {
            return Error{"asset bundle " + name + " has a refused or repeated asset name"};
        }
        // Checked before the cast to the enum. The bound is Bytes, so a kind with a higher value
        // would be refused until this test changes.
        if (kind > static_cast<std::uint8_t>(AssetKind::Bytes)) {
            return Error{"asset bundle " + name + " has an unknown asset kind"};
        }
        e.name = std::string(assetName);
        e.kind = static_cast<AssetKind>(kind);
        entries.push_back(std::move(e));
    }
    // The reader started after the magic, so its length is added back to find the first byte after
    // the table.
    const std::string_view data = body.substr(kMagic.size() + in.Position());
    std::vector<BundleAsset> assets;
    // The writer lays the assets out back to back; anything else (gaps,
    // overlaps, trailing bytes) is damage.
    std::uint64_t expectedOffset = 0;
    for (Entry& e : entries) {
        // The offset is compared first: expectedOffset never exceeds the data size, so once the
        // two are equal the subtraction cannot wrap. With 22 bytes of data and an offset of 15, a
        // size of 7 fits and 8 does not.
        if (e.offset != expectedOffset || e.size > data.size() - e.offset) {
            return Error{"damaged asset bundle (asset outside its place): " + name};
        }
        expectedOffset += e.size;
        // Copies the asset's bytes, so the bundle does not depend on `body` after the call.
        assets.push_back(BundleAsset{std::move(e.name), e.kind, std::string(data.substr(e.offset, e.size))});
    }
    if (expectedOffset != data.size()) {
        return Error{"damaged asset bundle (trailing bytes): " + name};
    }
    return AssetBundle(std::move(name), std::move(assets));
}

BundleAsset MakeManifestAsset(const std::vector<std::string>& bundleNames)
{
    // Gives an object with one key, such as {"bundles":["a","b"]}. An empty list gives an empty
    // array, which ReadManifest accepts.
    const nlohmann::json doc = {{"bundles", bundleNames}};
    return BundleAsset{std::string(kManifestAssetName), AssetKind::Manifest, doc.dump()};
}

Result<std::vector<std::string>> ReadManifest(const AssetBundle& manifest)
{
    const BundleAsset* asset = manifest.Find(kManifestAssetName);
    if (asset == nullptr || asset->kind != AssetKind::Manifest) {
        return Error{"bundle " + manifest.Name() + " holds no manifest"};
    }
    // The false turns exceptions off: broken JSON comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json doc = nlohmann::json::parse(asset->bytes, nullptr, false);
    // The order matters: the type and the key are tested before the lookup, which on a const value
    // needs the key to exist.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_array()) {
        return Error{"damaged manifest in " + manifest.Name()};
    }
    std::vector<std::string> names;
    for (const auto& entry : doc["bundles"]) {
        // One entry that is not a string rejects the whole manifest, so callers do not get a
        // shortened list.
        if (!entry.is_string()) {
            return Error{"damaged manifest in " + manifest.Name()};
        }
        names.push_back(entry.get<std::string>());
    }
    return names;
}

} // namespace Platform
