/*
 * Applies the effects of story lines and chapters to maps the caller owns, and picks the chapter a
 * check leads to. Nothing is remembered between calls: the two Apply functions change the maps
 * passed in and CheckTarget only reads them, so effects must be applied before a check that
 * depends on them.
 */
#include "story/state/StoryRules.h"

#include "story/storyboard/FlagMap.h"
#include "story/storyboard/IntimacyMap.h"

namespace Larkspur::StoryRules {

namespace {

// Uses find rather than operator[], so a missing key counts as 0 without being added.
template <class Key> std::int32_t ValueOr0(const std::map<Key, std::int32_t>& values, const Key& key)
{
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

} // namespace

void ApplyLineEffect(const Storyboard::Line& line, std::map<std::string, std::int32_t>& states,
                     std::map<std::string, bool>& cgs)
{
    if (!line.Trigger) {
        return;
    }
    if (const auto* flag = line.Trigger->As<Storyboard::FlagTrigger>()) {
        // An absent counter starts at 0, so a first effect with State false leaves it at -1.
        states[flag->FlagId] += flag->State ? 1 : -1;
    } else if (const auto* cg = line.Trigger->As<Storyboard::CGTrigger>()) {
        // An entry already present keeps its value.
        cgs.try_emplace(cg->CGId, true);
    }
}

void ApplyIntimacyIncrement(const Storyboard::IntimacyChangeMap& changes, const std::string& chapterId,
                            std::map<Character, std::int32_t>& intimacies)
{
    const Character character = changes[chapterId];
    if (character == Character::Brannoc || character == Character::Sillo) {
        intimacies[character] += 1;
    }
}

std::optional<std::string> CheckTarget(const Storyboard::PlotScriptTables& tables, const Storyboard::Trigger& check,
                                       const std::map<std::string, std::int32_t>& states,
                                       const std::map<Character, std::int32_t>& intimacies)
{
    if (const auto* stateCheck = check.As<Storyboard::StateCheckTrigger>()) {
        const Storyboard::Flag row = (*tables.Flags)[stateCheck->StateCheckId];
        // Strictly greater: with Value 2, a counter of 2 takes the unsatisfied chapter and 3 the
        // satisfied one.
        return ValueOr0(states, stateCheck->FlagId) > stateCheck->Value ? row.SatisfiedChapterID
                                                                        : row.UnsatisfiedChapterID;
    }
    if (const auto* intimacyCheck = check.As<Storyboard::IntimacyCheckTrigger>()) {
        const Storyboard::Intimacy row = (*tables.Intimacies)[intimacyCheck->IntimacyCheckID];
        // A tie, including two absent scores, goes to SilloChapter.
        return ValueOr0(intimacies, Character::Brannoc) > ValueOr0(intimacies, Character::Sillo) ? row.BrannocChapter
                                                                                                 : row.SilloChapter;
    }
    return std::nullopt;
}

} // namespace Larkspur::StoryRules
