/*
 * Binds each kind of cell to a fixed pair of result type and converter, so callers name neither.
 */
#include "story/utility/CsvSliceTypedGetExtensions.h"

#include "story/utility/CsvConverters.h"

namespace Corvel::Utility {

std::int32_t CsvSliceTypedGetExtensions::GetInt(const CsvSlice& slice, int row, int col)
{
    return slice.Get<std::int32_t>(row, col, &CsvConverters::ToInt);
}

Larkspur::TimeSpan CsvSliceTypedGetExtensions::GetTimeSpanMs(const CsvSlice& slice, int row, int col)
{
    return slice.Get<Larkspur::TimeSpan>(row, col, &CsvConverters::ToTimeSpanMs);
}

Larkspur::TimeSpan CsvSliceTypedGetExtensions::GetTimeSpanS(const CsvSlice& slice, int row, int col)
{
    // Both time getters return the same type, so swapping them still compiles. The converter alone
    // decides how the cell's number is read.
    return slice.Get<Larkspur::TimeSpan>(row, col, &CsvConverters::ToTimeSpanS);
}

Larkspur::MessageType CsvSliceTypedGetExtensions::GetMessageType(const CsvSlice& slice, int row, int col)
{
    return slice.Get<Larkspur::MessageType>(row, col, &CsvConverters::ToMessageType);
}

bool CsvSliceTypedGetExtensions::GetRune(const CsvSlice& slice, int row, int col)
{
    return slice.Get<bool>(row, col, &CsvConverters::ToRune);
}

} // namespace Corvel::Utility
