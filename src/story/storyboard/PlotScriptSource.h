#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Larkspur::Storyboard {

// Where a plot-script folder's files come from. The game reads them from the application
// package, the story tool from the file system; the loader (PlotScriptLoader) only sees
// this interface. Paths are relative to the source's root and use "/".
class PlotScriptSource {
public:
    virtual ~PlotScriptSource() = default;

    // True when the folder exists.
    virtual bool IsDirectory(const std::string& folder) const = 0;
    // The names (not paths) of the files directly in `folder` whose names end in ".csv"
    // (case-sensitive), in ordinal code-point order. Empty for a missing folder.
    virtual std::vector<std::string> ListCsv(const std::string& folder) const = 0;
    // Reads a whole file as bytes. On failure returns false and sets `error` to a message
    // naming the file.
    virtual bool TryRead(const std::string& path, std::string& bytes, std::string& error) const = 0;
};

// A PlotScriptSource over a directory of the file system.
class DirectoryPlotScriptSource : public PlotScriptSource {
public:
    explicit DirectoryPlotScriptSource(std::filesystem::path root);

    bool IsDirectory(const std::string& folder) const override;
    std::vector<std::string> ListCsv(const std::string& folder) const override;
    bool TryRead(const std::string& path, std::string& bytes, std::string& error) const override;

private:
    std::filesystem::path m_Root;
};

} // namespace Larkspur::Storyboard
