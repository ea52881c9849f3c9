#pragma once

// The recording notification service lives in the platform (the headless
// player dumps what it holds); tests include it from here with the other fakes.

#include "platform/notify/RecordingNotificationService.h"

using RecordingNotificationService = Platform::RecordingNotificationService;
