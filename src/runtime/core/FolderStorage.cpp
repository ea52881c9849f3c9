/*
 * Adapts the platform's private storage to the interface the runtime saves through. Read, Write,
 * Delete and Rename first check that the name is flat, then pass the work to m_Storage and turn
 * its status into an error text. An empty text in a StorageResult means success.
 */
#include "runtime/core/FolderStorage.h"

#include "platform/storage/Generations.h"
#include "story/state/SaveFormat.h"

#include <string_view>
#include <system_error>

namespace Ossel {

namespace {
// "/data.bin" or "data.bin"; the platform's storage refuses the names that
// leave the folder, this refuses the ones that go into a sub-folder.
bool IsFlatName(const std::string& name)
{
    // Leading slashes are skipped, then no other may follow: "/data.bin" passes, "saves/data.bin"
    // does not. An empty name or one of slashes alone has no first character and is refused.
    const auto first = name.find_first_not_of('/');
    return first != std::string::npos && name.find('/', first) == std::string::npos;
}

StorageResult Refused(const std::string& name) { return {"invalid file name " + name}; }
} // namespace

FolderStorage::FolderStorage(std::filesystem::path folder) : m_Storage(std::move(folder)) {}

bool FolderStorage::Exists(const std::string& name) const { return IsFlatName(name) && m_Storage.Exists(name); }

std::optional<std::vector<std::uint8_t>> FolderStorage::Read(const std::string& name, std::string& error) const
{
    if (!IsFlatName(name)) {
        error = Refused(name).Error;
        return std::nullopt;
    }
    const auto path = m_Storage.PathOf(name);
    if (!path) {
        error = path.error();
        return std::nullopt;
    }
    std::error_code ec;
    // The size is asked before any byte is read, so an oversized file costs no memory. If the size
    // cannot be had, as for a missing file, the read below goes ahead and reports its own error.
    const auto size = std::filesystem::file_size(path.value(), ec);
    if (!ec && size > Larkspur::MaxSaveFileBytes) {
        error = path.value().string() + " is larger than any save (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    auto bytes = m_Storage.Read(name);
    if (!bytes) {
        error = bytes.error();
        return std::nullopt;
    }
    const std::string& text = bytes.value();
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

StorageResult FolderStorage::Write(const std::string& name, std::span<const std::uint8_t> bytes)
{
    if (!IsFlatName(name)) {
        return Refused(name);
    }
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const auto status = m_Storage.WriteKeepingPrevious(name, view);
    return {status ? std::string() : status.error()};
}

StorageResult FolderStorage::Delete(const std::string& name)
{
    if (!IsFlatName(name)) {
        return Refused(name);
    }
    // The save goes first and its backup only once that succeeded, so a failed delete leaves the
    // backup in place. Removing both matters: a backup left behind could bring the deleted save
    // back.
    auto status = m_Storage.Delete(name);
    if (status) {
        status = m_Storage.Delete(Platform::BackupName(name));
    }
    return {status ? std::string() : status.error()};
}

StorageResult FolderStorage::Rename(const std::string& from, const std::string& to)
{
    if (!IsFlatName(from) || !IsFlatName(to)) {
        // Names the offender: `to` when `from` is fine, otherwise `from`, even if both are bad.
        return Refused(IsFlatName(from) ? to : from);
    }
    const auto status = m_Storage.Rename(from, to);
    return {status ? std::string() : status.error()};
}

// Meant for display, so a name the storage refuses comes back unchanged instead of as an error.
std::string FolderStorage::Where(const std::string& name) const
{
    const auto path = m_Storage.PathOf(name);
    return path ? path.value().string() : name;
}

StorageResult FolderStorage::FolderProblem() const { return {m_Storage.FolderStatus().error()}; }

} // namespace Ossel
