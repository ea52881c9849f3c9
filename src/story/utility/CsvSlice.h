#pragma once

#include "story/errors/StoryErrors.h"
#include "story/utility/Csv.h"
#include "story/utility/CsvFieldConverter.h"

#include <string>
#include <string_view>

namespace Corvel::Utility {

// A rectangular view into a shared Csv table: a cheap value, copied freely, that the story
// tables keep instead of copying cells. The view's bounds are informational; reading a
// cell checks only the bounds of the underlying table. A default-constructed view has no
// table and no rows.
class CsvSlice {
public:
    CsvSlice() = default;
    // The whole-table view of `table` (same as table->Slice()).
    explicit CsvSlice(CsvPtr table);
    // A view with exactly these fields (absolute table rows and columns).
    CsvSlice(CsvPtr table, int baseRow, int nRow, int baseColumn, int nColumn);

    const CsvPtr& Reference() const { return m_Reference; }
    int BaseRow() const { return m_BaseRow; }
    int NRow() const { return m_NRow; }
    int BaseColumn() const { return m_BaseColumn; }
    int NColumn() const { return m_NColumn; }

    // The table cell (row + BaseRow, col + BaseColumn); throws ArgumentOutOfRangeError
    // ("row"/"col") outside the table, or "row" when the view has no table.
    const std::string& Get(int row, int col) const;

    // The cell converted with `converter`; a rejected cell throws the Cast error.
    template <class T> T Get(int row, int col, CsvFieldConverter<T> converter) const
    {
        return Cast<T>(Get(row, col), converter);
    }

    // The same table, base column and column count with the given (absolute) rows.
    CsvSlice Rows(int baseRow, int nRow) const;
    // The same table, base row and row count with the given (absolute) columns.
    CsvSlice Columns(int baseColumn, int nColumn) const;

    // Runs `converter` on `text`; on failure throws InvalidCastError with the message
    // Failed to cast "<text>" to <type name>.
    template <class T> static T Cast(std::string_view text, CsvFieldConverter<T> converter)
    {
        T value{};
        if (!converter(text, value)) {
            ThrowCastError(text, CsvTypeName<T>::Value);
        }
        return value;
    }

private:
    [[noreturn]] static void ThrowCastError(std::string_view text, std::string_view typeName);

    CsvPtr m_Reference;
    int m_BaseRow = 0;
    int m_NRow = 0;
    int m_BaseColumn = 0;
    int m_NColumn = 0;
};

} // namespace Corvel::Utility
