#pragma once

// Reads files that ship inside the application package (the plot scripts,
// audio tables, panel templates). Names are relative to the package root
// ("EnglishPlotScripts/1.csv"); names that could leave the root are refused.
//
// The root is the installed content folder unless OSSEL_CONTENT_DIR names
// another or a caller passes one (tests, the headless player's "content").

#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace Platform {

class PackageReader {
public:
    explicit PackageReader(std::filesystem::path root);

    // The default root: OSSEL_CONTENT_DIR, else the installed game's content
    // folder (see InstalledLayout), else the source tree's content folder.
    static std::filesystem::path DefaultRoot();

    // The package's asset path on the file system.
    const std::filesystem::path& Root() const { return m_Root; }

    // True when `folder` is a folder in the package.
    bool DirectoryExists(std::string_view folder) const;
    // Package-relative names ("Folder/a.csv") of the regular files directly in
    // `folder` whose name ends in ".csv" (case-sensitive), sorted by code point
    // (byte order of UTF-8). An absent or refused folder gives an empty list.
    std::vector<std::string> ListCsv(std::string_view folder) const;
    // Opens `name` as a text stream; fails for an absent, unreadable or refused name.
    Result<std::unique_ptr<std::istream>> Open(std::string_view name) const;
    // The whole content of `name`.
    Result<std::string> ReadText(std::string_view name) const;

private:
    std::filesystem::path m_Root;
};

} // namespace Platform
