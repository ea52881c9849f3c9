/*
 * Walks the source folders kind by kind, encodes each accepted file as a bundle with one asset,
 * then writes a manifest and deletes leftovers. KindFor and ResolveFontRef decide what a source is
 * and where its bytes come from. A problem with a single source becomes a warning, while a failed
 * write ends the run. The set of targets gathered while packing later tells the cleanup what to
 * keep, so packing must come first.
 */
#include "platform/bundles/BundlePacker.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "platform/bundles/AssetBundle.h"
#include "platform/core/SafePath.h"
#include "platform/storage/PrivateStorage.h"

namespace Platform {

namespace {

constexpr std::array<std::string_view, 4> kKinds = {"cg", "audio", "font", "sprite"};

// The folder matters only for .png. The comparison is case-sensitive, so ".PNG" yields no kind and
// the source is skipped with a warning.
std::optional<AssetKind> KindFor(std::string_view folder, std::string_view extension)
{
    if (extension == ".png") {
        if (folder == "sprite") {
            return AssetKind::Sprite;
        }
        return AssetKind::Texture;
    }
    if (extension == ".ogg" || extension == ".wav") {
        return AssetKind::AudioClip;
    }
    if (extension == ".ttf" || extension == ".otf" || extension == ".fontref") {
        return AssetKind::Font;
    }
    return std::nullopt;
}

std::string Trim(std::string text)
{
    const auto notSpace = [](unsigned char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() of the reverse iterator points just past the last kept character, so "/a b \n"
    // becomes "/a b". Inner spaces stay, and blank text ends up empty.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// The font file a .fontref names, if it is an existing file below the allowed folder.
Result<std::filesystem::path> ResolveFontRef(const std::filesystem::path& ref, const std::filesystem::path& allowedRoot)
{
    auto text = ReadWholeFile(ref);
    if (!text) {
        return Error{text.error()};
    }
    const std::filesystem::path target(Trim(text.value()));
    if (!target.is_absolute()) {
        return Error{"font reference is not an absolute path: " + target.string()};
    }
    std::error_code ec;
    // Resolving links and ".." on both sides makes the comparison below work on real locations
    // rather than on spellings.
    const std::filesystem::path real = std::filesystem::weakly_canonical(target, ec);
    const std::filesystem::path root = std::filesystem::weakly_canonical(allowedRoot, ec);
    // Compares whole path components: under the root /usr/share/fonts, a file in
    // /usr/share/fonts-extra differs at the third name and is refused, though a plain string
    // prefix would match.
    const auto [rootEnd, realIt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (rootEnd != root.end()) {
        return Error{"font reference outside " + allowedRoot.string() + ": " + target.string()};
    }
    if (!std::filesystem::is_regular_file(real, ec)) {
        return Error{"referenced font is not installed: " + target.string()};
    }
    return real;
}

} // namespace

Result<PackReport> PackBundles(const std::filesystem::path& sourceRoot, const std::filesystem::path& outputAndroid,
                               const std::filesystem::path& allowedFontRoot)
{
    PackReport report;
    std::set<std::filesystem::path> written;
    std::error_code ec;
    for (const std::string_view kind : kKinds) {
        const std::filesystem::path folder = sourceRoot / kind;
        if (!std::filesystem::is_directory(folder, ec)) {
            continue;
        }
        std::vector<std::filesystem::path> sources;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
            if (entry.is_regular_file(ec)) {
                sources.push_back(entry.path());
            }
        }
        // Directory iteration has no specified order. Sorting keeps the manifest's order, and so
        // its bytes, the same from run to run.
        std::sort(sources.begin(), sources.end());
        for (const std::filesystem::path& source : sources) {
            const std::string relative = std::filesystem::relative(source, folder, ec).generic_string();
            const std::string extension = source.extension().string();
            const auto assetKind = KindFor(kind, extension);
            // Dot files are dropped before the kind check, so they leave no warning.
            if (source.filename().string().starts_with(".")) {
                continue;
            }
            if (!assetKind) {
                report.warnings.push_back("skipping " + std::string(kind) + "/" + relative + ": unknown asset type");
                continue;
            }
            // Only the last extension goes: "a/b.c.png" gives the bundle name "a/b.c".
            const std::string bundleName = relative.substr(0, relative.size() - extension.size());
            const std::string qualified = std::string(kind) + "/" + bundleName;
            if (!ValidateRelativeName(qualified)) {
                report.warnings.push_back("skipping " + qualified + ": refused bundle name");
                continue;
            }
            std::filesystem::path payload = source;
            if (extension == ".fontref") {
                auto font = ResolveFontRef(source, allowedFontRoot);
                if (!font) {
                    report.warnings.push_back("skipping " + qualified + ": " + font.error());
                    continue;
                }
                payload = font.value();
            }
            auto bytes = ReadWholeFile(payload);
            if (!bytes) {
                report.warnings.push_back("skipping " + qualified + ": " + bytes.error());
                continue;
            }
            // For a .fontref this is the file name of the resolved font, while the bundle name
            // still comes from the reference file.
            const std::string assetName = payload.filename().string();
            auto encoded = EncodeBundle({BundleAsset{assetName, *assetKind, std::move(bytes).value()}});
            if (!encoded) {
                report.warnings.push_back("skipping " + qualified + ": " + encoded.error());
                continue;
            }
            const std::filesystem::path target = outputAndroid / (qualified + ".data");
            const auto existing = ReadWholeFile(target);
            // A target that is missing or can't be read counts as changed and is written.
            if (!existing || existing.value() != encoded.value()) {
                if (Status status = WriteFileAtomically(target, encoded.value()); !status) {
                    return Error{status.error()};
                }
            }
            // Unchanged bundles are recorded too, otherwise the cleanup would delete them. The
            // path is normalized because the lookup there compares normalized paths.
            written.insert(target.lexically_normal());
            report.bundles.push_back(qualified);
        }
    }
    // Built after the loop, so it lists only bundles that were written or found unchanged. With no
    // sources it is still written, with an empty list.
    auto manifest = EncodeBundle({MakeManifestAsset(report.bundles)});
    if (!manifest) {
        return Error{manifest.error()};
    }
    const std::filesystem::path manifestPath = outputAndroid / "Android";
    const auto existing = ReadWholeFile(manifestPath);
    if (!existing || existing.value() != manifest.value()) {
        if (Status status = WriteFileAtomically(manifestPath, manifest.value()); !status) {
            return Error{status.error()};
        }
    }
    // Runs after the manifest is written, so the manifest no longer names the bundles deleted
    // here. A source skipped in this run also loses its earlier bundle. Only the kind folders are
    // searched, which leaves the manifest alone.
    for (const std::string_view kind : kKinds) {
        const std::filesystem::path folder = outputAndroid / kind;
        if (!std::filesystem::is_directory(folder, ec)) {
            continue;
        }
        // Paths are collected first so that nothing is removed from a directory while it is being
        // iterated.
        std::vector<std::filesystem::path> stale;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
            if (entry.is_regular_file(ec) && entry.path().extension() == ".data" &&
                !written.contains(entry.path().lexically_normal())) {
                stale.push_back(entry.path());
            }
        }
        for (const auto& path : stale) {
            // A failed removal is ignored and leaves the report unchanged.
            std::filesystem::remove(path, ec);
        }
    }
    return report;
}

} // namespace Platform
