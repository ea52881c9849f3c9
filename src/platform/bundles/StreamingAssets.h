#pragma once

// Where the built asset bundles are: the streaming-assets folder holds
// "Android/<kind>/<bundle name>.data" and the manifest bundle
// "Android/Android". The default is the installed game's folder (see
// InstalledLayout), else the build tree's StreamingAssets folder; the
// environment variable OSSEL_STREAMING_DIR overrides it, and a caller may
// pass any folder to the loader directly.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace Platform {

// OSSEL_STREAMING_DIR, else the installed game's folder, else the folder this build packs into.
std::filesystem::path DefaultStreamingAssetsRoot();

// The streaming-relative path of a bundle: "Android/<kindFolder>/<name>.data".
// Fails when the result would be a refused name (an empty kind folder, "..",
// an absolute bundle name).
Result<std::string> BundleRelativePath(std::string_view kindFolder, std::string_view bundleName);

// The streaming-relative path of the manifest bundle.
inline constexpr std::string_view kManifestBundlePath = "Android/Android";

} // namespace Platform
