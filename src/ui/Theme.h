#pragma once

// Theme: the visual look of the chat, fixed for the life of the process.

namespace Ossel {

enum class Theme : int {
    Classic = 0,
    Fantasy = 1,
};

} // namespace Ossel
