#pragma once

#include "story/MessageType.h"
#include "story/time/TimeSpan.h"
#include "story/utility/CsvSlice.h"

#include <cstdint>

namespace Corvel::Utility {

// Typed cell getters: each is CsvSlice::Get with the matching CsvConverters function, so
// every rejected cell throws InvalidCastError with the "Failed to cast" message.
struct CsvSliceTypedGetExtensions {
    static std::int32_t GetInt(const CsvSlice& slice, int row, int col);
    static Larkspur::TimeSpan GetTimeSpanMs(const CsvSlice& slice, int row, int col);
    static Larkspur::TimeSpan GetTimeSpanS(const CsvSlice& slice, int row, int col);
    static Larkspur::MessageType GetMessageType(const CsvSlice& slice, int row, int col);
    static bool GetRune(const CsvSlice& slice, int row, int col);
};

} // namespace Corvel::Utility
