#pragma once

#include <cstdint>

namespace Larkspur {

// Who a chat line belongs to and how it is shown. The values are those written in the
// sender column of the chapter files, so they must not change.
enum class MessageType : std::int32_t {
    Received = 0,     // from a companion, on the companion's side of the chat
    AutoSent = 1,     // on the player's side, sent by the story itself (also replayed answers)
    Notification = 2, // a system notice: kept out of the chat list, shown as a banner
    Sent = 3,         // on the player's side
};

} // namespace Larkspur
