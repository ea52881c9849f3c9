/*
 * Drives the task scheduler with clock values passed in by hand, so no test waits for real time.
 * Tasks are created with a due time, given handlers and registered; Tick then fires those that are
 * due and takes them off the list. The fixture logs what fired, and the tests compare order, times
 * and what is left. The last two tests also use the process-wide scheduler, which outlives a
 * single test and can be swapped for another within a scope.
 */
#include "story/utility/ChronoTask.h"
#include "story/utility/ChronoTaskExecutor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Corvel::Utility::ChronoTask;
using Corvel::Utility::ChronoTaskExecutor;
using Corvel::Utility::ChronoTaskPtr;
using Corvel::Utility::ChronoTaskTriggerEventArgs;
using Larkspur::DateTime;
using Larkspur::TimeSpan;

namespace {

const DateTime kStart = DateTime::GameEpoch();

DateTime At(std::int64_t seconds) { return kStart + TimeSpan::FromSeconds(seconds); }

// A scheduler of its own per test plus a log of fired task names.
class ChronoTaskTest : public ::testing::Test {
protected:
    // The three logs grow together here, but handlers written inside a test add to Fired alone, so
    // positions match across the logs only when the fired tasks came from Add. The handler
    // captures the fixture, so the task must not fire after the test ends.
    ChronoTaskPtr Add(const std::string& name, DateTime due)
    {
        auto task = ChronoTask::Create(this, due);
        task->AddTrigger([this, name](void* owner, const ChronoTaskTriggerEventArgs& args) {
            EXPECT_EQ(owner, this);
            Fired.push_back(name);
            Expected.push_back(args.ExpectedTriggerTime);
            Actual.push_back(args.ActualTriggerTime);
        });
        Executor.Register(task);
        return task;
    }

    ChronoTaskExecutor Executor;
    std::vector<std::string> Fired;
    std::vector<DateTime> Expected;
    std::vector<DateTime> Actual;
};

} // namespace

TEST_F(ChronoTaskTest, FiresDueTasksInDueTimeThenCreationOrder)
{
    Add("late", At(20));
    Add("tie-first", At(10));
    Add("tie-second", At(10));
    Add("early", At(5));
    Add("future", At(100));
    EXPECT_TRUE(Executor.Tick(At(4)));
    EXPECT_TRUE(Fired.empty());
    Executor.Tick(At(20));
    EXPECT_EQ(Fired, (std::vector<std::string>{"early", "tie-first", "tie-second", "late"}));
    // Handlers see the due time and the clock value at which the task fired.
    EXPECT_EQ(Expected.front(), At(5));
    EXPECT_EQ(Actual.front(), At(20));
    EXPECT_EQ(Executor.Count(), 1u);
    EXPECT_EQ(Executor.NextTriggerTime(), At(100));
}

TEST_F(ChronoTaskTest, OnlineFlagLooksAtTheFirstTask)
{
    EXPECT_FALSE(Executor.Tick(kStart));
    // A first task due in 59 seconds gives true and one due in exactly 60 gives false, but
    // KeepWaiting gives true even a day ahead.
    const struct {
        TimeSpan DueIn;
        bool KeepWaiting;
        bool Online;
    } cases[] = {
        {TimeSpan::FromSeconds(59), false, true},
        {TimeSpan::FromSeconds(60), false, false},
        {TimeSpan::FromMinutes(60) - TimeSpan::FromTicks(1), false, false},
        {TimeSpan::FromHours(24), true, true},
    };
    for (const auto& c : cases) {
        // The task of the round before may still be waiting and would otherwise stay first in the
        // list.
        Executor.Clear();
        const DateTime now = At(1000);
        auto task = Add("t", now + c.DueIn);
        // Set after registration, so Tick has to read the flag from the task when it runs.
        task->KeepWaiting = c.KeepWaiting;
        EXPECT_EQ(Executor.Tick(now), c.Online) << c.DueIn.Ticks();
    }
}

TEST_F(ChronoTaskTest, TaskDueExactlyNowFires)
{
    Add("now", At(7));
    Executor.Tick(At(7));
    EXPECT_EQ(Fired, (std::vector<std::string>{"now"}));
}

TEST_F(ChronoTaskTest, HandlerRegisteringADueTaskFiresItInTheSameTick)
{
    auto first = ChronoTask::Create(nullptr, At(10));
    first->AddTrigger([this](void*, const ChronoTaskTriggerEventArgs&) {
        Fired.push_back("first");
        Add("spawned-due", At(10));
        Add("spawned-later", At(30));
    });
    Executor.Register(first);
    Add("second", At(12));
    // Tick must look at the list again after a firing: spawned-due at 10 goes ahead of second at
    // 12, while spawned-later at 30 stays.
    Executor.Tick(At(15));
    EXPECT_EQ(Fired, (std::vector<std::string>{"first", "spawned-due", "second"}));
    EXPECT_EQ(Executor.NextTriggerTime(), At(30));
}

