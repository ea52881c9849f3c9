#pragma once
// Whole-file reads and crash-safe whole-file writes for the save files.
//
// A write goes to a temporary file beside the target, is flushed to the disk and
// then renamed over the target, so a crash or a full disk leaves either the old
// file or the new one, never a torn mix. Failures come back as a result carrying
// the reason; nothing is thrown for I/O errors.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Larkspur {

// Outcome of a file operation: `Ok`, or the reason it failed.
struct FileResult {
    bool Ok = true;
    std::string Reason;
};

// Bytes read from a file, or the reason they could not be read.
struct FileReadResult {
    bool Ok = true;
    std::string Reason;
    std::vector<std::uint8_t> Bytes;
};

// Replaces `path` with `bytes`: temporary file, fsync, rename, fsync of the folder.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Reads all of `path`; a file larger than `maxBytes` is refused unread.
FileReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace Larkspur
