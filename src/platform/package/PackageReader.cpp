/*
 * Gives read access to the files under one content folder. Each method that takes a name first has
 * it checked by the SafePath functions and only then touches the disk, so a new method must do the
 * same. A refused name becomes false, an empty list or an Error, depending on the method. Only the
 * root path is kept, so each call sees the folder as it is at that moment.
 */
#include "platform/package/PackageReader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/core/SafePath.h"
#include "platform/package/InstalledLayout.h"
#include "platform/storage/PrivateStorage.h"

#ifndef OSSEL_DEFAULT_CONTENT_DIR
// Used when the build defines no folder; being relative, it then depends on the working directory.
#define OSSEL_DEFAULT_CONTENT_DIR "content"
#endif

namespace Platform {

PackageReader::PackageReader(std::filesystem::path root) : m_Root(std::move(root)) {}

std::filesystem::path PackageReader::DefaultRoot()
{
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("OSSEL_CONTENT_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    if (const auto installed = InstalledLayout::OfThisProcess()) {
        return installed->ContentDir();
    }
    return OSSEL_DEFAULT_CONTENT_DIR;
}

bool PackageReader::DirectoryExists(std::string_view folder) const
{
    const auto path = ResolveUnder(m_Root, folder);
    std::error_code ec;
    // The path is tested first, since a refused name has no value to take.
    return path && std::filesystem::is_directory(path.value(), ec);
}

std::vector<std::string> PackageReader::ListCsv(std::string_view folder) const
{
    std::vector<std::string> names;
    const auto relative = ValidateRelativeName(folder);
    std::error_code ec;
    if (!relative || !std::filesystem::is_directory(m_Root / relative.value(), ec)) {
        return names;
    }
    // The names carry the checked folder in front, such as "EnglishPlotScripts/1.csv", so they can
    // be passed to Open or ReadText as they are.
    const std::string prefix = relative.value() + "/";
    for (const auto& entry : std::filesystem::directory_iterator(m_Root / relative.value(), ec)) {
        const std::string file = entry.path().filename().string();
        std::error_code typeEc;
        // The size test leaves out a file called just ".csv". A folder whose name ends in ".csv"
        // is dropped by the type test.
        if (file.size() > 4 && file.ends_with(".csv") && entry.is_regular_file(typeEc)) {
            names.push_back(prefix + file);
        }
    }
    // std::string compares bytes as char, which is signed here; code-point order
    // of UTF-8 is the unsigned byte order.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
    // The order is by bytes and not by number: "10.csv" comes before "2.csv".
    return names;
}

Result<std::unique_ptr<std::istream>> PackageReader::Open(std::string_view name) const
{
    const auto path = ResolveUnder(m_Root, name);
    if (!path) {
        return Error{path.error()};
    }
    std::error_code ec;
    // Checked before opening because on Linux a folder can be opened as a stream and fails only
    // when read.
    if (!std::filesystem::is_regular_file(path.value(), ec)) {
        return Error{"no such file in the package: " + std::string(name)};
    }
    // Binary mode passes line ends through unchanged, so a reader must cope with "\r\n" itself.
    auto stream = std::make_unique<std::ifstream>(path.value(), std::ios::binary);
    if (!*stream) {
        return Error{"cannot open " + path.value().string()};
    }
    return std::unique_ptr<std::istream>(std::move(stream));
}

Result<std::string> PackageReader::ReadText(std::string_view name) const
{
    const auto path = ResolveUnder(m_Root, name);
    if (!path) {
        return Error{path.error()};
    }
    // A read failure reaches the caller as the Error of ReadWholeFile.
    return ReadWholeFile(path.value());
}

} // namespace Platform
