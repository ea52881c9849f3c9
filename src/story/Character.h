#pragma once

#include <cstdint>

namespace Larkspur {

// The two companions whose intimacy scores steer the story; None for chapters that raise
// nobody's score. The values are saved in snapshots, so they must not change.
enum class Character : std::int32_t {
    None = 0,
    Brannoc = 1,
    Sillo = 2,
};

} // namespace Larkspur
