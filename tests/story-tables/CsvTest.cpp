/*
 * Checks the CSV reader from raw bytes to typed cells. Csv parses text, a stream or a file into a
 * table of fixed width, padding short rows and cutting long ones; CsvSlice views part of that
 * table, and the converters and typed getters turn its cells into numbers, times and flags. The
 * parser is tested with hand-written cases and again against a plain reference parser on generated
 * text. Malformed text is reported by a false result and a null table, while a negative column
 * count or a bad index raises.
 */
#include "story/utility/Csv.h"
#include "story/errors/StoryErrors.h"
#include "story/utility/CsvConverters.h"
#include "story/utility/CsvSlice.h"
#include "story/utility/CsvSliceTypedGetExtensions.h"
#include "story/utility/DebugLog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using Corvel::Utility::Csv;
using Corvel::Utility::CsvConverters;
using Corvel::Utility::CsvPtr;
using Corvel::Utility::CsvSlice;
using Corvel::Utility::CsvSliceTypedGetExtensions;
using Corvel::Utility::DebugLog;
using Larkspur::TimeSpan;
using Rows = std::vector<std::vector<std::string>>;

namespace {

Rows ToRows(const Csv& table)
{
    Rows rows;
    for (int row = 0; row < table.NRow(); ++row) {
        rows.emplace_back();
        for (int col = 0; col < table.NColumn(); ++col) {
            rows.back().push_back(table(row, col));
        }
    }
    return rows;
}

struct ParseCase {
    const char* Name;
    std::string Text;
    int Columns;
    Rows Expected;
};

// Captures the debug log while alive.
class LogCapture {
public:
    // The sink captures this object's address, so the capture must stay where it was built. Lines
    // is declared before m_Previous and therefore exists before the sink is installed.
    LogCapture()
        : m_Previous(DebugLog::SetSink([this](DebugLog::Level, std::string_view line) { Lines.emplace_back(line); }))
    {
    }
    // Without this the log would go on calling a sink that points at a destroyed object.
    ~LogCapture() { DebugLog::SetSink(m_Previous); }
    std::vector<std::string> Lines;

private:
    DebugLog::Sink m_Previous;
};

} // namespace

