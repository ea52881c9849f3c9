/*
 * Turns comma-separated text into a read-only table with a fixed number of columns.
 * TryReadFromFile opens the file and passes it to TryReadFromStream, which collects the bytes
 * under a size limit and passes them on to TryParse. The parser walks the text once, appending
 * cells to one flat list and evening out each row as it ends. Because rows then have equal length,
 * the call operator finds a cell by arithmetic alone.
 */
#include "story/utility/Csv.h"

#include "story/errors/StoryErrors.h"
#include "story/utility/CsvSlice.h"
#include "story/utility/DebugLog.h"
#include "story/utility/Utf8Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>

namespace Corvel::Utility {

namespace {

constexpr std::array<char, 2> _Linebreaks = {'\r', '\n'};

bool IsLinebreak(char ch) { return ch == _Linebreaks[0] || ch == _Linebreaks[1]; }

// Characters that end a run of plain cell text.
constexpr std::array<bool, 256> MakeSpecialTable()
{
    // Indexed through unsigned char, because a plain char may be signed and a UTF-8 byte above 127
    // would then become a negative index.
    std::array<bool, 256> table{};
    table[static_cast<unsigned char>(',')] = true;
    table[static_cast<unsigned char>('\n')] = true;
    table[static_cast<unsigned char>('\r')] = true;
    table[static_cast<unsigned char>('"')] = true;
    return table;
}
constexpr std::array<bool, 256> kSpecial = MakeSpecialTable();

// Gives a finished row exactly nColumn cells: pads a short row with empty cells, drops the
// trailing cells of a long one.
void FinishRow(std::vector<std::string>& fields, std::size_t cellsInRow, std::size_t nColumn)
{
    // The row being finished must be the last one in the list, since cells are added or dropped at
    // its end. With three columns, "a,b" gains one empty cell and "a,b,c,d" loses "d".
    if (cellsInRow < nColumn) {
        fields.resize(fields.size() + (nColumn - cellsInRow));
    } else if (cellsInRow > nColumn) {
        fields.resize(fields.size() - (cellsInRow - nColumn));
    }
}

std::string ErrnoMessage(int error) { return error != 0 ? std::strerror(error) : "unknown error"; }

} // namespace

Csv::Csv(int nColumn, std::vector<std::string> fields)
{
    if (nColumn <= 0) {
        return;
    }
    m_NColumn = nColumn;
    // The division drops an incomplete last row: 7 fields in 3 columns make 2 rows, and the resize
    // below cuts the list to 6.
    m_NRow = static_cast<int>(fields.size() / static_cast<std::size_t>(nColumn));
    fields.resize(static_cast<std::size_t>(m_NRow) * static_cast<std::size_t>(nColumn));
    _Fields = std::move(fields);
}

const std::string& Csv::operator()(int row, int col) const
{
    if (row < 0 || row >= m_NRow) {
        throw Larkspur::ArgumentOutOfRangeError("row");
    }
    if (col < 0 || col >= m_NColumn) {
        throw Larkspur::ArgumentOutOfRangeError("col");
    }
    // Cells lie row after row: with 3 columns, row 2 and column 1 give index 7. Widening before
    // the multiplication keeps a large table from overflowing int.
    return _Fields[static_cast<std::size_t>(col) + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_NColumn)];
}

// The slice shares ownership of the table, so the table must itself be held by a shared_ptr;
// shared_from_this throws otherwise.
CsvSlice Csv::Slice() const { return CsvSlice(shared_from_this()); }

