#pragma once
// The error raised when a save file's bytes cannot be turned back into a record:
// truncated, oversized, of another format version, or failing its checksum. The
// message names what was wrong so the caller can log it and set the file aside.

#include <stdexcept>
#include <string>

namespace Larkspur {

class SaveFileError : public std::runtime_error {
public:
    explicit SaveFileError(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace Larkspur
