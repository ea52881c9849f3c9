/*
 * Pairs the CSV files of two story folders and lists where their structure departs, cell by cell.
 * Compare drives one Comparer: Files pairs the sorted names of a folder and hands each pair to
 * Table, which reads both copies through Read and checks them against a Layout. Findings from
 * these steps collect in one list through Add, in the order of the calls, until Take hands the
 * list over. Format turns one finding into a printable line.
 */
#include "StructureCompare.h"

#include "story/utility/Csv.h"

#include <algorithm>
#include <set>

namespace Ossel::StoryTool {
namespace {

namespace fs = std::filesystem;
using Corvel::Utility::Csv;
using Corvel::Utility::CsvPtr;

// How a table's columns may differ between languages.
struct Layout {
    int Columns;
    std::set<int> TextColumns; // may differ, but must be blank in both or in neither
};

// Column indexes count from 0 here, while findings count from 1: the 5 is the sixth column,
// reported as column 6.
const Layout kChapter{7, {5}};
const Layout kReply{6, {2, 5}};
const Layout kDecision{8, {5, 6}};

bool Blank(const std::string& text)
{
    // An empty string is blank too, since all_of holds for no characters. Only these six ASCII
    // characters count, so a full-width space is text.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

std::vector<std::string> CsvNames(const fs::path& dir)
{
    std::vector<std::string> names;
    std::error_code error;
    // A folder that is not there gives an empty list, so Files reports the files of the other side
    // one by one.
    if (!fs::is_directory(dir, error)) return names;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        const auto name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > 4 && name.ends_with(".csv")) names.push_back(name);
    }
    // Directory order is unspecified; sorting keeps the findings in the same order from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

class Comparer {
public:
    Comparer(fs::path master, fs::path other) : m_Master(std::move(master)), m_Other(std::move(other)) {}

    void Table(const std::string& file, const Layout& layout)
    {
        CsvPtr a;
        CsvPtr b;
        // The first failed read ends the table: with an unreadable master the other copy is not
        // opened. Read has already recorded the reason.
        if (!Read(m_Master, file, layout.Columns, a) || !Read(m_Other, file, layout.Columns, b)) return;
        if (a->NRow() != b->NRow())
            Add(file, 0, 0,
                "the master has " + std::to_string(a->NRow()) + " rows, this folder " + std::to_string(b->NRow()));
        // Rows are paired by position, and past the shorter table the count above is the finding:
        // with 12 rows against 10, rows 0 to 9 are compared.
        const int rows = std::min(a->NRow(), b->NRow());
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < layout.Columns; ++col) {
                const auto& x = (*a)(row, col);
                const auto& y = (*b)(row, col);
                if (layout.TextColumns.count(col)) {
                    if (Blank(x) != Blank(y))
                        Add(file, row + 1, col + 1,
                            Blank(x) ? "text where the master has none" : "no text where the master has \"" + x + "\"");
                } else if (x != y) {
                    Add(file, row + 1, col + 1, "\"" + x + "\" in the master, \"" + y + "\" here");
                }
            }
        }
    }

    void Files(const std::string& sub, const Layout& layout)
    {
        const auto a = CsvNames(m_Master / sub);
        const auto b = CsvNames(m_Other / sub);
        for (const auto& name : a) {
            if (std::find(b.begin(), b.end(), name) == b.end())
                Add(sub + name, 0, 0, "missing");
            else
                Table(sub + name, layout);
        }
        for (const auto& name : b)
            if (std::find(a.begin(), a.end(), name) == a.end()) Add(sub + name, 0, 0, "not in the master");
    }

    // Moves the list out, so it is the last call on a Comparer.
    std::vector<StructureCompare::Difference> Take() { return std::move(m_Found); }

private:
    bool Read(const fs::path& root, const std::string& file, int columns, CsvPtr& table)
    {
        std::string error;
        const std::string path = (root / file).string();
        if (Csv::TryReadFromFile(path, columns, table, &error)) return true;
        // The line names the file already, relative to the folder: the reader's message
        // names it by its whole path, which would make the line depend on where the folder is.
        for (auto at = error.find(path); at != std::string::npos; at = error.find(path, at + file.size()))
            error.replace(at, path.size(), file);
        // Only a failure on the master side gets the prefix; without it the line is about the
        // other folder.
        Add(file, 0, 0, (root == m_Master ? "master: " : "") + (error.empty() ? std::string("malformed CSV") : error));
        return false;
    }

    void Add(const std::string& file, int row, int col, std::string message)
    {
        m_Found.push_back({file, row, col, std::move(message)});
    }

    fs::path m_Master;
    fs::path m_Other;
    std::vector<StructureCompare::Difference> m_Found;
};

} // namespace

std::vector<StructureCompare::Difference> StructureCompare::Compare(const fs::path& master, const fs::path& other)
{
    Comparer comparer(master, other);
    comparer.Files("", kChapter);
    comparer.Files("PlayerResponse/", kReply);
    comparer.Table("DecisionTree/TestTree.csv", kDecision);
    comparer.Table("FlagTree/FlagTree.csv", Layout{3, {}});
    comparer.Table("IntimacyTree/IntimacyTree.csv", Layout{3, {}});
    comparer.Table("IntimacyTree/IntimacyTrigger.csv", Layout{2, {}});
    comparer.Table("Cutscene/Cutscene.csv", Layout{4, {}});
    return comparer.Take();
}

std::string StructureCompare::Format(const Difference& difference)
{
    return difference.File + ":" + std::to_string(difference.Row) + ":" + std::to_string(difference.Column) + ": " +
           difference.Message;
}

} // namespace Ossel::StoryTool
