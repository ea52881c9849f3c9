/*
 * Finds an installed game's folders from the path of its executable and picks the icon that a
 * notification names. Around accepts a path only if both its shape and the content folder on disk
 * fit, and OfThisProcess feeds it the running executable. NotificationIcon builds on that result,
 * with no layout meaning a game that is not installed.
 */
#include "platform/package/InstalledLayout.h"

#include <algorithm>
#include <system_error>

namespace Platform {

// /opt/game/bin/ossel gives the prefix /opt/game. The folder name "bin" alone proves little, so
// the content folder must exist as well.
std::optional<InstalledLayout> InstalledLayout::Around(const std::filesystem::path& executable)
{
    const std::filesystem::path bin = executable.parent_path();
    if (bin.filename() != "bin") {
        return std::nullopt;
    }
    InstalledLayout layout(bin.parent_path());
    std::error_code ec;
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    if (!std::filesystem::is_directory(layout.ContentDir(), ec)) {
        return std::nullopt;
    }
    return layout;
}

std::optional<InstalledLayout> InstalledLayout::OfThisProcess()
{
    std::error_code ec;
    // The kernel's link names the executable itself, whatever the working directory or the name it
    // was started by.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return std::nullopt;
    }
    return Around(self);
}

// Only builds the path, without checking that the icon exists.
std::filesystem::path InstalledLayout::IconPath(std::string_view appId, int size) const
{
    const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
    return m_Prefix / "share" / "icons" / "hicolor" / dimensions / "apps" / (std::string(appId) + ".png");
}

std::string NotificationIcon(const std::optional<InstalledLayout>& layout, std::string_view xdgDataDirs,
                             const std::filesystem::path& contentDir, std::string_view appId)
{
    if (!layout) {
        return std::filesystem::absolute(contentDir / "icons" / "ossel-256.png").lexically_normal().string();
    }
    const std::string_view dirs = xdgDataDirs.empty() ? "/usr/local/share/:/usr/share/" : xdgDataDirs;
    // "/usr/share/" and "/usr/share" are the same folder.
    auto folder = [](std::string_view text) {
        std::string normal = std::filesystem::path(text).lexically_normal().string();
        // Normalising keeps a trailing slash, so it is removed here; the size test keeps the root
        // "/" from becoming empty. The comparison is by text and does not resolve symbolic links.
        while (normal.size() > 1 && normal.back() == '/') {
            normal.pop_back();
        }
        return normal;
    };
    const std::string share = folder((layout->Prefix() / "share").string());
    std::size_t begin = 0;
    while (begin <= dirs.size()) {
        // Without a further colon the end is the text's length, and the next begin lies past it
        // and ends the loop. In "/a::/b" the pieces are "/a", an empty one that is skipped, and
        // "/b".
        const std::size_t end = std::min(dirs.find(':', begin), dirs.size());
        if (end > begin && folder(dirs.substr(begin, end - begin)) == share) {
            return std::string(appId);
        }
        begin = end + 1;
    }
    return layout->IconPath(appId, 256).string();
}

} // namespace Platform
