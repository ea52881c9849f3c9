/*
 * Builds a typed-out reply from the rows of one column group. The delays sit in fixed rows of the
 * meta column, while the text pieces are gathered by running through all rows.
 */
#include "story/storyboard/Response.h"

#include "story/errors/StoryErrors.h"
#include "story/utility/CsvSliceTypedGetExtensions.h"

namespace Larkspur::Storyboard {

using Corvel::Utility::CsvSliceTypedGetExtensions;

Response::Response(const Corvel::Utility::CsvSlice& slice)
{
    if (slice.NColumn() != EXPECTED_NCOL) {
        throw ArgumentError("slice");
    }
    const int rows = slice.NRow();
    Delays.WaitBeforeInput = CsvSliceTypedGetExtensions::GetTimeSpanMs(slice, 0, COL_METADELAY);
    // Counted from the end, so the text may have any number of rows; with exactly two rows, row 0
    // supplies this delay as well as the first.
    Delays.WaitAfterInput = CsvSliceTypedGetExtensions::GetTimeSpanMs(slice, rows - 2, COL_METADELAY);
    Delays.WaitBeforeResponse = CsvSliceTypedGetExtensions::GetTimeSpanMs(slice, rows - 1, COL_METADELAY);

    std::string segment;
    for (int row = 0; row < rows; ++row) {
        segment += slice.Get(row, COL_INPUT_SEGMENT);
        const TimeSpan wait = CsvSliceTypedGetExtensions::GetTimeSpanMs(slice, row, COL_INPUT_WAIT_AFTER_TYPING);
        // A pause closes a piece: "He" with 0, "llo" with 300 and "!" with 0 give "Hello" with 300
        // ms, then "!" with none.
        if (wait != TimeSpan::Zero()) {
            Inputs.push_back({std::move(segment), wait});
            segment.clear();
        }
    }
    if (!segment.empty()) {
        Inputs.push_back({std::move(segment), TimeSpan::Zero()});
    }
}

Response::Response(std::vector<Input> inputs, InputDelays delays) : Inputs(std::move(inputs)), Delays(delays) {}

std::string Response::Text() const
{
    std::string text;
    for (const Input& input : Inputs) {
        text += input.Segment;
    }
    return text;
}

} // namespace Larkspur::Storyboard
