#pragma once

#include "story/MessageType.h"
#include "story/time/DateTime.h"

#include <optional>
#include <string>

namespace Larkspur {

// One chat message as the story state hands it out: stamped with the due time of the
// task that produced it, never with the moment it was noticed. Not saved; a restore
// produces the messages again from the progression.
struct Message {
    MessageType Type = MessageType::Received;
    DateTime Time;
    std::string Text;
    // The picture carried by the message, if any.
    std::optional<std::string> CGId;
    bool Rune = false;
    bool Sent = false;
    // Who writes it ("Sillo", "Brannoc"); blank on lines no companion writes.
    std::string Speaker;

    bool operator==(const Message&) const = default;
};

} // namespace Larkspur
