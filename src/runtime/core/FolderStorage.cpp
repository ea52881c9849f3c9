#include "runtime/core/FolderStorage.h"

#include "story/state/AtomicFile.h"
#include "story/state/SaveFormat.h"

#include <system_error>

namespace Ossel {

FolderStorage::FolderStorage(std::filesystem::path folder) : m_Folder(std::move(folder))
{
    std::error_code ec;
    std::filesystem::create_directories(m_Folder, ec);
}

std::filesystem::path FolderStorage::PathOf(const std::string& name) const
{
    std::string relative = name;
    while (!relative.empty() && relative.front() == '/') {
        relative.erase(relative.begin());
    }
    const std::filesystem::path path(relative);
    if (relative.empty() || relative.find('/') != std::string::npos || path.filename() != path ||
        relative == "." || relative == "..") {
        return {};
    }
    return m_Folder / path;
}

bool FolderStorage::Exists(const std::string& name) const
{
    const auto path = PathOf(name);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::optional<std::vector<std::uint8_t>> FolderStorage::Read(const std::string& name, std::string& error) const
{
    const auto path = PathOf(name);
    if (path.empty()) {
        error = "invalid file name " + name;
        return std::nullopt;
    }
    auto result = Larkspur::ReadWholeFile(path, Larkspur::MaxSaveFileBytes);
    if (!result.Ok) {
        error = result.Reason;
        return std::nullopt;
    }
    return std::move(result.Bytes);
}

StorageResult FolderStorage::Write(const std::string& name, std::span<const std::uint8_t> bytes)
{
    const auto path = PathOf(name);
    if (path.empty()) {
        return {"invalid file name " + name};
    }
    auto result = Larkspur::WriteFileAtomically(path, bytes);
    return {result.Ok ? std::string() : result.Reason};
}

StorageResult FolderStorage::Delete(const std::string& name)
{
    const auto path = PathOf(name);
    if (path.empty()) {
        return {"invalid file name " + name};
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return {ec ? ec.message() : std::string()};
}

StorageResult FolderStorage::Rename(const std::string& from, const std::string& to)
{
    const auto source = PathOf(from);
    const auto target = PathOf(to);
    if (source.empty() || target.empty()) {
        return {"invalid file name " + from + " or " + to};
    }
    std::error_code ec;
    std::filesystem::rename(source, target, ec);
    return {ec ? ec.message() : std::string()};
}

} // namespace Ossel
