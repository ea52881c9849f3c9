/*
 * Serves plot-script files from a directory on disk, with every path resolved against m_Root.
 * File-system errors come back as false, an empty list or an error message rather than as
 * exceptions, which lets a caller carry on with the next file.
 */
#include "story/storyboard/PlotScriptSource.h"

#include "story/utility/Csv.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace Larkspur::Storyboard {

namespace {

bool EndsWithCsv(const std::string& name)
{
    constexpr std::string_view kExtension = ".csv";
    // The size test must come first: for a shorter name the unsigned subtraction would wrap and
    // compare would throw.
    return name.size() >= kExtension.size() &&
           name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) == 0;
}

} // namespace

DirectoryPlotScriptSource::DirectoryPlotScriptSource(std::filesystem::path root) : m_Root(std::move(root)) {}

bool DirectoryPlotScriptSource::IsDirectory(const std::string& folder) const
{
    std::error_code error;
    return std::filesystem::is_directory(m_Root / folder, error);
}

std::vector<std::string> DirectoryPlotScriptSource::ListCsv(const std::string& folder) const
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(m_Root / folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code typeError;
        // An entry whose type cannot be determined gives false here and is still listed, so its
        // trouble can surface when it is read.
        if (!it->is_directory(typeError)) {
            std::string name = it->path().filename().string();
            if (EndsWithCsv(name)) {
                names.push_back(std::move(name));
            }
        }
    }
    // Byte order of UTF-8 names is their code-point order.
    std::sort(names.begin(), names.end());
    return names;
}

bool DirectoryPlotScriptSource::TryRead(const std::string& path, std::string& bytes, std::string& error) const
{
    const std::filesystem::path full = m_Root / path;
    std::error_code status;
    // Some platforms let a stream open a directory and fail only on reading, so this case is
    // answered beforehand.
    if (std::filesystem::is_directory(full, status)) {
        error = "Unable to open CSV " + full.string() + ": " + std::strerror(EISDIR);
        return false;
    }
    // Cleared so that a leftover value from an earlier call is not reported as the cause; if
    // opening sets none, the text is "cannot open".
    errno = 0;
    std::ifstream file(full, std::ios::binary);
    if (!file.is_open()) {
        error = "Unable to open CSV " + full.string() + ": " + (errno != 0 ? std::strerror(errno) : "cannot open");
        return false;
    }
    bytes.clear();
    char chunk[1 << 16];
    // The last, short read sets the fail state, so gcount decides whether a tail remains: 70,000
    // bytes arrive as 65,536 and then 4,464. Testing the size before each read bounds the
    // overshoot to one chunk.
    while (bytes.size() <= Corvel::Utility::Csv::MAX_FILE_BYTES &&
           (file.read(chunk, sizeof chunk) || file.gcount() > 0)) {
        bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) {
        error = "Unable to read CSV from stream: " + full.string();
        return false;
    }
    if (bytes.size() > Corvel::Utility::Csv::MAX_FILE_BYTES) {
        error = "Unable to read CSV " + full.string() + ": more than " +
                std::to_string(Corvel::Utility::Csv::MAX_FILE_BYTES) + " bytes";
        return false;
    }
    return true;
}

} // namespace Larkspur::Storyboard
