/*
 * Picks the folder that bundles are read from, taking the first source that gives one, and builds
 * checked bundle paths relative to it.
 */
#include "platform/bundles/StreamingAssets.h"

#include <cstdlib>

#include "platform/core/SafePath.h"
#include "platform/package/InstalledLayout.h"

#ifndef OSSEL_DEFAULT_STREAMING_DIR
#define OSSEL_DEFAULT_STREAMING_DIR "StreamingAssets"
#endif

namespace Platform {

std::filesystem::path DefaultStreamingAssetsRoot()
{
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("OSSEL_STREAMING_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    if (const auto installed = InstalledLayout::OfThisProcess()) {
        return installed->StreamingAssetsDir();
    }
    return OSSEL_DEFAULT_STREAMING_DIR;
}

Result<std::string> BundleRelativePath(std::string_view kindFolder, std::string_view bundleName)
{
    const std::string path = "Android/" + std::string(kindFolder) + "/" + std::string(bundleName) + ".data";
    const auto valid = ValidateRelativeName(path);
    // A path that validation would return in another form is refused too. An empty bundle name
    // needs its own test, since it would give "Android/cg/.data".
    if (!valid || valid.value() != path || bundleName.empty() || bundleName.front() == '/') {
        return Error{"refused bundle \"" + std::string(bundleName) + "\" in folder \"" + std::string(kindFolder) +
                     "\""};
    }
    return path;
}

} // namespace Platform
