#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvel::Utility {

class CsvSlice;
class Csv;

// Tables are shared by every view and story table built on them.
using CsvPtr = std::shared_ptr<const Csv>;

// A parsed comma-separated table of strings, immutable once built. Every row has exactly
// NColumn() cells: the reader pads short rows with empty cells and cuts long ones, so the
// story tables can read any cell of any row. Cells are never trimmed here.
//
// Tables are held by std::shared_ptr (CsvPtr) so that views (CsvSlice) can share them
// without copying; Slice() therefore needs the table to be owned by a shared_ptr.
class Csv : public std::enable_shared_from_this<Csv> {
public:
    static constexpr int DEFAULT_RESERVED_ENTRIES = 70; // cells reserved per column
    static constexpr int DEFAULT_RESERVED_CHARS = 1000; // characters reserved per cell
    // Limits on what a table may hold, far above any plot script, so that a damaged or
    // hostile file (a device that never ends, one huge cell, a column count near 2^31)
    // is refused with a message instead of exhausting memory or stalling the game.
    static constexpr std::size_t MAX_FILE_BYTES = 32u << 20;
    static constexpr std::size_t MAX_CELL_BYTES = 64u << 10;
    static constexpr int MAX_COLUMNS = 1024;
    static constexpr std::size_t MAX_CELLS = 1u << 22;

    // A table of `nColumn` columns over `fields` in row-major order (cell (row, col) is
    // fields[col + row * nColumn]); trailing cells that do not fill a row are ignored.
    // A column count of 0 gives the empty table whatever `fields` holds.
    Csv(int nColumn, std::vector<std::string> fields);

    int NRow() const { return m_NRow; }
    int NColumn() const { return m_NColumn; }

    // The cell at (row, col). Throws ArgumentOutOfRangeError naming "row" or "col" (the
    // row is tested first).
    const std::string& operator()(int row, int col) const;

    // A view of the whole table. Requires the table to be owned by a shared_ptr.
    CsvSlice Slice() const;

    // Parses `text` into a table of `nColumn` columns. Returns false (and a null table) for
    // a malformed quote, a cell longer than MAX_CELL_BYTES, more than MAX_CELLS cells or a
    // text longer than MAX_FILE_BYTES; nothing is logged, and `error`, when given, receives the reason with
    // its line ("malformed quote on line 3"). Leading and trailing CR/LF are ignored; CR
    // outside quotes is dropped; "" inside a quoted cell is one quote. Throws
    // ArgumentOutOfRangeError for a column count below 0 or above MAX_COLUMNS.
    static bool TryParse(std::string_view text, int nColumn, CsvPtr& table, std::string* error = nullptr);

    // Reads the rest of `stream` as UTF-8 (see Utf8Text) and parses it. A read error, and
    // a stream longer than MAX_FILE_BYTES, is logged ("Unable to read CSV from stream:
    // ...") and gives false; when `error` is given it receives the same line.
    static bool TryReadFromStream(std::istream& stream, int nColumn, CsvPtr& table, std::string* error = nullptr);

    // Opens `path` and reads it as TryReadFromStream does. An open error is logged
    // ("Unable to open CSV <path>: <reason>") and gives false; `error` receives the line.
    static bool TryReadFromFile(const std::filesystem::path& path, int nColumn, CsvPtr& table,
                                std::string* error = nullptr);

private:
    std::vector<std::string> _Fields;
    int m_NRow = 0;
    int m_NColumn = 0;
};

} // namespace Corvel::Utility
