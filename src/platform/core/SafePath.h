#pragma once

// Validation of names that address files below a root folder (private
// storage, the package, bundle folders). A name is a relative path made of
// "/"-separated segments; "..", ".", empty segments, backslashes and NUL
// bytes are refused so that no name can reach outside its root. One leading
// "/" is tolerated because the game's own file names begin with it
// ("/data.bin" means the file data.bin inside the root), and so is one
// trailing "/" on a folder name.

#include <filesystem>
#include <string_view>

#include "platform/core/Result.h"

namespace Platform {

// Checks `name`; on success returns the normalised relative form (no leading "/").
Result<std::string> ValidateRelativeName(std::string_view name);

// Joins a validated name onto `root`; fails for the names ValidateRelativeName refuses.
Result<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view name);

} // namespace Platform
