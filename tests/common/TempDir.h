#pragma once

// A fresh temporary folder for one test, removed with everything in it when
// the object goes away. Use it as private storage or a package root:
//
//   TempDir dir;
//   Platform::PrivateStorage storage(dir.Path());

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "ossel-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        m_Path = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }

    const std::filesystem::path& Path() const { return m_Path; }

    // Writes `content` to `relative` (creating folders) and returns its path.
    std::filesystem::path Write(std::string_view relative, std::string_view content) const
    {
        const std::filesystem::path path = m_Path / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return path;
    }

    // The whole content of `relative`, or an empty string when absent.
    std::string Read(std::string_view relative) const
    {
        std::ifstream in(m_Path / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_Path;
};
