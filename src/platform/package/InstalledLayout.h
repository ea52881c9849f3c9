#pragma once

// Where an installed game keeps its files. `make install` puts the game in
// PREFIX/bin, its helper in PREFIX/libexec/ossel, its content and packed
// bundles in PREFIX/share/ossel and its icons in the hicolor theme under
// PREFIX/share/icons; a game run from the build tree finds none of these
// beside it and uses the build's own folders instead. The prefix is found
// from the running executable, so a package unpacked anywhere (a DESTDIR, a
// temporary root) runs from where it lies.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class InstalledLayout {
public:
    // The layout around `executable` (PREFIX/bin/NAME) when PREFIX/share/ossel
    // holds a content folder; none otherwise.
    static std::optional<InstalledLayout> Around(const std::filesystem::path& executable);
    // The layout of the running game, when it runs installed.
    static std::optional<InstalledLayout> OfThisProcess();

    const std::filesystem::path& Prefix() const { return m_Prefix; }
    std::filesystem::path ContentDir() const { return m_Prefix / "share" / "ossel" / "content"; }
    std::filesystem::path StreamingAssetsDir() const { return m_Prefix / "share" / "ossel" / "StreamingAssets"; }
    std::filesystem::path NotifierPath() const { return m_Prefix / "libexec" / "ossel" / "ossel-notifier"; }
    // The installed icon of `appId` at `size` pixels in the hicolor theme.
    std::filesystem::path IconPath(std::string_view appId, int size) const;

private:
    explicit InstalledLayout(std::filesystem::path prefix) : m_Prefix(std::move(prefix)) {}
    std::filesystem::path m_Prefix;
};

// What a notification names as its icon. Installed under a prefix whose share
// folder the desktop searches (XDG_DATA_DIRS, by default /usr/local/share and
// /usr/share), the theme name `appId`, so the desktop picks the size; installed
// anywhere else, the installed 256-pixel icon by absolute path; not
// installed, the content folder's own icon by absolute path.
std::string NotificationIcon(const std::optional<InstalledLayout>& layout, std::string_view xdgDataDirs,
                             const std::filesystem::path& contentDir, std::string_view appId);

} // namespace Platform
