#pragma once

// One search result: a message of the story's history and its index in
// that history, its text carrying colour tags around each match.

#include "story/state/Message.h"

#include <cstdint>

namespace Ossel {

struct DetailedMessage {
    std::int32_t ID = 0;
    Larkspur::Message Message;
};

} // namespace Ossel
