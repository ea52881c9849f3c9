/*
 * Pins down how the event bus behaves: who receives an event, in what order, and what happens when
 * the list of observers changes during a send. Observers are registered by pointer under an event
 * ID, and Send calls them one after another before it returns. Recorder notes what it receives and
 * can run a reaction, which lets a test register, remove or send from inside a dispatch. The
 * fixture relaunches the shared handler around each of its tests.
 */
#include "runtime/events/EventHandler.h"
#include "common/LogCapture.h"
#include "runtime/events/BusEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Ossel {
namespace {

struct Recorder : IEventObserver {
    std::vector<EventID> Seen;
    std::function<void(const EventData&)> React;
    void HandleEvent(const EventData& resp) override
    {
        // Noted before the reaction runs, so Seen is already up to date when a reaction sends a
        // further event.
        Seen.push_back(resp.eid);
        if (React) {
            React(resp);
        }
    }
};

class EventHandlerTest : public ::testing::Test {
protected:
    // The handler is reached through static calls and shared by the tests, so observers left in it
    // would receive the events of the next one.
    void SetUp() override { EventHandler::Relaunch(); }
    void TearDown() override { EventHandler::Relaunch(); }
};

TEST(EventIDTest, ValuesAreTheFixedOnes)
{
    // The numbers do not simply count up: OnTransferRune is 100010, between 10009 and 10011, and
    // OnJumpProgress is 90001. Reordering the enum or letting it number itself would break this
    // table.
    const std::vector<std::pair<EventID, int>> table = {
        {EventID::OnSelectResult, 10001},     {EventID::OnReloadUI, 10002},
        {EventID::OnCreateChoice, 10003},     {EventID::OnSelectChoice, 10004},
        {EventID::OnReconstructState, 10005}, {EventID::OnSelectProgress, 10006},
        {EventID::OnSwitchLanguage, 10007},   {EventID::OnShowBottom, 10008},
        {EventID::OnReachEnding, 10009},      {EventID::OnTransferRune, 100010},
        {EventID::OnUnlockCG, 10011},         {EventID::OnShowEndPerformance, 10012},
        {EventID::OnVibrateMessage, 10013},   {EventID::OnDissolveOutBlackScreen, 10014},
        {EventID::OnOffline, 10015},          {EventID::OnOnline, 10016},
        {EventID::OnShowNotification, 10017}, {EventID::OnUpdateName, 10018},
        {EventID::OnEndingAnimation, 10019},  {EventID::OnJumpProgress, 90001},
    };
    for (const auto& [id, value] : table) {
        EXPECT_EQ(static_cast<int>(id), value) << EventIDName(id);
    }
    EXPECT_EQ(EventIDName(EventID::OnReloadUI), "OnReloadUI");
}

TEST_F(EventHandlerTest, RepeatRegistrationWarnsAndDeliversOnce)
{
    LogCapture log;
    Recorder a;
    EventHandler::Register(&a, EventID::OnReloadUI);
    EventHandler::Register(&a, EventID::OnReloadUI);
    EXPECT_TRUE(log.ContainsFragment("Event:OnReloadUI observer Repeat addition"));
    ReloadUIEvent(true).Send();
    EXPECT_EQ(a.Seen.size(), 1u);
}

TEST_F(EventHandlerTest, RemoveTakesObserverOutOfEveryList)
{
    Recorder a;
    Recorder b;
    EventHandler::Register(&a, {EventID::OnOnline, EventID::OnOffline});
    EventHandler::Register(&b, EventID::OnOnline);
    // One call without an event ID takes `a` out of both its lists. `b` shares the OnOnline list
    // and must stay in it.
    EventHandler::Remove(&a);
    OnlineEvent().Send();
    OfflineEvent().Send();
    EXPECT_TRUE(a.Seen.empty());
    EXPECT_EQ(b.Seen, std::vector<EventID>{EventID::OnOnline});
    EXPECT_EQ(EventHandler::Instance()->ObserverCount(EventID::OnOffline), 0u);
}

TEST_F(EventHandlerTest, DispatchFollowsRegistrationOrderAndLiveList)
{
    std::vector<std::string> order;
    Recorder first;
    Recorder second;
    Recorder late;
    Recorder skipped;
    first.React = [&](const EventData&) {
        order.push_back("first");
        EventHandler::Register(&late, EventID::OnUnlockCG);
    };
    second.React = [&](const EventData&) {
        order.push_back("second");
        EventHandler::Remove(&second);
    };
    skipped.React = [&](const EventData&) { order.push_back("skipped"); };
    late.React = [&](const EventData&) { order.push_back("late"); };
    // By index: 0 calls `first`, which appends `late` and makes the list first, second, skipped,
    // late. 1 calls `second`, whose removal leaves first, skipped, late. 2 is now `late`. So an
    // observer that removes itself while being called costs the one behind it this event.
    EventHandler::Register(&first, EventID::OnUnlockCG);
    EventHandler::Register(&second, EventID::OnUnlockCG);
    EventHandler::Register(&skipped, EventID::OnUnlockCG);
    UnlockCGEvent().Send();
    // `second` removed itself, so `skipped` moved into its slot and is passed
    // over; `late` was appended behind the index and is reached.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(EventHandlerTest, NestedSendIsDispatchedBeforeTheOuterContinues)
{
    std::vector<std::string> order;
    Recorder outer;
    Recorder inner;
    Recorder after;
    outer.React = [&](const EventData& e) {
        if (e.eid == EventID::OnJumpProgress) {
            order.push_back("outer");
            ReloadUIEvent(false).Send();
        }
    };
    inner.React = [&](const EventData&) { order.push_back("inner"); };
    after.React = [&](const EventData&) { order.push_back("after"); };
    EventHandler::Register(&outer, EventID::OnJumpProgress);
    EventHandler::Register(&after, EventID::OnJumpProgress);
    EventHandler::Register(&inner, EventID::OnReloadUI);
    // `outer` sends ReloadUI from inside its own call, and that send finishes before control
    // returns to it. `after` waits for both, so an observer can find that later events were
    // handled before the one it is receiving.
    JumpProgressEvent().Send();
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner", "after"}));
}

TEST_F(EventHandlerTest, DestroyedObserverIsNeverCalled)
{
    Recorder survivor;
    {
        Recorder panel;
        EventHandler::Register(&panel, EventID::OnShowBottom);
        EventHandler::Register(&survivor, EventID::OnShowBottom);
    }
    // `panel` was registered first and went out of scope without calling Remove, so a stale entry
    // would be called before `survivor`. The count of 1 shows that its entry is gone from the
    // list.
    ShowBottomEvent(true, "ChoicePanel", false).Send();
    EXPECT_EQ(survivor.Seen.size(), 1u);
    EXPECT_EQ(EventHandler::Instance()->ObserverCount(EventID::OnShowBottom), 1u);
}

TEST_F(EventHandlerTest, NullEntryWarnsAndDispatchGoesOn)
{
    LogCapture log;
    Recorder a;
    // Registered ahead of `a`, so `a` receives the event only if the null does not stop the
    // dispatch.
    EventHandler::Register(nullptr, EventID::OnUpdateName);
    EventHandler::Register(&a, EventID::OnUpdateName);
    UpdateNameEvent().Send();
    EXPECT_TRUE(log.ContainsFragment("Event:OnUpdateName observer is null"));
    EXPECT_EQ(a.Seen.size(), 1u);
}

TEST_F(EventHandlerTest, AfterShutdownSendAndInstanceDoNothing)
{
    Recorder a;
    EventHandler::Register(&a, EventID::OnOnline);
    EventHandler::Shutdown();
    OnlineEvent().Send();
    EXPECT_EQ(EventHandler::Instance(), nullptr);
    EXPECT_TRUE(a.Seen.empty());
    // Removing an observer and sending a newly created event must both be harmless after shutdown,
    // and neither may bring the handler back, as the last check shows. `a` is also destroyed in
    // this state, since TearDown relaunches the handler only after the test body has ended.
    EventHandler::Remove(&a);
    EventData unknown = EventData::CreateEvent(EventID::OnVibrateMessage);
    unknown.Send();
    EXPECT_EQ(EventHandler::Instance(), nullptr);
}

} // namespace
} // namespace Ossel
