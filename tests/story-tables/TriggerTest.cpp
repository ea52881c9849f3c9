/*
 * Checks how the text of a trigger cell becomes a Trigger. TryParse can return false, return true
 * with a null pointer for a blank cell, or return true with a trigger; a malformed state check
 * raises a StoryError instead. Most results are compared through CanonicalForm, and the last test
 * looks at the concrete classes behind it.
 */
#include "story/storyboard/Trigger.h"
#include "story/errors/StoryErrors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Larkspur::Storyboard::CanonicalForm;
using Larkspur::Storyboard::Trigger;
using Larkspur::Storyboard::TriggerPtr;

TEST(Trigger, ParsesEveryActionCode)
{
    // nullopt: parse failure; "null": no trigger.
    const struct {
        // The first character selects the action and is case-sensitive. "61500" splits into value
        // 1, check 500 and flag 5, the check's first digit. "1007" loses its leading zeros, while
        // "3007" keeps them.
        std::string Cell;
        std::optional<std::string> Canonical;
    } cases[] = {
        {"1007", "D:7"},
        {"1000", "D:"},
        {"2001", "E:1"},
        {"3007", "S:007"},
        {"3", "S:"},
        {"4012", "B:12"},
        {"5003", "I:3"},
        {"61500", "C:1:500:5"},
        {"60012x", "C:0:012:0"},
        {"705", "F:5:+"},
        {"715", "F:5:-"},
        {"7000", "F::+"},
        {"8003", "G:3"},
        {"9120", "J:120"},
        {"B01", "K:1"},
        {"C1", "X:1"},
        {"1 7", "D: 7"},
        {"", "null"},
        {"   ", "null"},
        {"\t\r\n", "null"},
        {"7", std::nullopt},
        {"72a", std::nullopt},
        {" 1001", std::nullopt},
        {"A1", std::nullopt},
        {"0", std::nullopt},
        {"b1", std::nullopt},
        {"c1", std::nullopt},
        {"x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("cell '" + c.Cell + "'");
        TriggerPtr trigger;
        const bool ok = Trigger::TryParse(c.Cell, trigger);
        // Has to be an ASSERT: the branch below dereferences Canonical whenever ok is true.
        ASSERT_EQ(ok, c.Canonical.has_value());
        if (ok) {
            EXPECT_EQ(trigger ? CanonicalForm(*trigger) : "null", *c.Canonical);
        } else {
            EXPECT_EQ(trigger, nullptr);
        }
    }
}

TEST(Trigger, MalformedStateCheckRaises)
{
    // Code 6 needs a value digit and three digits of check id. "6150" is one short, whereas a
    // surplus character, as in "60012x" above, is ignored.
    const struct {
        const char* Cell;
        const char* Message;
    } cases[] = {
        {"6", "Index and length must refer to a location within the string. (Parameter 'length')"},
        {"6150", "Index and length must refer to a location within the string. (Parameter 'length')"},
        {"6x500", "Input string was not in a correct format."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cell);
        TriggerPtr trigger;
        try {
            Trigger::TryParse(c.Cell, trigger);
            // Reached only when TryParse did not throw.
            ADD_FAILURE() << "no error";
        } catch (const Larkspur::StoryError& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
}

TEST(Trigger, ConcreteClassCarriesTheFields)
{
    TriggerPtr trigger;
    ASSERT_TRUE(Trigger::TryParse("61500", trigger));
    const auto* check = trigger->As<Larkspur::Storyboard::StateCheckTrigger>();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->Value, 1);
    EXPECT_EQ(check->StateCheckId, "500");
    EXPECT_EQ(check->FlagId, "5");
    EXPECT_EQ(trigger->As<Larkspur::Storyboard::FlagTrigger>(), nullptr);
    EXPECT_TRUE(trigger->IsTerminating());
    // Replaces the trigger that check was taken from, so check is not used after this point.
    ASSERT_TRUE(Trigger::TryParse("715", trigger));
    EXPECT_FALSE(trigger->As<Larkspur::Storyboard::FlagTrigger>()->State);
    EXPECT_FALSE(trigger->IsTerminating());
}
