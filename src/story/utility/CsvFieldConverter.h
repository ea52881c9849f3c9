#pragma once

#include "story/MessageType.h"
#include "story/time/TimeSpan.h"

#include <cstdint>
#include <string_view>

namespace Corvel::Utility {

// The signature of a cell converter for a target type T: it reads the cell text, stores
// the converted value in `value` and reports whether the text was acceptable.
template <class T> using CsvFieldConverter = bool (*)(std::string_view text, T& value);

// The type name a failed conversion reports ("Failed to cast \"x\" to Int32"). Specialise
// it for every type read through a converter.
template <class T> struct CsvTypeName;

template <> struct CsvTypeName<std::int32_t> {
    static constexpr std::string_view Value = "Int32";
};
template <> struct CsvTypeName<bool> {
    static constexpr std::string_view Value = "Boolean";
};
template <> struct CsvTypeName<Larkspur::TimeSpan> {
    static constexpr std::string_view Value = "TimeSpan";
};
template <> struct CsvTypeName<Larkspur::MessageType> {
    static constexpr std::string_view Value = "MessageType";
};

} // namespace Corvel::Utility