TEST(Csv, ParsesTablesRowByRow)
{
    // Carriage returns and line feeds are cut off both ends of the text first, so blank lines
    // there vanish while a blank line between rows stays. A carriage return outside quotes adds
    // nothing to a cell, which is why a quoted a, a carriage return and b give the single cell ab.
    const std::vector<ParseCase> cases = {
        {"empty text is one empty row", "", 3, {{"", "", ""}}},
        {"short row is padded", "a,b", 3, {{"a", "b", ""}}},
        {"long row keeps its first cells", "a,b,c,d", 3, {{"a", "b", "c"}}},
        {"only the long row is cut", "a,b\nc,d,e,f\ng", 2, {{"a", "b"}, {"c", "d"}, {"g", ""}}},
        {"quoted cell keeps commas and line feeds", "\"x,y\nz\",w", 2, {{"x,y\nz", "w"}}},
        {"doubled quote is one quote", "\"say \"\"hi\"\"\",2", 2, {{"say \"hi\"", "2"}}},
        {"quoted cell at the very end", "a,\"b\"", 2, {{"a", "b"}}},
        {"empty quoted cell", "\"\",x", 2, {{"", "x"}}},
        {"quoted carriage return is kept", "\"a\r\nb\"", 1, {{"a\r\nb"}}},
        {"blank line inside is a row of empty cells", "a\n\nb", 1, {{"a"}, {""}, {"b"}}},
        {"blank lines at both ends vanish", "\r\n\na,b\n\r\n", 2, {{"a", "b"}}},
        {"spaces and tabs are kept", " a\t, b ", 2, {{" a\t", " b "}}},
        {"carriage return outside quotes is dropped", "a\rb,c", 2, {{"ab", "c"}}},
        {"text after a quoted cell and a carriage return joins it", "\"a\"\rb,c", 2, {{"ab", "c"}}},
        {"utf-8 cells pass unchanged", "héllo,日本", 2, {{"héllo", "日本"}}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        CsvPtr table;
        ASSERT_TRUE(Csv::TryParse(testCase.Text, testCase.Columns, table));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(ToRows(*table), testCase.Expected);
    }
}

TEST(Csv, MalformedQuotesFailWithNullTable)
{
    const std::vector<std::string> cases = {
        "ab\"c\",d",        // quote in the middle of an unquoted cell
        "a,\"never closed", // unterminated
        "\"a\"b,c",         // letter after the closing quote
        "a\r\"b\"",         // a quote after a carriage return is not at a cell start
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        // The table starts filled, so the null check shows that a failed parse clears the output
        // instead of leaving the old table.
        CsvPtr table = std::make_shared<const Csv>(1, std::vector<std::string>{"stale"});
        EXPECT_FALSE(Csv::TryParse(text, 2, table));
        EXPECT_EQ(table, nullptr);
    }
}

TEST(Csv, CrLfAndLfLineEndsGiveTheSameTable)
{
    CsvPtr lf;
    CsvPtr crlf;
    ASSERT_TRUE(Csv::TryParse("1,a,\"q\"\n2,b,c\n", 3, lf));
    // The closing quote is followed by a carriage return here, which must be accepted just like a
    // line feed.
    ASSERT_TRUE(Csv::TryParse("1,a,\"q\"\r\n2,b,c\r\n", 3, crlf));
    EXPECT_EQ(ToRows(*lf), ToRows(*crlf));
}

TEST(Csv, ZeroColumnsSucceedsOnlyForEmptyText)
{
    CsvPtr table;
    ASSERT_TRUE(Csv::TryParse("\r\n\n", 0, table));
    EXPECT_EQ(table->NRow(), 0);
    EXPECT_EQ(table->NColumn(), 0);
    // Text that needs a column is an ordinary failure at width zero, but a negative width raises.
    EXPECT_FALSE(Csv::TryParse("a", 0, table));
    EXPECT_THROW(Csv::TryParse("a", -1, table), Larkspur::ArgumentOutOfRangeError);
    // With a width of zero the row count cannot be cells divided by width; it is 0 even though
    // cells were given.
    EXPECT_EQ(Csv(0, {"a", "b"}).NRow(), 0);
}

TEST(Csv, IndexerNamesTheParameterOutOfRange)
{
    const auto table = std::make_shared<const Csv>(2, std::vector<std::string>{"a", "b", "c", "d"});
    EXPECT_EQ((*table)(1, 0), "c");
    // When both are out of range, as in 5 and 5, the row is the one named.
    const struct {
        int Row;
        int Col;
        const char* Param;
    } cases[] = {{2, 0, "row"}, {-1, 0, "row"}, {0, 2, "col"}, {0, -1, "col"}, {5, 5, "row"}};
    for (const auto& c : cases) {
        try {
            (void)(*table)(c.Row, c.Col);
            ADD_FAILURE() << c.Row << "," << c.Col;
        } catch (const Larkspur::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), c.Param);
            EXPECT_NE(std::string(error.what()).find(std::string("(Parameter '") + c.Param + "')"), std::string::npos);
        }
    }
}

TEST(CsvSlice, ViewsShareTheTableAndCheckOnlyTableBounds)
{
    CsvPtr table;
    ASSERT_TRUE(Csv::TryParse("a,b,c\nd,e,f\ng,h,i", 3, table));
    const CsvSlice whole = table->Slice();
    EXPECT_EQ(whole.NRow(), 3);
    EXPECT_EQ(whole.NColumn(), 3);
    // The view starts at table row 1 and column 1, the cell e. Its size is not enforced, so row 1
    // and column 1 of the view reach table row 2 and column 2, the cell i.
    const CsvSlice view = whole.Rows(1, 1).Columns(1, 1);
    EXPECT_EQ(view.Get(0, 0), "e");
    // Bounds of a view are informational.
    EXPECT_EQ(view.Get(1, 1), "i");
    EXPECT_THROW((void)view.Get(2, 0), Larkspur::ArgumentOutOfRangeError);
    // Rows() takes an absolute base row, not one relative to the view.
    EXPECT_EQ(view.Rows(2, 1).Get(0, 0), "h");
    EXPECT_THROW((void)CsvSlice().Get(0, 0), Larkspur::ArgumentOutOfRangeError);
}

