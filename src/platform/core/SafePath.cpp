/*
 * Turns a caller's name into a path below a root folder: the name is first reduced to checked
 * relative text, then joined. A refused name comes back as an Error and is not joined.
 */
#include "platform/core/SafePath.h"

#include <algorithm>

namespace Platform {

Result<std::string> ValidateRelativeName(std::string_view name)
{
    std::string_view rest = name;
    if (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
    }
    // A folder may be named with a trailing "/" ("Scripts/PlayerResponse/").
    if (!rest.empty() && rest.back() == '/') {
        rest.remove_suffix(1);
    }
    if (rest.empty()) {
        return Error{"empty name"};
    }
    if (rest.find('\0') != std::string_view::npos || rest.find('\\') != std::string_view::npos) {
        return Error{"name contains a forbidden character: " + std::string(name.substr(0, name.find('\0')))};
    }
    std::size_t start = 0;
    // The <= lets the loop see an empty last segment: "a//" was cut to "a/" above, and the pass at
    // start 2 finds nothing after the slash and refuses it.
    while (start <= rest.size()) {
        const std::size_t end = std::min(rest.find('/', start), rest.size());
        const std::string_view segment = rest.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return Error{"name leaves its folder or has an empty part: " + std::string(name)};
        }
        start = end + 1;
    }
    return std::string(rest);
}

Result<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view name)
{
    auto relative = ValidateRelativeName(name);
    if (!relative) {
        return Error{relative.error()};
    }
    // operator/ would discard `root` if the right side were absolute. That cannot happen here:
    // "//x" still begins with an empty segment after one slash is cut, so it was refused.
    return root / std::filesystem::path(relative.value());
}

} // namespace Platform
