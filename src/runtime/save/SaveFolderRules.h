#pragma once

// The rules of the storage folder the saves lie in: every save lies directly
// in it, and no read takes a file larger than any save can be, so a damaged
// or forged file is never loaded whole.

#include "platform/storage/PrivateStorage.h"
#include "story/state/SaveFormat.h"

namespace Ossel {

inline constexpr Platform::StorageRules SaveFolderRules{.FlatNames = true, .MaxReadBytes = Larkspur::MaxSaveFileBytes};

} // namespace Ossel
