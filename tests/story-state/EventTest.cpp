/*
 * Checks the order, payload and lifetime rules of Event and the Connection handles it returns.
 * Handlers append to a local vector, so its contents show which of them ran and in what order.
 */
#include "story/state/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Larkspur;

namespace {

struct Sender {};
using TestEvent = Event<Sender, int>;

TEST(Event, HandlersRunInOrderAndSeeSenderAndPayload)
{
    TestEvent event;
    Sender sender;
    std::vector<std::string> calls;
    Connection a = event.Subscribe([&](Sender& s, const int& v) {
        EXPECT_EQ(&s, &sender);
        calls.push_back("a" + std::to_string(v));
    });
    Connection b = event.Subscribe([&](Sender&, const int& v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(sender, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(Event, ChangesDuringARaiseTakeEffectSafely)
{
    TestEvent event;
    Sender sender;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference, and filled in only
    // after that handler is subscribed.
    Connection second;
    std::vector<Connection> added;
    Connection first = event.Subscribe([&](Sender&, const int&) {
        calls.push_back("first");
        second.Disconnect();
        // Enough new handlers to move the list's storage while it is being walked.
        for (int i = 0; i < 64; ++i)
            added.push_back(event.Subscribe([&](Sender&, const int&) { calls.push_back("new"); }));
    });
    second = event.Subscribe([&](Sender&, const int&) { calls.push_back("second"); });
    event.Raise(sender, 0);
    // "second" was disconnected before its turn, and the 64 new handlers wait for the next raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    first.Disconnect();
    calls.clear();
    event.Raise(sender, 0);
    // Only the handlers added during the first raise are left, each called once.
    EXPECT_EQ(calls.size(), 64U);
    EXPECT_EQ(event.Count(), 64U);
}

TEST(Event, ConnectionOutlivingItsEventIsHarmless)
{
    Connection connection;
    {
        TestEvent event;
        connection = event.Subscribe([](Sender&, const int&) {});
        EXPECT_TRUE(connection.Connected());
    }
    // The event died with the inner scope; the connection must notice, and disconnecting it must
    // do nothing.
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();
}

} // namespace
