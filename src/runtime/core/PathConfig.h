#pragma once

// PathConfig (kept in the runtime layer: the save and bundle managers need it)
// fixed paths of save files, panel templates and the bundle
// manifest. The save-file names begin with "/" and follow the private storage
// folder directly.

namespace Ossel::PathConfig {

inline constexpr const char* SaveDataPath = "/data.bin";
inline constexpr const char* SaveUnlockedPath = "/unlock.bin";
inline constexpr const char* UIPath = "UI/";
inline constexpr const char* ABPath = "Android/Android";

} // namespace Ossel::PathConfig
