#pragma once
// What entering a chapter does to a play-through's counters and where a check at its
// end leads: the rules the story state follows, shared with the tools that search
// the story for every way through it, so that both read the tables alike.

#include "story/Character.h"
#include "story/storyboard/IntimacyChangeMap.h"
#include "story/storyboard/Line.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/Trigger.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Larkspur::StoryRules {

// A line's effect when its chapter is entered: a flag line raises or lowers its counter,
// a picture line marks its picture as received.
void ApplyLineEffect(const Storyboard::Line& line, std::map<std::string, std::int32_t>& states,
                     std::map<std::string, bool>& cgs);

// The intimacy increment of entering `chapterId`: one for the companion the intimacy
// trigger table names for it, none for a chapter it does not name.
void ApplyIntimacyIncrement(const Storyboard::IntimacyChangeMap& changes, const std::string& chapterId,
                            std::map<Character, std::int32_t>& intimacies);

// The chapter that the flag or intimacy check `check` selects: a flag check the
// satisfied chapter when the flag's counter is above its value, an intimacy check
// Brannoc's chapter when his score is above Sillo's. Counters and scores not in the maps
// count as 0. Nothing for any other trigger; the tables' lookup errors for ids they lack.
std::optional<std::string> CheckTarget(const Storyboard::PlotScriptTables& tables, const Storyboard::Trigger& check,
                                       const std::map<std::string, std::int32_t>& states,
                                       const std::map<Character, std::int32_t>& intimacies);

} // namespace Larkspur::StoryRules
