/*
 * Checks that slots may connect and disconnect others during an emit, that a Connection ends its
 * slot when destroyed, and that it may outlive its signal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/Signal.h"

using namespace Platform;

TEST(SignalTest, ScopedConnectionsAndChangesDuringEmit)
{
    Signal<int> signal;
    std::vector<int> calls;
    std::optional<Connection> second;
    Connection late;
    Connection first = signal.Connect([&](int v) {
        calls.push_back(v);
        second.reset(); // disconnects a later slot before it runs
        // The new slot misses the emit that is running; Emit(2) then reaches it and gives 100 + 2
        // = 102.
        late = signal.Connect([&](int w) { calls.push_back(100 + w); });
    });
    second = signal.Connect([&](int v) { calls.push_back(-v); });
    signal.Emit(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    first.Disconnect();
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 102}));
    {
        Connection scoped = signal.Connect([&](int v) { calls.push_back(200 + v); });
        // Counts late and scoped.
        EXPECT_EQ(signal.Count(), 2U);
    }
    EXPECT_EQ(signal.Count(), 1U);
    Connection outlives;
    {
        Signal<> gone;
        outlives = gone.Connect([] {});
    }
    outlives.Disconnect(); // the signal is gone: harmless
    EXPECT_FALSE(outlives.Connected());
}
