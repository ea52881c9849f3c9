#pragma once

#include "story/time/TimeSpan.h"
#include "story/utility/CsvSlice.h"

#include <string>
#include <vector>

namespace Larkspur::Storyboard {

// One piece of a reply typed out in the input bar, followed by a pause.
struct Input {
    std::string Segment;
    TimeSpan WaitAfterTyping;
};

// The pauses around typing a reply.
struct InputDelays {
    TimeSpan WaitBeforeInput;
    TimeSpan WaitAfterInput;
    TimeSpan WaitBeforeResponse;
};

// How the player's answer to one branch of a decision is typed out: the reply text cut
// into timed pieces plus the delays around it, read from one 3-column group of a reply
// file (pause after typing in ms, meta delay in ms, text segment).
class Response {
public:
    static constexpr int COL_INPUT_WAIT_AFTER_TYPING = 0;
    static constexpr int COL_METADELAY = 1;
    static constexpr int COL_INPUT_SEGMENT = 2;
    static constexpr int EXPECTED_NCOL = 3;

    // Reads a 3-column view with at least two rows. Rows without a pause are merged into
    // the next piece. Throws ArgumentError "slice" for a view of another width,
    // ArgumentOutOfRangeError for fewer than two rows and InvalidCastError for bad cells.
    explicit Response(const Corvel::Utility::CsvSlice& slice);
    Response(std::vector<Input> inputs, InputDelays delays);

    std::vector<Input> Inputs;
    InputDelays Delays;

    // Every segment of Inputs, in order.
    std::string Text() const;
};

} // namespace Larkspur::Storyboard
