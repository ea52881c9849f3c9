#pragma once

#include "story/errors/StoryErrors.h"
#include "story/utility/Csv.h"
#include "story/utility/CsvSlice.h"

#include <gtest/gtest.h>

#include <string_view>

// The whole-table view of a CSV text; fails the test when the text does not parse.
inline Corvel::Utility::CsvSlice TableText(std::string_view text, int nColumn)
{
    Corvel::Utility::CsvPtr table;
    EXPECT_TRUE(Corvel::Utility::Csv::TryParse(text, nColumn, table)) << text;
    return table ? table->Slice() : Corvel::Utility::CsvSlice{};
}

// Runs `call` and returns the message of the StoryError it raises ("" when none).
template <class Call> std::string StoryErrorOf(Call call)
{
    try {
        call();
    } catch (const Larkspur::StoryError& error) {
        return error.what();
    }
    return "";
}
