/*
 * Checks CountdownText against a table of seconds and expected strings, naming the input when one
 * differs.
 */
#include "screens/chat/CountdownText.h"

#include <gtest/gtest.h>

#include <limits>

namespace Ossel {
namespace {

TEST(CountdownTextTest, TimeLeftReadsAsAClock)
{
    // Part seconds round up before the split into fields: 3599.5 becomes 3600, hence "1:00:00".
    // Infinity still gives a finite text.
    const struct {
        double Seconds;
        const char* Shown;
    } cases[] = {
        {3580.957, "59:41"},
        {12.085919, "0:13"},
        {59.2, "1:00"},
        {60.0, "1:00"},
        {3599.5, "1:00:00"},
        {3725.0, "1:02:05"},
        {36000.0, "10:00:00"},
        {0.0, "0:00"},
        {-3.0, "0:00"},
        {std::numeric_limits<double>::quiet_NaN(), "0:00"},
        {std::numeric_limits<double>::infinity(), "2376:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountdownText(c.Seconds), c.Shown) << c.Seconds;
    }
}

} // namespace
} // namespace Ossel
