#pragma once
// The payloads of the story state's events. Every payload but the typing one derives
// from ProgressEventArgs: the due time of the task that raised it (never the moment it
// was noticed) and the position in the progression of the chapter it belongs to.

#include "story/state/Message.h"
#include "story/storyboard/CutsceneMap.h"
#include "story/storyboard/Decision.h"
#include "story/time/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Larkspur {

struct ProgressEventArgs {
    DateTime Time;
    std::int32_t ProgressIndex = 0;
};

// The typing event carries no story data; Time is the due time of its task, so a
// listener that logs or replays the timeline can place it.
struct TypingStartedEventArgs {
    DateTime Time;
};

struct ChapterChangedEventArgs : ProgressEventArgs {
    std::string ChapterId;
};

struct BgmChangedEventArgs : ProgressEventArgs {
    std::string BgmId;
};

struct SpecialEventArgs : ProgressEventArgs {
    std::string SpecialEventId;
};

struct MessageReceivedEventArgs : ProgressEventArgs {
    std::int32_t MessageIndex = 0;
    Larkspur::Message Message;
};

struct ControlEventArgs : ProgressEventArgs {
    std::string ControlId;
};

struct CutsceneEventArgs : ProgressEventArgs {
    std::string CutsceneId;
    // The state's live list of pending performances: TryCutscene drains this very list.
    std::shared_ptr<std::vector<Storyboard::Performance>> Performances;
};

struct DecisionEventArgs : ProgressEventArgs {
    Storyboard::Decision Decision;
    bool Rune = false;
};

struct DefaultDecisionEventArgs : ProgressEventArgs {
    Storyboard::Decision Decision;
};

struct StateCheckEventArgs : ProgressEventArgs {
    std::string FlagID;
};

struct IntimacyCheckEventArgs : ProgressEventArgs {
    std::string IntimacyID;
};

struct EndingReachedEventArgs : ProgressEventArgs {
    std::string EndingId;
};

} // namespace Larkspur
