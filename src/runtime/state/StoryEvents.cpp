/*
 * Forwards each event of the attached story state to the relay's own event of the same name, with
 * sender and arguments unchanged. The forwarding lasts as long as the connections held in m_Links,
 * so emptying that list ends it.
 */
#include "runtime/state/StoryEvents.h"

#include "story/state/UserState.h"

namespace Ossel {

namespace {
template <typename TArgs>
Larkspur::Connection Link(Larkspur::Event<Larkspur::UserState, TArgs>& from,
                          Larkspur::Event<Larkspur::UserState, TArgs>& to)
{
    // The lambda holds a reference to the target event, which must therefore outlive the link.
    return from.Subscribe([&to](Larkspur::UserState& state, const TArgs& args) { to.Raise(state, args); });
}
} // namespace

void StoryEvents::Attach(Larkspur::UserState& state)
{
    // Without this, attaching the same state twice would raise each event twice.
    Detach();
    m_Links.emplace_back(Link(state.ChapterChanged, ChapterChanged));
    m_Links.emplace_back(Link(state.TypingStarted, TypingStarted));
    m_Links.emplace_back(Link(state.MessageReceived, MessageReceived));
    m_Links.emplace_back(Link(state.BgmChanged, BgmChanged));
    m_Links.emplace_back(Link(state.Control, Control));
    m_Links.emplace_back(Link(state.Cutscene, Cutscene));
    m_Links.emplace_back(Link(state.SpecialEvent, SpecialEvent));
    m_Links.emplace_back(Link(state.Decision, Decision));
    m_Links.emplace_back(Link(state.DefaultDecision, DefaultDecision));
    m_Links.emplace_back(Link(state.StateCheck, StateCheck));
    m_Links.emplace_back(Link(state.IntimacyCheck, IntimacyCheck));
    m_Links.emplace_back(Link(state.EndingReached, EndingReached));
}

void StoryEvents::Detach() { m_Links.clear(); }

} // namespace Ossel