bool Csv::TryParse(std::string_view text, int nColumn, CsvPtr& table, std::string* error)
{
    // Cleared first, so a failed parse leaves a null table. A column count out of range throws,
    // while bad text returns false.
    table.reset();
    if (nColumn < 0 || nColumn > MAX_COLUMNS) {
        throw Larkspur::ArgumentOutOfRangeError("nColumn");
    }
    const std::string_view whole = text;
    // The reason, with the line of `at` in the whole text.
    const auto fail = [&](const char* what, std::size_t at) {
        if (error != nullptr) {
            const auto line =
                1 + std::count(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(std::min(at, whole.size())),
                               '\n');
            *error = std::string(what) + " on line " + std::to_string(line);
        }
        return false;
    };
    if (text.size() > MAX_FILE_BYTES) {
        if (error != nullptr) {
            *error = "more than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        }
        return false;
    }
    while (!text.empty() && IsLinebreak(text.front())) {
        text.remove_prefix(1);
    }
    // Without this, the line break that ends a file would add a row of empty cells. Blank lines
    // between rows stay and do become such rows.
    while (!text.empty() && IsLinebreak(text.back())) {
        text.remove_suffix(1);
    }
    const auto base = static_cast<std::size_t>(text.data() - whole.data());
    const std::string cellTooLong = "a cell longer than " + std::to_string(MAX_CELL_BYTES) + " bytes";
    if (nColumn == 0) {
        if (!text.empty()) {
            return fail("cells in a table of no columns", base);
        }
        table = std::make_shared<const Csv>(0, std::vector<std::string>{});
        return true;
    }

    const auto columns = static_cast<std::size_t>(nColumn);
    std::vector<std::string> fields;
    // Growing a list of millions of cells moves every cell many times; a count of line
    // feeds (an upper bound on the rows outside quotes) is far cheaper.
    const auto lineFeeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    // The last row has no line feed after the trimming, hence the one added. The cap stops a text
    // made mostly of line feeds from reserving more than MAX_CELLS slots.
    fields.reserve(
        std::min<std::size_t>(std::max<std::size_t>(DEFAULT_RESERVED_ENTRIES, lineFeeds + 1) * columns, MAX_CELLS));
    const std::string tooManyCells = "more than " + std::to_string(MAX_CELLS) + " cells";
    std::string buffer;
    buffer.reserve(DEFAULT_RESERVED_CHARS);
    std::size_t cellsInRow = 0; // completed cells of the current row
    // Starts as a line feed so that a quote at the very start of the text counts as the start of a
    // cell.
    char previous = '\n';

    const char* const data = text.data();
    const std::size_t size = text.size();
    std::size_t pos = 0;
    while (pos < size) {
        // Plain text up to the next special character goes into the cell in one step; a
        // cell without carriage returns is taken straight from the text.
        std::size_t end = pos;
        while (end < size && !kSpecial[static_cast<unsigned char>(data[end])]) {
            ++end;
        }
        if (end - pos > MAX_CELL_BYTES || buffer.size() + (end - pos) > MAX_CELL_BYTES) {
            return fail(cellTooLong.c_str(), base + pos);
        }
        if (end > pos) {
            // Remembers the last plain character, so that a quote inside unquoted text, as in
            // ab"c, is refused further down.
            previous = data[end - 1];
            // The shortcut needs an empty buffer: an earlier piece of the same cell, such as text
            // before a carriage return, must be joined with this run first.
            if (end < size && (data[end] == ',' || data[end] == '\n') && buffer.empty()) {
                fields.emplace_back(data + pos, end - pos);
                previous = data[end];
                ++cellsInRow;
                if (data[end] == '\n') {
                    FinishRow(fields, cellsInRow, columns);
                    cellsInRow = 0;
                    // Checked after FinishRow, so the cells added as padding count towards the
                    // limit too.
                    if (fields.size() > MAX_CELLS) {
                        return fail(tooManyCells.c_str(), base + end);
                    }
                }
                pos = end + 1;
                continue;
            }
            buffer.append(data + pos, end - pos);
            pos = end;
            if (pos >= size) {
                break;
            }
        }

        const char ch = data[pos];
        if (ch == '\n') {
            // Copied rather than moved, so the buffer keeps its capacity for the next cell.
            fields.push_back(buffer);
            buffer.clear();
            // The cell just pushed is not in cellsInRow yet, hence the one added.
            FinishRow(fields, cellsInRow + 1, columns);
            cellsInRow = 0;
            if (fields.size() > MAX_CELLS) {
                return fail(tooManyCells.c_str(), base + pos);
            }
            ++pos;
        } else if (ch == ',') {
            fields.push_back(buffer);
            buffer.clear();
            ++cellsInRow;
            ++pos;
        } else if (ch == '\r') {
            // Carriage returns outside quotes are dropped, so CR LF and LF endings read alike.
            // They still become the previous character, so a quote right after one is refused.
            ++pos;
        } else {
            // An opening quote: only at the start of a cell.
            if (previous != ',' && previous != '\n') {
                return fail("malformed quote", base + pos);
            }
            const std::size_t open = pos;
            std::size_t search = pos + 1;
            // Each round copies the text up to the next quote, keeping commas and line breaks as
            // cell text. For "a""b" the first round adds a and one quote, the second adds b, and
            // the cell reads a"b.
            for (;;) {
                const void* found = std::memchr(data + search, '"', size - search);
                if (found == nullptr) {
                    return fail("malformed quote", base + open);
                }
                const std::size_t close = static_cast<std::size_t>(static_cast<const char*>(found) - data);
                if (buffer.size() + (close - search) > MAX_CELL_BYTES) {
                    return fail(cellTooLong.c_str(), base + open);
                }
                buffer.append(data + search, close - search);
                const std::size_t after = close + 1;
                if (after >= size) {
                    pos = after;
                    break;
                }
                const char next = data[after];
                if (next == '"') {
                    buffer.push_back('"');
                    search = after + 1;
                    continue;
                }
                if (next == ',' || next == '\r' || next == '\n') {
                    // Leaves the separator unread; the outer loop then ends the cell or skips the
                    // carriage return.
                    pos = after;
                    break;
                }
                return fail("malformed quote", base + open);
            }
        }
        previous = ch;
    }

    // The last cell has no separator after it, so it is added here. This also gives "a," its empty
    // second cell, and turns an empty text into one row of empty cells.
    fields.push_back(std::move(buffer));
    FinishRow(fields, cellsInRow + 1, columns);
    table = std::make_shared<const Csv>(nColumn, std::move(fields));
    return true;
}

bool Csv::TryReadFromStream(std::istream& stream, int nColumn, CsvPtr& table, std::string* error)
{
    table.reset();
    std::string bytes;
    // Cleared so that a failure message does not report an error left over from an earlier call.
    errno = 0;
    std::array<char, 1 << 16> chunk{};
    // A short last read sets the fail state but still delivers bytes, so gcount decides. A stream
    // of 100,000 bytes gives 65,536, then 34,464, then nothing, which ends the loop. The size test
    // stops reading within one chunk past the limit.
    while (bytes.size() <= MAX_FILE_BYTES && (stream.read(chunk.data(), chunk.size()) || stream.gcount() > 0)) {
        bytes.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
    }
    // Only bad() means a read error; reaching the end of the stream sets other flags and is the
    // normal way out.
    if (stream.bad() || bytes.size() > MAX_FILE_BYTES) {
        const std::string message =
            "Unable to read CSV from stream: " +
            (stream.bad() ? ErrnoMessage(errno) : "more than " + std::to_string(MAX_FILE_BYTES) + " bytes");
        DebugLog::Write(DebugLog::Level::Error, message);
        if (error != nullptr) {
            *error = message;
        }
        return false;
    }
    return TryParse(Utf8Text::FromBytes(bytes), nColumn, table);
}

bool Csv::TryReadFromFile(const std::filesystem::path& path, int nColumn, CsvPtr& table, std::string* error)
{
    table.reset();
    errno = 0;
    std::ifstream file;
    std::error_code status;
    // A directory opens like an empty file on POSIX; refuse it as the open error it is.
    if (!std::filesystem::is_directory(path, status)) {
        file.open(path, std::ios::binary);
    } else {
        // The file stays closed, so the check below reports this like a failed open.
        errno = EISDIR;
    }
    if (!file.is_open()) {
        const std::string message = "Unable to open CSV " + path.string() + ": " + ErrnoMessage(errno);
        DebugLog::Write(DebugLog::Level::Error, message);
        if (error != nullptr) {
            *error = message;
        }
        return false;
    }
    return TryReadFromStream(file, nColumn, table, error);
}

} // namespace Corvel::Utility