// The fired task leaves the list by identity: a task a handler registers earlier than the
// firing one must neither be dropped nor fire twice, and the firing one must not remain.
TEST_F(ChronoTaskTest, HandlerRegisteringAnEarlierTaskDoesNotDropOrRepeatTasks)
{
    auto defaultTask = ChronoTask::Create(nullptr, At(100));
    defaultTask->AddTrigger([this](void*, const ChronoTaskTriggerEventArgs&) {
        Fired.push_back("default");
        Add("typing-before", At(90));
        Add("message-after", At(105));
    });
    Executor.Register(defaultTask);
    // While default fires, the task due at 90 moves in front of it. Removing whatever stands first
    // would drop typing-before and leave default to fire again. The task due at 105 waits for the
    // next tick.
    Executor.Tick(At(100));
    EXPECT_EQ(Fired, (std::vector<std::string>{"default", "typing-before"}));
    Executor.Tick(At(200));
    EXPECT_EQ(Fired, (std::vector<std::string>{"default", "typing-before", "message-after"}));
    EXPECT_EQ(Executor.Count(), 0u);
}

TEST_F(ChronoTaskTest, TickNextJumpsJustPastTheNextTask)
{
    EXPECT_EQ(Executor.TickNext(kStart), TimeSpan::Zero());
    Add("ten-minutes", kStart + TimeSpan::FromMinutes(10));
    Add("eleven-minutes", kStart + TimeSpan::FromMinutes(11));
    // The result is the distance jumped from the given time. The tick lands one millisecond past
    // the due time, still before the task at eleven minutes.
    EXPECT_EQ(Executor.TickNext(kStart), TimeSpan::FromMinutes(10) + TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(Fired, (std::vector<std::string>{"ten-minutes"}));
    EXPECT_EQ(Actual.front(), kStart + TimeSpan::FromMinutes(10) + TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(Executor.Count(), 1u);
}

TEST_F(ChronoTaskTest, UnregisterRemovesOnlyThatTaskAndIgnoresUnknownOnes)
{
    // With equal due times, removal has to go by the task itself and not by its time.
    auto a = Add("a", At(10));
    auto b = Add("b", At(10));
    auto stranger = ChronoTask::Create(nullptr, At(10));
    Executor.Unregister(stranger);
    Executor.Unregister(nullptr);
    EXPECT_EQ(Executor.Count(), 2u);
    Executor.Unregister(a);
    Executor.Tick(At(10));
    EXPECT_EQ(Fired, (std::vector<std::string>{"b"}));
    Executor.Unregister(b); // already fired
    EXPECT_EQ(Executor.Count(), 0u);
}

TEST_F(ChronoTaskTest, TaskRegisteredTwiceSitsTwiceAndHandlersCanBeRemoved)
{
    auto task = Add("twice", At(1));
    Executor.Register(task);
    EXPECT_EQ(Executor.Count(), 2u);
    Executor.Tick(At(1));
    EXPECT_EQ(Fired.size(), 2u);

    auto quiet = ChronoTask::Create(nullptr, At(2));
    int calls = 0;
    const auto token = quiet->AddTrigger([&](void*, const ChronoTaskTriggerEventArgs&) { ++calls; });
    quiet->RemoveTrigger(token);
    // The result tells whether the task was due, not whether a handler ran: at 2 it is true with
    // no handler left.
    EXPECT_FALSE(quiet->TryTrigger(At(1)));
    EXPECT_TRUE(quiet->TryTrigger(At(2)));
    EXPECT_EQ(calls, 0);
}

TEST(ChronoTask, IdsCountUpAndTheSharedSchedulerRegistersThroughTheTask)
{
    auto first = ChronoTask::Create(nullptr, DateTime::GameEpoch());
    auto second = ChronoTask::Create(nullptr, DateTime::GameEpoch());
    EXPECT_EQ(second->ID, first->ID + 1);
    auto& shared = ChronoTaskExecutor::Instance();
    // Tasks left by an earlier test in the same process would otherwise be counted or fired here.
    shared.Clear();
    int calls = 0;
    first->AddTrigger([&](void*, const ChronoTaskTriggerEventArgs&) { ++calls; });
    first->Register();
    second->Register();
    second->Unregister();
    shared.Tick(DateTime::GameEpoch());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shared.Count(), 0u);
}

TEST_F(ChronoTaskTest, RedirectSendsRegistrationsToAnotherSchedulerUntilItEnds)
{
    ChronoTaskExecutor& process = ChronoTaskExecutor::Instance();
    const std::size_t before = process.Count();
    // Created before the redirect but registered during it: the scheduler is chosen when Register
    // runs, not when the task is made.
    auto aside = ChronoTask::Create(this, At(10));
    {
        ChronoTaskExecutor::Redirect redirect(Executor);
        EXPECT_EQ(&ChronoTaskExecutor::Instance(), &Executor);
        {
            // Declared before the redirect that points to it, so it is destroyed after that
            // redirect has ended. The end of nested must bring back Executor, not the process-wide
            // scheduler.
            ChronoTaskExecutor inner;
            ChronoTaskExecutor::Redirect nested(inner);
            EXPECT_EQ(&ChronoTaskExecutor::Instance(), &inner);
        }
        EXPECT_EQ(&ChronoTaskExecutor::Instance(), &Executor);
        aside->Register();
    }
    EXPECT_EQ(&ChronoTaskExecutor::Instance(), &process);
    EXPECT_EQ(Executor.Count(), 1u);
    EXPECT_EQ(process.Count(), before);
}
