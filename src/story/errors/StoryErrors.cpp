/*
 * Builds the fixed message texts of the story errors, so that code raising one passes just the
 * parameter name or key.
 */
#include "story/errors/StoryErrors.h"

namespace Larkspur {

// Delegates so that the suffix is added in one place: "row" gives the generic text followed by
// (Parameter 'row').
ArgumentOutOfRangeError::ArgumentOutOfRangeError(const std::string& paramName)
    : ArgumentOutOfRangeError(paramName, "Specified argument was out of the range of valid values.")
{
}

ArgumentOutOfRangeError::ArgumentOutOfRangeError(const std::string& paramName, const std::string& message)
    : ArgumentError(message + " (Parameter '" + paramName + "')"), m_ParamName(paramName)
{
}

KeyNotFoundError KeyNotFoundError::ForKey(const std::string& key)
{
    return KeyNotFoundError("The given key '" + key + "' was not present in the dictionary.");
}

FormatError::FormatError() : StoryError("Input string was not in a correct format.") {}

// Returns the error without throwing it; the throw is left to the caller.
ArgumentError DuplicateKeyError(const std::string& key)
{
    return ArgumentError("An item with the same key has already been added. Key: " + key);
}

} // namespace Larkspur
