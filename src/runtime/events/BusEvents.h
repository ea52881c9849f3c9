#pragma once

// The twenty bus events. Every class sets its id in its constructor and
// carries its payload as public fields, in the order listed for the bus.
//
//   OnSelectResult        ResultSelectEvent           TextID
//   OnReloadUI            ReloadUIEvent               JumpToEnd
//   OnCreateChoice        CreateChoiceEvent           Args (decision)
//   OnSelectChoice        SelectChoiceEvent           Sender, Args, OptionID
//   OnReconstructState    ReconstructStateEvent       -
//   OnSelectProgress      SelectProgressEvent         Text
//   OnSwitchLanguage      SwitchLanguageEvent         language
//   OnShowBottom          ShowBottomEvent             Show, UIName, JumpToEnd
//   OnReachEnding         ReachEndingEvent            EndingID
//   OnTransferRune        TransferRuneEvent           Intensity
//   OnUnlockCG            UnlockCGEvent               -
//   OnShowEndPerformance  ShowEndPerformanceEvent     Show
//   OnVibrateMessage      VibrateMessageEvent         -
//   OnDissolveOutBlackScreen DissolveOutBlackScreenEvent -
//   OnOffline             OfflineEvent                -
//   OnOnline              OnlineEvent                 -
//   OnShowNotification    ShowNotificationEvent       Args (message)
//   OnUpdateName          UpdateNameEvent             -
//   OnEndingAnimation     EndingAnimationEvent        -
//   OnJumpProgress        JumpProgressEvent           -

#include "runtime/events/EventData.h"
#include "runtime/language/SystemLanguage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Larkspur {
class DecisionEventArgs;
class MessageReceivedEventArgs;
} // namespace Larkspur

namespace Ossel {

// Story payloads (decision, received message) are carried by pointer: they
// belong to the story state's raise and are valid while the event is being
// dispatched; an observer that needs them later copies what it needs.

// A search result was tapped: index of the found message in the driver's list.
struct ResultSelectEvent : EventData {
    explicit ResultSelectEvent(std::int32_t textId) : EventData(EventID::OnSelectResult), TextID(textId) {}
    std::int32_t TextID;
};

// The message lists should reload; scroll to the newest message after it.
struct ReloadUIEvent : EventData {
    explicit ReloadUIEvent(bool jumpToEnd) : EventData(EventID::OnReloadUI), JumpToEnd(jumpToEnd) {}
    bool JumpToEnd;
};

// A decision is to be presented, with its options and time limit.
struct CreateChoiceEvent : EventData {
    explicit CreateChoiceEvent(const Larkspur::DecisionEventArgs* args) : EventData(EventID::OnCreateChoice), Args(args)
    {
    }
    const Larkspur::DecisionEventArgs* Args;
};

// A choice was made. OptionID is absent for an automatic or default choice.
struct SelectChoiceEvent : EventData {
    SelectChoiceEvent(const void* sender, const Larkspur::DecisionEventArgs* args, std::optional<std::int32_t> optionId)
        : EventData(EventID::OnSelectChoice), Sender(sender), Args(args), OptionID(optionId)
    {
    }
    const void* Sender;
    const Larkspur::DecisionEventArgs* Args; // null when none
    std::optional<std::int32_t> OptionID;
};

// The story state is about to be replaced; screens drop pending choices.
struct ReconstructStateEvent : EventData {
    ReconstructStateEvent() : EventData(EventID::OnReconstructState) {}
};

// A chapter row was selected in the bookmark list (empty when deselected).
struct SelectProgressEvent : EventData {
    explicit SelectProgressEvent(std::string text) : EventData(EventID::OnSelectProgress), Text(std::move(text)) {}
    std::string Text;
};

// The display language changed.
struct SwitchLanguageEvent : EventData {
    explicit SwitchLanguageEvent(SystemLanguage lang) : EventData(EventID::OnSwitchLanguage), language(lang) {}
    SystemLanguage language;
};

// A bottom panel opens or closes.
struct ShowBottomEvent : EventData {
    ShowBottomEvent(bool show, std::string uiName, bool jumpToEnd)
        : EventData(EventID::OnShowBottom), Show(show), UIName(std::move(uiName)), JumpToEnd(jumpToEnd)
    {
    }
    bool Show;
    std::string UIName;
    bool JumpToEnd;
};

// An ending screen was left ("3" when the credits end).
struct ReachEndingEvent : EventData {
    explicit ReachEndingEvent(std::string endingId) : EventData(EventID::OnReachEnding), EndingID(std::move(endingId))
    {
    }
    std::string EndingID;
};

// The rune transfer of the classic theme, with the special event's digit.
struct TransferRuneEvent : EventData {
    explicit TransferRuneEvent(std::int32_t intensity) : EventData(EventID::OnTransferRune), Intensity(intensity) {}
    std::int32_t Intensity;
};

// A picture was unlocked.
struct UnlockCGEvent : EventData {
    UnlockCGEvent() : EventData(EventID::OnUnlockCG) {}
};

// The end performance starts (true) or stops (false).
struct ShowEndPerformanceEvent : EventData {
    explicit ShowEndPerformanceEvent(bool show) : EventData(EventID::OnShowEndPerformance), Show(show) {}
    bool Show;
};

// Fantasy messages shake during the end performance.
struct VibrateMessageEvent : EventData {
    VibrateMessageEvent() : EventData(EventID::OnVibrateMessage) {}
};

// The black screen dissolves away.
struct DissolveOutBlackScreenEvent : EventData {
    DissolveOutBlackScreenEvent() : EventData(EventID::OnDissolveOutBlackScreen) {}
};

// The companions went offline.
struct OfflineEvent : EventData {
    OfflineEvent() : EventData(EventID::OnOffline) {}
};

// The companions came online.
struct OnlineEvent : EventData {
    OnlineEvent() : EventData(EventID::OnOnline) {}
};

// A system notice arrived: show an in-app banner.
struct ShowNotificationEvent : EventData {
    explicit ShowNotificationEvent(const Larkspur::MessageReceivedEventArgs* args)
        : EventData(EventID::OnShowNotification), Args(args)
    {
    }
    const Larkspur::MessageReceivedEventArgs* Args;
};

// The messaging application's displayed name may have changed.
struct UpdateNameEvent : EventData {
    UpdateNameEvent() : EventData(EventID::OnUpdateName) {}
};

// An ending other than "3" was reached: the music stops.
struct EndingAnimationEvent : EventData {
    EndingAnimationEvent() : EventData(EventID::OnEndingAnimation) {}
};

// A new story state was built; every holder of its callbacks re-attaches.
struct JumpProgressEvent : EventData {
    JumpProgressEvent() : EventData(EventID::OnJumpProgress) {}
};

} // namespace Ossel
