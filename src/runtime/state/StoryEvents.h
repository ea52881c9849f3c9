#pragma once

// StoryEvents: the twelve events of whichever story state is current, as the
// game sees them. The story state is replaced by a language switch, a
// restart, a chapter jump and the header's re-anchoring; a holder that
// subscribed to one state directly would keep listening to the old one
// after any replacement it forgot to follow. Holders subscribe here once
// instead, and the story driver moves the relay to every new state before
// that state's first task can fire. Each event is raised with the state
// that raised it as the sender.

#include "story/state/Event.h"
#include "story/state/ProgressEventArgs.h"

#include <vector>

namespace Larkspur {
class UserState;
}

namespace Ossel {

class StoryEvents {
public:
    template <typename TArgs> using Relayed = Larkspur::Event<Larkspur::UserState, TArgs>;

    StoryEvents() = default;
    StoryEvents(const StoryEvents&) = delete;
    StoryEvents& operator=(const StoryEvents&) = delete;

    // Relays the events of `state` from now on, and no longer those of the
    // state relayed before.
    void Attach(Larkspur::UserState& state);
    // Relays nothing until the next Attach.
    void Detach();

    Relayed<Larkspur::ChapterChangedEventArgs> ChapterChanged;
    Relayed<Larkspur::TypingStartedEventArgs> TypingStarted;
    Relayed<Larkspur::MessageReceivedEventArgs> MessageReceived;
    Relayed<Larkspur::BgmChangedEventArgs> BgmChanged;
    Relayed<Larkspur::ControlEventArgs> Control;
    Relayed<Larkspur::CutsceneEventArgs> Cutscene;
    Relayed<Larkspur::SpecialEventArgs> SpecialEvent;
    Relayed<Larkspur::DecisionEventArgs> Decision;
    Relayed<Larkspur::DefaultDecisionEventArgs> DefaultDecision;
    Relayed<Larkspur::StateCheckEventArgs> StateCheck;
    Relayed<Larkspur::IntimacyCheckEventArgs> IntimacyCheck;
    Relayed<Larkspur::EndingReachedEventArgs> EndingReached;

private:
    std::vector<Larkspur::ScopedConnection> m_Links;
};

} // namespace Ossel
