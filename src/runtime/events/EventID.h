#pragma once

// EventID: the ids of the game-wide bus events. The values are fixed; note
// that OnTransferRune is 100010 and OnJumpProgress 90001.

#include <cstdint>
#include <string>

namespace Ossel {

enum class EventID : std::int32_t {
    OnSelectResult = 10001,
    OnReloadUI = 10002,
    OnCreateChoice = 10003,
    OnSelectChoice = 10004,
    OnReconstructState = 10005,
    OnSelectProgress = 10006,
    OnSwitchLanguage = 10007,
    OnShowBottom = 10008,
    OnReachEnding = 10009,
    OnTransferRune = 100010,
    OnUnlockCG = 10011,
    OnShowEndPerformance = 10012,
    OnVibrateMessage = 10013,
    OnDissolveOutBlackScreen = 10014,
    OnOffline = 10015,
    OnOnline = 10016,
    OnShowNotification = 10017,
    OnUpdateName = 10018,
    OnEndingAnimation = 10019,
    OnJumpProgress = 90001,
};

// The id's name as written in code ("OnReloadUI"), or its number for a value
// outside the list.
std::string EventIDName(EventID id);

} // namespace Ossel
