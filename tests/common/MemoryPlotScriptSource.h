/*
 * Serves plot scripts from a map of paths to bytes, so tests can run without files on disk.
 * Folders are not stored but follow from the paths, which means that an empty folder cannot exist.
 */
#pragma once

#include "story/storyboard/PlotScriptSource.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// An in-memory folder: path -> bytes.
class MemorySource : public Larkspur::Storyboard::PlotScriptSource {
public:
    explicit MemorySource(std::map<std::string, std::string> files) : m_Files(std::move(files)) {}

    bool IsDirectory(const std::string& folder) const override
    {
        // The added slash keeps "story" from matching "storybook/a.csv".
        for (const auto& [path, bytes] : m_Files) {
            if (path.rfind(folder + "/", 0) == 0) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> ListCsv(const std::string& folder) const override
    {
        std::vector<std::string> names;
        const std::string prefix = folder.empty() ? "" : folder + "/";
        for (const auto& [path, bytes] : m_Files) {
            // Only direct children are listed, without their folder: for "a", the path "a/b.csv"
            // gives "b.csv" and "a/c/d.csv" gives nothing. Names come out in the map's sorted
            // order.
            const std::string rest = path.substr(0, prefix.size()) == prefix ? path.substr(prefix.size()) : "";
            if (!rest.empty() && rest.find('/') == std::string::npos && rest.size() > 4 &&
                rest.compare(rest.size() - 4, 4, ".csv") == 0) {
                names.push_back(rest);
            }
        }
        return names;
    }
    bool TryRead(const std::string& path, std::string& bytes, std::string& error) const override
    {
        const auto found = m_Files.find(path);
        // A missing path sets only the error and leaves the bytes as they were.
        if (found == m_Files.end()) {
            error = "Unable to open CSV " + path + ": missing";
            return false;
        }
        bytes = found->second;
        return true;
    }

private:
    std::map<std::string, std::string> m_Files;
};
