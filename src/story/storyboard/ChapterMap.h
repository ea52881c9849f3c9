#pragma once

#include "story/storyboard/Line.h"
#include "story/storyboard/LookupMemo.h"
#include "story/utility/CsvSlice.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Larkspur::Storyboard {

// The chapter table: where each chapter's rows are in the chapter files, and the lookup
// that flattens a chapter (following its chapter links) into the lines up to its branch
// point.
//
// A chapter is flattened the first time it is looked up and kept (LookupMemo): the
// history and prediction queries walk thousands of chapters per call, and re-parsing
// them each time cost more than the few milliseconds those queries may take.
class ChapterMap {
public:
    static constexpr int EXPECTED_NCOL = 7;
    static constexpr int COL_CHAPTER_ID = 0;
    static constexpr int COL_LINE_SPEAKER = 1;
    static constexpr int COL_LINE_WAIT_BEFORE_SEND = 2;
    static constexpr int COL_LINE_WAIT_TYPING = 3;
    static constexpr int COL_LINE_TRIGGER = 4;
    static constexpr int COL_LINE_TEXT = 5;
    static constexpr int COL_LINE_SENDER = 6;

    // Where a chapter's rows are.
    struct Mapping {
        int CsvIndex = 0; // index into the chapter-file views
        int Offset = 0;   // first table row
        int NRow = 0;     // number of rows
    };

    // Cuts the chapter-file views (in the loader's order) into chapters. A view with no
    // rows ends the list. Rows above a file's first id belong to its first chapter; a file
    // without ids is one chapter with the empty id. A repeated id throws ArgumentError.
    explicit ChapterMap(std::vector<Corvel::Utility::CsvSlice> csvs);

    // The flattened chapter: its lines up to and including the first decision, state
    // check, intimacy check or ending, with chapter links spliced in. Throws
    // ArgumentError (unknown id, the message is the id), KeyNotFoundError (unknown link
    // target, "Chapter #<id> is not short-circuiting."), InvalidOperationError ("Unable to
    // parse trigger.", "Ring reference between chapters.") and InvalidCastError.
    std::vector<Line> operator[](const std::string& chapterId) const;
    // The same lines without a copy: the kept list, shared and never changed. Same errors.
    std::shared_ptr<const std::vector<Line>> Flattened(const std::string& chapterId) const;

    // True when the id names a chapter.
    bool Contains(const std::string& chapterId) const;
    // Every chapter id, in file order.
    const std::vector<std::string>& ChapterIds() const { return m_ChapterOrder; }
    // Where a chapter is; throws KeyNotFoundError for an unknown id.
    const Mapping& MappingOf(const std::string& chapterId) const;
    // The chapter's own rows (not flattened); throws KeyNotFoundError for an unknown id.
    Corvel::Utility::CsvSlice ChapterRows(const std::string& chapterId) const;

private:
    std::vector<Line> Flatten(const std::string& chapterId) const;

    std::vector<Corvel::Utility::CsvSlice> _Csvs;
    std::unordered_map<std::string, Mapping> _ChapterMap;
    std::vector<std::string> m_ChapterOrder;
    LookupMemo<std::vector<Line>> m_Flattened;
};

} // namespace Larkspur::Storyboard
