#pragma once

#include "story/MessageType.h"
#include "story/storyboard/Trigger.h"
#include "story/time/TimeSpan.h"
#include "story/utility/CsvSlice.h"

#include <string>

namespace Larkspur::Storyboard {

// One row of a chapter file: a chat line with its waits, its text, its optional trigger
// and who sends it. Lines are rebuilt from the cells on every chapter lookup.
struct Line {
    TimeSpan WaitBeforeSend;                  // from the previous line's send time
    TimeSpan WaitTyping;                      // typing time; the short wait in skip mode
    std::string Text;                         // as written; blank = no text message
    std::string Speaker;                      // who writes it ("Sillo", "Brannoc"); blank on story-only lines
    Larkspur::Storyboard::TriggerPtr Trigger; // null when the cell is blank
    MessageType Type = MessageType::Received;
    bool Rune = false; // the sender cell is 3

    // Reads row `row` of a chapter-file view (7 columns). Throws InvalidOperationError
    // "Unable to parse trigger." for a bad trigger cell and for a wait or typing time
    // beyond MaxContentTime either way (ContentTimes.h), and InvalidCastError for a bad number
    // cell.
    static Line FromRow(const Corvel::Utility::CsvSlice& chapterRows, int row);
};

} // namespace Larkspur::Storyboard
