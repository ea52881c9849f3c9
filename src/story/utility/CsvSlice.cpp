/*
 * Translates view-relative cell positions into positions in a shared table, which each derived
 * view keeps alive through its own CsvPtr.
 */
#include "story/utility/CsvSlice.h"

#include <string>

namespace Corvel::Utility {

// The counts read m_Reference, which is declared before them, because `table` is already moved
// from.
CsvSlice::CsvSlice(CsvPtr table)
    : m_Reference(std::move(table)), m_NRow(m_Reference ? m_Reference->NRow() : 0),
      m_NColumn(m_Reference ? m_Reference->NColumn() : 0)
{
}

CsvSlice::CsvSlice(CsvPtr table, int baseRow, int nRow, int baseColumn, int nColumn)
    : m_Reference(std::move(table)), m_BaseRow(baseRow), m_NRow(nRow), m_BaseColumn(baseColumn), m_NColumn(nColumn)
{
}

const std::string& CsvSlice::Get(int row, int col) const
{
    if (!m_Reference) {
        throw Larkspur::ArgumentOutOfRangeError("row");
    }
    return (*m_Reference)(row + m_BaseRow, col + m_BaseColumn);
}

CsvSlice CsvSlice::Rows(int baseRow, int nRow) const
{
    // Replaces the base instead of adding to it: on a view starting at row 10, Rows(2, 3) starts
    // at table row 2.
    return CsvSlice(m_Reference, baseRow, nRow, m_BaseColumn, m_NColumn);
}

CsvSlice CsvSlice::Columns(int baseColumn, int nColumn) const
{
    return CsvSlice(m_Reference, m_BaseRow, m_NRow, baseColumn, nColumn);
}

void CsvSlice::ThrowCastError(std::string_view text, std::string_view typeName)
{
    throw Larkspur::InvalidCastError("Failed to cast \"" + std::string(text) + "\" to " + std::string(typeName));
}

} // namespace Corvel::Utility
