#pragma once

// Turns the bundle sources of the content folder into bundle files, one
// asset per bundle. A source `<kind>/<bundle name>.<ext>` under the source
// folder (kind: cg, audio, font, sprite; the name may contain "/") becomes
// `<output>/<kind>/<bundle name>.data`, and `<output>/Android` is the
// manifest bundle listing every bundle packed ("cg/3").
//
// Extensions: .png (a texture in cg, a sprite in sprite), .ogg / .wav (audio
// clip), .ttf / .otf (font), and .fontref: a one-line file holding the
// absolute path of a font installed under /usr/share/fonts/, whose bytes are
// packed instead. A .fontref naming a missing font, or a path outside that
// folder, is a warning and its bundle is skipped; so are unknown extensions.
// Bundle files whose bytes did not change are left untouched, and stale
// .data files under the output folder are removed.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace Platform {

struct PackReport {
    // Bundle names packed ("cg/3"), by kind (cg, audio, font, sprite), then by name.
    std::vector<std::string> bundles;
    // Skipped sources, with the reason.
    std::vector<std::string> warnings;
};

// Packs every source under `sourceRoot` into `outputAndroid`. A missing
// source folder packs nothing (an empty manifest). Fails only for write errors.
Result<PackReport> PackBundles(const std::filesystem::path& sourceRoot, const std::filesystem::path& outputAndroid,
                               const std::filesystem::path& allowedFontRoot = "/usr/share/fonts");

} // namespace Platform
