#pragma once

#include <stdexcept>
#include <string>

namespace Larkspur {

// The error kinds the story engine raises. Broken story content (a malformed trigger, an
// unknown id, a repeated key, a chapter without a branch point) surfaces as one of these,
// carrying the exact message authors see in `ossel-story check`; loading and lookups stop
// at the first one. Catch StoryError to handle all of them.
class StoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument was not acceptable (an unknown chapter id, a repeated table key, a view of
// the wrong width).
class ArgumentError : public StoryError {
public:
    using StoryError::StoryError;
};

// An index was outside its range. ParamName() names the offending parameter ("row",
// "col", ...); the message ends with "(Parameter '<name>')".
class ArgumentOutOfRangeError : public ArgumentError {
public:
    // The generic out-of-range message for `paramName`.
    explicit ArgumentOutOfRangeError(const std::string& paramName);
    // A specific message; the parameter name is appended to it.
    ArgumentOutOfRangeError(const std::string& paramName, const std::string& message);

    const std::string& ParamName() const { return m_ParamName; }

private:
    std::string m_ParamName;
};

// A lookup by id found nothing, or a chapter does not end in a branch point.
class KeyNotFoundError : public StoryError {
public:
    using StoryError::StoryError;
    // "The given key '<key>' was not present in the dictionary."
    static KeyNotFoundError ForKey(const std::string& key);
};

// The content cannot be used as it stands ("Unable to parse trigger.", "Ring reference
// between chapters.").
class InvalidOperationError : public StoryError {
public:
    using StoryError::StoryError;
};

// Chapters kept entering one another at one moment with no wait between them (checks
// or defaults that lead back at once): left alone, the scheduler would fire them for
// ever inside one tick.
class TimelessLoopError : public InvalidOperationError {
public:
    using InvalidOperationError::InvalidOperationError;
};

// A cell could not be converted to its typed value ("Failed to cast ...").
class InvalidCastError : public StoryError {
public:
    using StoryError::StoryError;
};

// A number cell is malformed where the table reads it without a converter.
class FormatError : public StoryError {
public:
    using StoryError::StoryError;
    // "Input string was not in a correct format."
    FormatError();
};

// The message of a repeated key in a table: "An item with the same key has already been
// added. Key: <key>".
ArgumentError DuplicateKeyError(const std::string& key);

} // namespace Larkspur
