#pragma once

// The result of a boundary operation (file, parse, platform): a value, or the
// reason it failed. Errors are values here; the caller decides whether to log,
// retry or give up.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Platform {

struct Error {
    std::string message;
};

// A success or an Error, for operations without a value.
class Status {
public:
    Status() = default;
    Status(Error error) : m_Error(std::move(error.message)) {} // NOLINT(google-explicit-constructor)
    static Status Ok() { return {}; }

    bool ok() const { return !m_Error.has_value(); }
    explicit operator bool() const { return ok(); }
    // The failure's text; empty on success.
    const std::string& error() const
    {
        static const std::string kNone;
        return m_Error ? *m_Error : kNone;
    }

private:
    std::optional<std::string> m_Error;
};

template <class T> class Result {
public:
    Result(T value) : m_Value(std::move(value)) {}     // NOLINT(google-explicit-constructor)
    Result(Error error) : m_Value(std::move(error)) {} // NOLINT(google-explicit-constructor)

    bool ok() const { return std::holds_alternative<T>(m_Value); }
    explicit operator bool() const { return ok(); }
    // The value; only valid when ok().
    T& value() & { return std::get<T>(m_Value); }
    const T& value() const& { return std::get<T>(m_Value); }
    T&& value() && { return std::get<T>(std::move(m_Value)); }
    // The failure's text; empty on success.
    const std::string& error() const
    {
        static const std::string kNone;
        return ok() ? kNone : std::get<Error>(m_Value).message;
    }

private:
    std::variant<T, Error> m_Value;
};

} // namespace Platform