TEST(CsvConverters, ConvertCellsOrReportFailure)
{
    // Starts at -1 so that the zero written for an empty cell shows. An empty cell is valid, but a
    // lone space, as tested below, is not.
    std::int32_t number = -1;
    EXPECT_TRUE(CsvConverters::ToInt("", number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(CsvConverters::ToInt(" -42\t", number));
    EXPECT_EQ(number, -42);
    EXPECT_TRUE(CsvConverters::ToInt("+7", number));
    EXPECT_EQ(number, 7);
    for (const char* bad : {" ", "1.0", "12a", "2147483648", "0x10", "--1"}) {
        SCOPED_TRACE(bad);
        // Set again each round, so the zero after a failure is known to come from the call.
        number = 5;
        EXPECT_FALSE(CsvConverters::ToInt(bad, number));
        EXPECT_EQ(number, 0);
    }
    EXPECT_TRUE(CsvConverters::ToInt("-2147483648", number));
    EXPECT_EQ(number, INT32_MIN);

    // A tick is 100 ns, so 1.5 seconds is 15,000,000 ticks. Half a tick rounds away from zero:
    // 0.00000005 s becomes 1 and its negative -1, while 0.00000004 s is 0.4 of a tick and becomes
    // 0.
    const struct {
        const char* Cell;
        bool Seconds;
        std::int64_t Ticks;
    } spans[] = {
        {"1.5", true, 15'000'000},  {"", true, 0},
        {"250", false, 2'500'000},  {" 2 ", true, 20'000'000},
        {"1e1", true, 100'000'000}, {"-0.5", true, -5'000'000},
        {"0.00000005", true, 1},    {"-0.00000005", true, -1},
        {"0.00000004", true, 0},    {".25", false, 2'500},
        {"3.", true, 30'000'000},
    };
    for (const auto& s : spans) {
        SCOPED_TRACE(s.Cell);
        TimeSpan span = TimeSpan::FromTicks(99);
        EXPECT_TRUE(s.Seconds ? CsvConverters::ToTimeSpanS(s.Cell, span) : CsvConverters::ToTimeSpanMs(s.Cell, span));
        EXPECT_EQ(span.Ticks(), s.Ticks);
    }
    // A failed time conversion writes the largest time span, where a failed integer writes zero.
    // 1e400 has the form of a number but is too large for a double.
    for (const char* bad : {" ", "1,5", "abc", "inf", "nan", "1e400", "1e", "."}) {
        SCOPED_TRACE(bad);
        TimeSpan span;
        EXPECT_FALSE(CsvConverters::ToTimeSpanS(bad, span));
        EXPECT_EQ(span, TimeSpan::MaxValue());
    }

    const struct {
        const char* Cell;
        bool Ok;
        bool Rune;
    } runes[] = {{"3", true, true},  {"0", true, false}, {"1", true, false},
                 {"2", true, false}, {"", true, false},  {"x", false, false}};
    for (const auto& r : runes) {
        SCOPED_TRACE(r.Cell);
        // Starts as the opposite of the expected value, so the check fails unless the call writes
        // its output.
        bool rune = !r.Rune;
        EXPECT_EQ(CsvConverters::ToRune(r.Cell, rune), r.Ok);
        EXPECT_EQ(rune, r.Rune);
    }
    Larkspur::MessageType type = Larkspur::MessageType::Sent;
    EXPECT_TRUE(CsvConverters::ToMessageType("7", type));
    EXPECT_EQ(static_cast<int>(type), 7);
}

TEST(CsvSliceTypedGetExtensions, FailedCastRaisesWithTypeName)
{
    CsvPtr table;
    ASSERT_TRUE(Csv::TryParse("1.5,x,abc,3", 4, table));
    const CsvSlice slice = table->Slice();
    EXPECT_EQ(CsvSliceTypedGetExtensions::GetTimeSpanS(slice, 0, 0), TimeSpan::FromMilliseconds(1500));
    EXPECT_TRUE(CsvSliceTypedGetExtensions::GetRune(slice, 0, 3));
    EXPECT_EQ(CsvSliceTypedGetExtensions::GetMessageType(slice, 0, 3), Larkspur::MessageType::Sent);
    const struct {
        std::function<void()> Call;
        const char* Message;
    } cases[] = {
        {[&] { CsvSliceTypedGetExtensions::GetInt(slice, 0, 1); }, "Failed to cast \"x\" to Int32"},
        {[&] { CsvSliceTypedGetExtensions::GetTimeSpanMs(slice, 0, 2); }, "Failed to cast \"abc\" to TimeSpan"},
        {[&] { CsvSliceTypedGetExtensions::GetMessageType(slice, 0, 1); }, "Failed to cast \"x\" to MessageType"},
        {[&] { CsvSliceTypedGetExtensions::GetRune(slice, 0, 0); }, "Failed to cast \"1.5\" to Boolean"},
    };
    for (const auto& c : cases) {
        try {
            c.Call();
            ADD_FAILURE() << c.Message;
        } catch (const Larkspur::InvalidCastError& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
}

TEST(Csv, StreamTextDropsByteOrderMarkAndReplacesInvalidBytes)
{
    // The literal is split because a hex escape takes in all hex digits that follow, so the letter
    // a would join the third byte. FF is one invalid byte and E6 97 a sequence cut short, and both
    // give one replacement character. ED A0 80 encodes a surrogate, which UTF-8 forbids, and gives
    // three, one per byte.
    std::istringstream stream("\xEF\xBB\xBF"
                              "a\xFF,b\xE6\x97\n\xC3\xA9,\xED\xA0\x80");
    CsvPtr table;
    ASSERT_TRUE(Csv::TryReadFromStream(stream, 2, table));
    EXPECT_EQ(ToRows(*table),
              (Rows{{"a\xEF\xBF\xBD", "b\xEF\xBF\xBD"}, {"\xC3\xA9", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}}));
}

TEST(Csv, UnopenableFileIsLoggedAndReportedAsFailure)
{
    LogCapture log;
    CsvPtr table;
    std::string error;
    const std::string path = std::string(OSSEL_FIXTURE_DIR) + "/story-tables/no-such-file.csv";
    EXPECT_FALSE(Csv::TryReadFromFile(path, 3, table, &error));
    EXPECT_EQ(table, nullptr);
    ASSERT_EQ(log.Lines.size(), 1u);
    // The caller's error string gets the same line as the log, ending in the system's message for
    // a missing file.
    EXPECT_EQ(log.Lines[0], "Unable to open CSV " + path + ": No such file or directory");
    EXPECT_EQ(error, log.Lines[0]);

    // A directory has to fail too, with one more line logged.
    EXPECT_FALSE(Csv::TryReadFromFile(OSSEL_FIXTURE_DIR, 3, table));
    EXPECT_EQ(log.Lines.size(), 2u);
}

TEST(Csv, ReadsAFileLikeTheParser)
{
    CsvPtr table;
    ASSERT_TRUE(
        Csv::TryReadFromFile(std::string(OSSEL_FIXTURE_DIR) + "/story-tables/good/FlagTree/FlagTree.csv", 3, table));
    EXPECT_EQ(ToRows(*table), (Rows{{"500", "7", "8"}}));
}

namespace {

// The reader's algorithm written out character by character, as plainly as possible, to
// check the scanning shortcuts of Csv::TryParse against.
bool ReferenceParse(std::string text, std::size_t n, std::vector<std::string>& fields)
{
    // After trimming, the text cannot end in a line feed, so the last row is finished after the
    // loop rather than inside it.
    while (!text.empty() && (text.front() == '\r' || text.front() == '\n')) {
        text.erase(0, 1);
    }
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
        text.pop_back();
    }
    // k is how many cells the current row has already put into fields. With n = 3 and k = 2 one
    // empty cell is added; with n = 2 and k = 4 two are taken off the end, and they belong to this
    // row because k counts no others.
    const auto finishRow = [&](std::size_t k) {
        while (k < n) {
            fields.emplace_back();
            ++k;
        }
        while (k > n) {
            fields.pop_back();
            --k;
        }
    };
    std::string buffer;
    std::size_t c = 0;
    // The start of the text counts as the start of a row, so a quote as the very first character
    // is allowed.
    char p = '\n';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\n') {
            fields.push_back(buffer);
            buffer.clear();
            finishRow(c + 1);
            c = 0;
        } else if (ch == ',') {
            fields.push_back(buffer);
            buffer.clear();
            ++c;
        } else if (ch == '"') {
            // A quote after a carriage return is refused as well, even though the carriage return
            // adds nothing to the cell.
            if (p != ',' && p != '\n') {
                return false;
            }
            std::size_t j = i + 1;
            for (;;) {
                const std::size_t close = text.find('"', j);
                if (close == std::string::npos) {
                    return false;
                }
                buffer += text.substr(j, close - j);
                if (close + 1 == text.size()) {
                    i = close;
                    break;
                }
                const char next = text[close + 1];
                // Two quotes in a row stand for one inside the cell, and the search goes on after
                // the pair.
                if (next == '"') {
                    buffer += '"';
                    j = close + 2;
                } else if (next == ',' || next == '\r' || next == '\n') {
                    // Stops on the closing quote; the loop's own step then moves on to the
                    // separator, which the next round handles.
                    i = close;
                    break;
                } else {
                    return false;
                }
            }
        } else if (ch != '\r') {
            buffer += ch;
        }
        p = ch;
    }
    // Runs for empty text too, which therefore gives one row of n empty cells.
    fields.push_back(buffer);
    finishRow(c + 1);
    return true;
}

} // namespace

TEST(Csv, AgreesWithTheCharacterByCharacterAlgorithmOnRandomText)
{
    const std::vector<std::string> alphabet = {"a", "bc", ",", "\n", "\r", "\"", "\xC3\xA9", " ", "a long cell text"};
    // A fixed starting value gives the same texts in every run, so a failure can be repeated.
    std::uint64_t state = 12345;
    const auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The high bits are used because the low bits of such a generator repeat after short
        // cycles.
        return static_cast<std::uint32_t>(state >> 33);
    };
    int parsed = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const std::uint32_t length = next() % 24;
        for (std::uint32_t i = 0; i < length; ++i) {
            text += alphabet[next() % alphabet.size()];
        }
        const int columns = 1 + static_cast<int>(next() % 4);
        std::vector<std::string> expected;
        const bool expectedOk = ReferenceParse(text, static_cast<std::size_t>(columns), expected);
        CsvPtr table;
        ASSERT_EQ(Csv::TryParse(text, columns, table), expectedOk) << testing::PrintToString(text);
        if (!expectedOk) {
            continue;
        }
        ++parsed;
        std::vector<std::string> actual;
        for (const auto& row : ToRows(*table)) {
            actual.insert(actual.end(), row.begin(), row.end());
        }
        ASSERT_EQ(actual, expected) << testing::PrintToString(text) << " columns " << columns;
    }
    // The alphabet must exercise both outcomes.
    EXPECT_GT(parsed, 2000);
    EXPECT_LT(parsed, 20000);
}

