#pragma once

// SaveNotice: what the storage notice panel ("StorageNotice") tells the
// player. Either the files found damaged at start (each set aside for a bug
// report, with its previous generation restored or started anew), or that
// another instance of the game holds the storage folder.

#include "platform/storage/Generations.h"

#include <functional>
#include <vector>

namespace Ossel {

struct SaveNotice {
    enum class Kind { DamagedFiles, AlreadyRunning };
    Kind What = Kind::DamagedFiles;
    std::vector<Platform::DamagedFile> Files;
    // Called when the player closes the notice.
    std::function<void()> OnClose;
};

} // namespace Ossel
