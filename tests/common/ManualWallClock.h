#pragma once

// The hand-moved wall clock lives in the platform (the headless player uses
// it too); tests include it from here with the other fakes.

#include "platform/core/WallClock.h"

using ManualWallClock = Platform::ManualWallClock;
