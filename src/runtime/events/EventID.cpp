/*
 * Turns an event id into text that log messages can show, using its name where the switch knows it
 * and its number otherwise.
 */
#include "runtime/events/EventID.h"

namespace Ossel {

std::string EventIDName(EventID id)
{
    // The switch has no default on purpose of checking: with unhandled-enumerator warnings on, the
    // compiler can point at an id that was added to the enum but not here.
    switch (id) {
    case EventID::OnSelectResult:
        return "OnSelectResult";
    case EventID::OnReloadUI:
        return "OnReloadUI";
    case EventID::OnCreateChoice:
        return "OnCreateChoice";
    case EventID::OnSelectChoice:
        return "OnSelectChoice";
    case EventID::OnReconstructState:
        return "OnReconstructState";
    case EventID::OnSelectProgress:
        return "OnSelectProgress";
    case EventID::OnSwitchLanguage:
        return "OnSwitchLanguage";
    case EventID::OnShowBottom:
        return "OnShowBottom";
    case EventID::OnReachEnding:
        return "OnReachEnding";
    case EventID::OnTransferRune:
        return "OnTransferRune";
    case EventID::OnUnlockCG:
        return "OnUnlockCG";
    case EventID::OnShowEndPerformance:
        return "OnShowEndPerformance";
    case EventID::OnVibrateMessage:
        return "OnVibrateMessage";
    case EventID::OnDissolveOutBlackScreen:
        return "OnDissolveOutBlackScreen";
    case EventID::OnOffline:
        return "OnOffline";
    case EventID::OnOnline:
        return "OnOnline";
    case EventID::OnShowNotification:
        return "OnShowNotification";
    case EventID::OnUpdateName:
        return "OnUpdateName";
    case EventID::OnEndingAnimation:
        return "OnEndingAnimation";
    case EventID::OnJumpProgress:
        return "OnJumpProgress";
    }
    // Reached only by a value cast into the enum from outside its list. For example 10010 comes
    // out as "10010", because OnTransferRune is 100010.
    return std::to_string(static_cast<std::int32_t>(id));
}

} // namespace Ossel