namespace {

// A stream that never ends, as /dev/zero reads.
class EndlessZeros : public std::streambuf {
protected:
    // Hands out another 64 KiB of zero bytes whenever the buffer runs dry and never reports an
    // end. The pointers set here lead into m_Chunk, which therefore has to outlive the call.
    int_type underflow() override
    {
        m_Chunk.assign(1 << 16, '\0');
        setg(m_Chunk.data(), m_Chunk.data(), m_Chunk.data() + m_Chunk.size());
        return traits_type::to_int_type('\0');
    }

private:
    std::string m_Chunk;
};

} // namespace

TEST(Csv, HugeInputIsRefusedWithItsLimit)
{
    LogCapture log;
    EndlessZeros zeros;
    std::istream endless(&zeros);
    CsvPtr table;
    std::string error;
    // The stream has no end, so this returns only because the reader stops at its limit of 32 MiB,
    // which is 33554432 bytes.
    EXPECT_FALSE(Csv::TryReadFromStream(endless, 3, table, &error));
    EXPECT_EQ(error, "Unable to read CSV from stream: more than 33554432 bytes");
    EXPECT_EQ(table, nullptr);

    const struct {
        const char* What;
        std::string Text;
        std::string Error;
    } cases[] = {
        {"a cell of 16 MB", "1,short\n2," + std::string(16u << 20, 'x') + "\n",
         "a cell longer than 65536 bytes on line 2"},
        {"a quoted cell just over the limit", "1,\"" + std::string((64u << 10) + 1, 'y') + "\"",
         "a cell longer than 65536 bytes on line 1"},
        {"more cells than a table holds", std::string((1u << 22) / 2 + 1, '\n').insert(0, "a") + "b",
         "more than 4194304 cells on line 2097153"},
        {"a malformed quote", "1,a\n2,b\"c\n", "malformed quote on line 2"},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_FALSE(Csv::TryParse(c.Text, 2, table, &reason)) << c.What;
        EXPECT_EQ(reason, c.Error) << c.What;
    }
    // Exactly 65536 bytes is accepted, so the limit itself is still allowed.
    std::string atLimit = "1," + std::string(64u << 10, 'z');
    ASSERT_TRUE(Csv::TryParse(atLimit, 2, table));
    EXPECT_EQ(table->operator()(0, 1).size(), 64u << 10);

    // A column count near 2^31 would reserve more memory than any machine has.
    EXPECT_THROW(Csv::TryParse("a,b", 2147483647, table), Larkspur::ArgumentOutOfRangeError);
    EXPECT_TRUE(Csv::TryParse("a,b", Csv::MAX_COLUMNS, table));
}
