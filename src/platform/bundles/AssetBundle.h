#pragma once

// An asset bundle: a named container of assets (one per bundle in this
// game), each with a name, a kind and its bytes, in a file format of our own:
//
//   "OSLB"                magic, 4 bytes
//   u32 version           1
//   u32 asset count
//   per asset:            u16 name length, name (UTF-8), u8 kind,
//                         u64 offset (from the start of the data), u64 size
//   data                  the assets' bytes, back to back
//   u32 CRC-32            of every byte before it
//
// Integers are little-endian. Names are relative names (no absolute path,
// no "..", no empty part) so that nothing unpacked can point outside its
// folder. Decoding checks the magic, version, bounds and checksum and fails
// with the reason instead of returning a partial bundle.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace Platform {

enum class AssetKind : std::uint8_t { Texture = 0, AudioClip = 1, Font = 2, Sprite = 3, Manifest = 4, Bytes = 5 };

// The kind's name ("texture", "audio", ...), for messages.
std::string_view AssetKindName(AssetKind kind);

struct BundleAsset {
    std::string name;
    AssetKind kind = AssetKind::Bytes;
    std::string bytes;
};

class AssetBundle {
public:
    AssetBundle() = default;
    AssetBundle(std::string name, std::vector<BundleAsset> assets)
        : m_Name(std::move(name)), m_Assets(std::move(assets))
    {
    }

    // The bundle's name ("cg/3").
    const std::string& Name() const { return m_Name; }
    // The asset names in stored order.
    std::vector<std::string> AssetNames() const;
    const std::vector<BundleAsset>& Assets() const { return m_Assets; }
    // The asset called `name`, or null.
    const BundleAsset* Find(std::string_view name) const;
    // The first asset, or null for an empty bundle.
    const BundleAsset* First() const { return m_Assets.empty() ? nullptr : &m_Assets.front(); }
    // Hands the assets over without copying their bytes; the bundle is left empty.
    std::vector<BundleAsset> TakeAssets() { return std::move(m_Assets); }

private:
    std::string m_Name;
    std::vector<BundleAsset> m_Assets;
};

// The bundle file's bytes; fails for a refused or repeated asset name.
Result<std::string> EncodeBundle(const std::vector<BundleAsset>& assets);
// Reads a bundle file's bytes; `name` becomes the bundle's name.
Result<AssetBundle> DecodeBundle(std::string_view bytes, std::string name);
// Reads the bytes that the checksum covers (a file without its last four
// bytes), trusting no more than DecodeBundle does once the checksum matched.
Result<AssetBundle> DecodeBundleBody(std::string_view body, std::string name);

// The name of the manifest's one asset.
inline constexpr std::string_view kManifestAssetName = "AssetBundleManifest";
// The manifest asset listing `bundleNames` ("cg/3", "font/gochi_hand/gochihand-regular").
BundleAsset MakeManifestAsset(const std::vector<std::string>& bundleNames);
// The bundle names listed by a manifest bundle.
Result<std::vector<std::string>> ReadManifest(const AssetBundle& manifest);

} // namespace Platform
