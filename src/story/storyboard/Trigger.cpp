/*
 * Turns a trigger cell into a typed, immutable trigger object and writes such an object back as
 * canonical text. TryParse picks the concrete class from the first character and hands the rest
 * over as the parameter, mostly with leading zeros removed. The stored kind then drives the two
 * other switches, which decide whether a trigger ends a chapter and how it is printed. A new kind
 * needs a case in each of them.
 */
#include "story/storyboard/Trigger.h"

#include "story/errors/StoryErrors.h"
#include "story/utility/AsciiText.h"

namespace Larkspur::Storyboard {

using Corvel::Utility::AsciiText;

namespace {

std::string WithoutLeadingZeros(std::string_view parameter)
{
    return std::string(AsciiText::TrimLeadingZeros(parameter));
}

// Splits the parameter by position: for the cell "62105" it is "2105", giving Value 2,
// StateCheckId "105" and FlagId "1", the first character of that id. Characters past the fourth
// are ignored. The digit test comes before the length test, so "6x" throws FormatError while "62"
// throws ArgumentOutOfRangeError.
TriggerPtr ParseStateCheck(std::string_view parameter)
{
    if (parameter.empty()) {
        throw ArgumentOutOfRangeError("length", "Index and length must refer to a location within the string.");
    }
    if (!AsciiText::IsDigit(parameter[0])) {
        throw FormatError();
    }
    if (parameter.size() < 4) {
        throw ArgumentOutOfRangeError("length", "Index and length must refer to a location within the string.");
    }
    return std::make_shared<const StateCheckTrigger>(parameter[0] - '0', std::string(parameter.substr(1, 3)),
                                                     std::string(parameter.substr(1, 1)));
}

} // namespace

bool Trigger::TryParse(std::string_view text, TriggerPtr& trigger)
{
    // Cleared first, so the caller never keeps an old trigger when parsing returns false or
    // throws.
    trigger.reset();
    if (AsciiText::IsBlank(text)) {
        return true;
    }
    // The blank test above guarantees at least one character here. The cell is not trimmed, so one
    // with a leading space falls to the default case and is refused.
    const char code = text[0];
    const std::string_view parameter = text.substr(1);
    switch (code) {
    case '1':
        trigger = std::make_shared<const DecisionTrigger>(WithoutLeadingZeros(parameter));
        return true;
    case '2':
        trigger = std::make_shared<const EndingTrigger>(WithoutLeadingZeros(parameter));
        return true;
    case '3':
        // Unlike its neighbours, this id keeps its zeros: "3007" yields "007", whereas "1007"
        // yields decision "7".
        trigger = std::make_shared<const SpecialEventTrigger>(std::string(parameter));
        return true;
    case '4':
        trigger = std::make_shared<const BgmTrigger>(WithoutLeadingZeros(parameter));
        return true;
    case '5':
        trigger = std::make_shared<const IntimacyCheckTrigger>(WithoutLeadingZeros(parameter));
        return true;
    case '6':
        trigger = ParseStateCheck(parameter);
        return true;
    case '7':
        if (parameter.empty() || (parameter[0] != '0' && parameter[0] != '1')) {
            return false;
        }
        // The direction digit is cut off before zeros are trimmed, otherwise a '0' direction would
        // vanish into the id. "70012" becomes flag "12" with State true.
        trigger = std::make_shared<const FlagTrigger>(WithoutLeadingZeros(parameter.substr(1)), parameter[0] == '0');
        return true;
    case '8':
        trigger = std::make_shared<const CGTrigger>(WithoutLeadingZeros(parameter));
        return true;
    case '9':
        trigger = std::make_shared<const ChapterTrigger>(WithoutLeadingZeros(parameter));
        return true;
    case 'B':
        trigger = std::make_shared<const ControlTrigger>(WithoutLeadingZeros(parameter));
        return true;
    case 'C':
        trigger = std::make_shared<const CutsceneTrigger>(WithoutLeadingZeros(parameter));
        return true;
    default:
        return false;
    }
}

bool Trigger::IsTerminating() const
{
    switch (m_Kind) {
    case TriggerKind::Decision:
    case TriggerKind::StateCheck:
    case TriggerKind::IntimacyCheck:
    case TriggerKind::Ending:
        return true;
    case TriggerKind::SpecialEvent:
    case TriggerKind::Bgm:
    case TriggerKind::Flag:
    case TriggerKind::CG:
    case TriggerKind::Chapter:
    case TriggerKind::Control:
    case TriggerKind::Cutscene:
        return false;
    }
    // Reached only if the kind holds a value outside the enumeration.
    return false;
}

std::string CanonicalForm(const Trigger& trigger)
{
    // As<T>() returns null for a different kind, so each case must ask for the class whose KIND
    // equals its label; the results are dereferenced unchecked.
    switch (trigger.Kind()) {
    case Trigger::TriggerKind::Decision:
        return "D:" + trigger.As<DecisionTrigger>()->DecisionId;
    case Trigger::TriggerKind::Ending:
        return "E:" + trigger.As<EndingTrigger>()->EndingId;
    case Trigger::TriggerKind::SpecialEvent:
        return "S:" + trigger.As<SpecialEventTrigger>()->SpecialEvent;
    case Trigger::TriggerKind::Bgm:
        return "B:" + trigger.As<BgmTrigger>()->BgmId;
    case Trigger::TriggerKind::IntimacyCheck:
        return "I:" + trigger.As<IntimacyCheckTrigger>()->IntimacyCheckID;
    case Trigger::TriggerKind::StateCheck: {
        const auto* check = trigger.As<StateCheckTrigger>();
        // The cell "62105" prints as "C:2:105:1".
        return "C:" + std::to_string(check->Value) + ":" + check->StateCheckId + ":" + check->FlagId;
    }
    case Trigger::TriggerKind::Flag: {
        const auto* flag = trigger.As<FlagTrigger>();
        return "F:" + flag->FlagId + (flag->State ? ":+" : ":-");
    }
    case Trigger::TriggerKind::CG:
        return "G:" + trigger.As<CGTrigger>()->CGId;
    case Trigger::TriggerKind::Chapter:
        return "J:" + trigger.As<ChapterTrigger>()->ChapterId;
    case Trigger::TriggerKind::Control:
        return "K:" + trigger.As<ControlTrigger>()->ControlId;
    case Trigger::TriggerKind::Cutscene:
        return "X:" + trigger.As<CutsceneTrigger>()->CutsceneId;
    }
    return {};
}

} // namespace Larkspur::Storyboard
