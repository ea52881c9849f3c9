/*
 * Turns one chapter row into a Line by parsing its cells in a fixed order, where the first bad
 * cell throws and no partial Line is returned.
 */
#include "story/storyboard/Line.h"

#include "story/errors/StoryErrors.h"
#include "story/storyboard/ChapterMap.h"
#include "story/storyboard/ContentTimes.h"
#include "story/utility/CsvSliceTypedGetExtensions.h"

namespace Larkspur::Storyboard {

using Corvel::Utility::CsvSliceTypedGetExtensions;

Line Line::FromRow(const Corvel::Utility::CsvSlice& chapterRows, int row)
{
    Line line;
    // Parsed before the waits, so a row with both a bad trigger and a bad wait reports the
    // trigger. A blank cell counts as success and leaves the trigger null.
    if (!Trigger::TryParse(chapterRows.Get(row, ChapterMap::COL_LINE_TRIGGER), line.Trigger)) {
        throw InvalidOperationError("Unable to parse trigger.");
    }
    line.WaitBeforeSend = CheckedContentTime(
        CsvSliceTypedGetExtensions::GetTimeSpanS(chapterRows, row, ChapterMap::COL_LINE_WAIT_BEFORE_SEND),
        "The wait before send", chapterRows.Get(row, ChapterMap::COL_LINE_WAIT_BEFORE_SEND));
    line.WaitTyping =
        CheckedContentTime(CsvSliceTypedGetExtensions::GetTimeSpanS(chapterRows, row, ChapterMap::COL_LINE_WAIT_TYPING),
                           "The typing time", chapterRows.Get(row, ChapterMap::COL_LINE_WAIT_TYPING));
    line.Text = chapterRows.Get(row, ChapterMap::COL_LINE_TEXT);
    line.Speaker = chapterRows.Get(row, ChapterMap::COL_LINE_SPEAKER);
    // Type and Rune both come from the sender cell, so a change to its codes has to suit both
    // readers.
    line.Type = CsvSliceTypedGetExtensions::GetMessageType(chapterRows, row, ChapterMap::COL_LINE_SENDER);
    line.Rune = CsvSliceTypedGetExtensions::GetRune(chapterRows, row, ChapterMap::COL_LINE_SENDER);
    return line;
}

} // namespace Larkspur::Storyboard
