#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Larkspur::Storyboard {

// The one-cell action language of the plot scripts. A trigger cell is an action code
// followed by its parameter ("1007" is decision 7, "9120" chains chapter 120); TryParse
// turns a cell into one of the classes below. The engine tells triggers apart by their
// concrete class: use As<T>() (or Kind()) rather than virtual calls.
//
// Triggers are immutable and shared between the lines that carry them (TriggerPtr).
class Trigger {
public:
    enum class TriggerKind {
        Decision,
        Ending,
        SpecialEvent,
        Bgm,
        IntimacyCheck,
        StateCheck,
        Flag,
        CG,
        Chapter,
        Control,
        Cutscene,
    };

    TriggerKind Kind() const { return m_Kind; }

    // The trigger as the concrete class T, or null when it is another kind.
    template <class T> const T* As() const { return m_Kind == T::KIND ? static_cast<const T*>(this) : nullptr; }

    // Parses one trigger cell. A null, empty or white-space cell succeeds with no trigger
    // (null `trigger`). An unknown action code or a bad flag direction returns false. A
    // state-check cell ("6...") whose parameter is shorter than 4 characters or does not
    // start with a digit throws (ArgumentOutOfRangeError / FormatError).
    static bool TryParse(std::string_view text, std::shared_ptr<const Trigger>& trigger);

    // True for the kinds that end a flattened chapter: decision, state check, intimacy
    // check and ending.
    bool IsTerminating() const;

protected:
    explicit Trigger(TriggerKind kind) : m_Kind(kind) {}

private:
    TriggerKind m_Kind;
};

using TriggerPtr = std::shared_ptr<const Trigger>;

// "1<id>": offer the decision with this id at the chapter's end.
class DecisionTrigger : public Trigger {
public:
    static constexpr TriggerKind KIND = TriggerKind::Decision;
    explicit DecisionTrigger(std::string decisionId) : Trigger(KIND), DecisionId(std::move(decisionId)) {}
    std::string DecisionId;
};

// "2<id>": reach the ending with this id.
class EndingTrigger : public Trigger {
public:
    static constexpr TriggerKind KIND = TriggerKind::Ending;
    explicit EndingTrigger(std::string endingId) : Trigger(KIND), EndingId(std::move(endingId)) {}
    std::string EndingId;
};

// "3<id>": a special screen event; the id keeps its leading zeros.
class SpecialEventTrigger : public Trigger {
public:
    static constexpr TriggerKind KIND = TriggerKind::SpecialEvent;
    explicit SpecialEventTrigger(std::string specialEvent) : Trigger(KIND), SpecialEvent(std::move(specialEvent)) {}
    std::string SpecialEvent;
};

// "4<id>": change the music.
class BgmTrigger : public Trigger {
public:
    static constexpr TriggerKind KIND = TriggerKind::Bgm;
    explicit BgmTrigger(std::string bgmId) : Trigger(KIND), BgmId(std::move(bgmId)) {}
    std::string BgmId;
};

// "5<id>": compare the companions' intimacy with the intimacy-table row of this id.
class IntimacyCheckTrigger : public Trigger {
public:
    static constexpr TriggerKind KIND = TriggerKind::IntimacyCheck;
    explicit IntimacyCheckTrigger(std::string intimacyCheckId)
        : Trigger(KIND), IntimacyCheckID(std::move(intimacyCheckId))
    {
    }
    std::string IntimacyCheckID;
};

// "6<V><SSS>": compare the counter of flag S[0] against threshold V and branch by the
// flag-table row SSS (leading zeros kept).
class StateCheckTrigger : public Trigger {
public:
    static constexpr TriggerKind KIND = TriggerKind::StateCheck;
    StateCheckTrigger(std::int32_t value, std::string stateCheckId, std::string flagId)
        : Trigger(KIND), Value(value), StateCheckId(std::move(stateCheckId)), FlagId(std::move(flagId))
    {
    }
    std::int32_t Value;
    std::string StateCheckId;
    std::string FlagId;
};

// "70<id>" raises, "71<id>" lowers the counter of a flag.
class FlagTrigger : public Trigger {
public:
    static constexpr TriggerKind KIND = TriggerKind::Flag;
    FlagTrigger(std::string flagId, bool state) : Trigger(KIND), FlagId(std::move(flagId)), State(state) {}
    std::string FlagId;
    bool State; // true raises the counter, false lowers it
};

// "8<id>": the line is a picture message with this picture id.
class CGTrigger : public Trigger {
public:
    static constexpr TriggerKind KIND = TriggerKind::CG;
    explicit CGTrigger(std::string cgId) : Trigger(KIND), CGId(std::move(cgId)) {}
    std::string CGId;
};

// "9<id>": splice the chapter with this id in after this line.
class ChapterTrigger : public Trigger {
public:
    static constexpr TriggerKind KIND = TriggerKind::Chapter;
    explicit ChapterTrigger(std::string chapterId) : Trigger(KIND), ChapterId(std::move(chapterId)) {}
    std::string ChapterId;
};

// "B<id>": start a timed sound-control sequence.
class ControlTrigger : public Trigger {
public:
    static constexpr TriggerKind KIND = TriggerKind::Control;
    explicit ControlTrigger(std::string controlId) : Trigger(KIND), ControlId(std::move(controlId)) {}
    std::string ControlId;
};

// "C<id>": start a tap-driven cutscene.
class CutsceneTrigger : public Trigger {
public:
    static constexpr TriggerKind KIND = TriggerKind::Cutscene;
    explicit CutsceneTrigger(std::string cutsceneId) : Trigger(KIND), CutsceneId(std::move(cutsceneId)) {}
    std::string CutsceneId;
};

// The canonical text of a trigger used by the story tool and its transcripts:
// D:<id>, E:<id>, S:<id>, B:<id>, I:<id>, C:<value>:<statecheckid>:<flagid>, F:<id>:+ or
// F:<id>:-, G:<id>, J:<id>, K:<id>, X:<id>.
std::string CanonicalForm(const Trigger& trigger);

} // namespace Larkspur::Storyboard
