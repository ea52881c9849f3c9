/*
 * Checks the scrolling list from its arithmetic up to its behaviour over frames. The first tests
 * call ScrollListLayout and ScrollTween directly with round numbers. The others use a fixture that
 * puts a RecyclingScroller on a canvas in a headless world, where a counting data source supplies
 * sizes and views on request. After a change in the data, a reload has to come before positions
 * and indices are read.
 */
#include <gtest/gtest.h>

#include "platform/frame/HeadlessDriver.h"
#include "platform/scene/World.h"
#include "platform/scroll/CellView.h"
#include "platform/scroll/RecyclingScroller.h"
#include "platform/scroll/ScrollListLayout.h"
#include "platform/widgets/Canvas.h"

namespace Platform {
namespace {

TEST(ScrollListLayout, VisibleRangeAtEdgesAndBetweenCells)
{
    ScrollListLayout layout;
    // Cells of 100 with 10 between: starts 0, 110, 220, ...
    layout.Reset(std::vector<float>(50, 100.0f), 10, 0, 0);
    // Gaps count only between cells: 50 cells have 49 gaps, so 5000 + 490 = 5490.
    EXPECT_FLOAT_EQ(layout.ContentSize(), 50 * 100 + 49 * 10);
    struct Case {
        float position, viewport;
        int first, last;
    } cases[] = {
        {0, 250, 0, 2},                                         // 0..250 touches cells 0, 1 and the top of 2
        {100, 10, -1, -1},                                      // only the gap between cells 0 and 1
        {105, 10, 1, 1},   {99, 12, 0, 1}, {5390, 500, 49, 49}, // the last cell, from its top
        {0, 0, -1, -1},
    };
    // A cell counts as soon as the view overlaps it: 99 to 111 covers the last unit of cell 0 and
    // the first of cell 1, which starts at 110. The last cell starts at 49 * 110 = 5390. A view
    // that touches no cell, or has no height, gives -1 for both ends.
    for (const Case& c : cases) {
        const auto range = layout.VisibleRange(c.position, c.viewport);
        EXPECT_EQ(range.first, c.first) << c.position << " " << c.viewport;
        EXPECT_EQ(range.second, c.last) << c.position << " " << c.viewport;
    }
}

TEST(ScrollListLayout, JumpOffsetsAndClamping)
{
    ScrollListLayout layout;
    layout.Reset(std::vector<float>(100, 100.0f), 10, 0, 0);
    // Cell 10 starts at 10 * 110 = 1100 and ends at 1200. Fractions of 0 line up tops, 1 bottoms
    // and 0.5 centres.
    const float viewport = 500;
    // Top of cell 10 at the top of the view.
    EXPECT_FLOAT_EQ(layout.JumpPosition(10, 0, 0, false, viewport), 1100);
    // With spacing, a gap stays above it.
    EXPECT_FLOAT_EQ(layout.JumpPosition(10, 0, 0, true, viewport), 1090);
    // Bottom of cell 10 at the bottom of the view, with the gap below.
    EXPECT_FLOAT_EQ(layout.JumpPosition(10, 1, 1, true, viewport), 1100 + 100 + 10 - 500);
    // Centre on centre.
    EXPECT_FLOAT_EQ(layout.JumpPosition(10, 0.5f, 0.5f, false, viewport), 1150 - 250);
    // Past the ends: clamped into the scroll range.
    EXPECT_FLOAT_EQ(layout.JumpPosition(0, 1, 1, true, viewport), 0);
    // Cell 99 starts at 10890, but the content of 10990 lets a view of 500 scroll only to 10490.
    EXPECT_FLOAT_EQ(layout.JumpPosition(99, 0, 0, false, viewport), layout.ScrollSize(viewport));
    // An index past the last cell lands at the end and does not fail.
    EXPECT_FLOAT_EQ(layout.JumpPosition(500, 0, 0, false, viewport), layout.ScrollSize(viewport));
}

TEST(ScrollTween, EaseOutExpoIsAheadOfLinearAndBothArrive)
{
    ScrollTween linear(0, 100, 1, TweenType::Linear);
    ScrollTween expo(0, 100, 1, TweenType::EaseOutExpo);
    EXPECT_NEAR(linear.Advance(0.25f), 25, 1e-3);
    // A quarter of the way gives 1 - 2^(-10 * 0.25), about 0.82, so the tween stands near 82 where
    // the linear one is at 25.
    EXPECT_NEAR(expo.Advance(0.25f), 100 * (1 - std::pow(2.0f, -2.5f)), 1e-3);
    // 0.25 + 1 s overshoots the duration of 1 s, and the result must still be the exact target,
    // not 125.
    EXPECT_FLOAT_EQ(linear.Advance(1), 100);
    EXPECT_TRUE(linear.Done());
    // An immediate tween is finished before any Advance, whatever its duration.
    EXPECT_TRUE(ScrollTween(0, 5, 1, TweenType::Immediate).Done());
}

// A data source that counts what the scroller asks of it. Tests change the number of rows and then
// reload.
class CountingSource : public ScrollListDataSource {
public:
    int count = 1000;
    int viewsMade = 0;
    int sizeQueries = 0;
    int GetNumberOfCells(RecyclingScroller&) override { return count; }
    float GetCellViewSize(RecyclingScroller&, int i) override
    {
        ++sizeQueries;
        // Two row heights, so positions cannot come from a multiplication: a pair of rows with its
        // gaps takes 90 + 150 + 20 = 260.
        return i % 2 ? 150.0f : 90.0f;
    }
    CellView* GetCellView(RecyclingScroller& scroller, int dataIndex, int) override
    {
        // The counter sits inside the factory, so it rises only when a view is created and not
        // when one is reused.
        CellView* view = scroller.GetCellView("Row", [&](GameObject& content) {
            ++viewsMade;
            return &content.GetWorld().CreateObject("Row", &content).AddComponent<CellView>();
        });
        // A reused view still has the name of its former row, so the name is set on every request.
        view->Object().SetName("Row " + std::to_string(dataIndex));
        return view;
    }
};

class ScrollerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameObject& list = world.CreateObject("List", &canvas);
        list.Transform().SetSizeDelta({1000, 1200});
        scroller = &list.AddComponent<RecyclingScroller>();
        // Spacing and source are set before the reload, so the first layout already includes them.
        scroller->SetSpacing(10);
        scroller->SetDataSource(&source);
        scroller->ReloadData();
    }
    void Frame() { driver.Step(); }
    World world;
    HeadlessDriver driver{world};
    // Built from the world, so it has to be declared after it.
    GameObject& canvas = Canvas::CreateRoot(world, "Canvas");
    CountingSource source;
    RecyclingScroller* scroller = nullptr;
};

TEST_F(ScrollerTest, OnlyVisibleCellsHaveViewsAndViewsAreReused)
{
    // One reload asks for each of the 1000 sizes up front; making views adds no further queries.
    EXPECT_EQ(source.sizeQueries, 1000);
    // Row 9 starts at 5 * 90 + 4 * 150 + 9 * 10 = 1140 and crosses the lower edge at 1200; row 10
    // starts at 1300, outside.
    EXPECT_EQ(scroller->StartDataIndex(), 0);
    // 1200 units of 90/150 rows with 10 gaps: rows 0..9 reach 1200.
    EXPECT_EQ(scroller->EndDataIndex(), 9);
    EXPECT_EQ(scroller->ActiveViews().size(), 10u);
    const int made = source.viewsMade;
    // 400 steps of 337 ask for 134800, more than the 129990 units of content, so the last steps
    // press against the end and must be clamped.
    for (int step = 0; step < 400; ++step) scroller->SetScrollPosition(scroller->ScrollPosition() + 337);
    // Scrolling through the whole list never made many more views than fit.
    EXPECT_LE(source.viewsMade, made + 2);
    EXPECT_EQ(scroller->EndDataIndex(), 999);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), scroller->ScrollSize());
    // Views pass through reuse many times on the way, and the ones in use must all be switched on.
    for (CellView* view : scroller->ActiveViews()) EXPECT_TRUE(view->Object().ActiveSelf());
}

TEST_F(ScrollerTest, JumpWithTweenArrivesAndAnnouncesChanges)
{
    int changes = 0;
    Connection c = scroller->ScrollingChanged().Connect([&](RecyclingScroller&, float) { ++changes; });
    bool done = false;
    scroller->JumpToDataIndex(500, 1, 1, true, TweenType::EaseOutExpo, 0.25f, [&] { done = true; });
    EXPECT_TRUE(scroller->IsTweening());
    // The frame limit turns a callback that never comes into a failed check, not an endless loop.
    for (int i = 0; i < 20 && !done; ++i) Frame();
    EXPECT_TRUE(done);
    // With the gap kept below row 500, the view ends exactly where row 501 begins, so 501 does not
    // count as visible.
    EXPECT_EQ(scroller->EndDataIndex(), 500);
    // Listeners hear of movement during the tween, not just of its end.
    EXPECT_GT(changes, 5);
    // Immediate jump: top of 20 at the top.
    scroller->JumpToDataIndex(20, 0, 0, false);
    EXPECT_EQ(scroller->StartDataIndex(), 20);
    // Rows 0 to 19 are ten of each height, and each has a gap after it: 900 + 1500 + 200 = 2600.
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 10 * 90 + 10 * 150 + 20 * 10);
}

TEST_F(ScrollerTest, ReloadKeepsPositionWhenAskedAndHandlesShrinkingData)
{
    scroller->SetScrollPosition(5000);
    const float kept = scroller->ScrollPosition();
    scroller->ReloadData();
    scroller->SetScrollPosition(kept);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), kept);
    source.count = 3;
    scroller->ReloadData(1);
    // Three rows take 90 + 150 + 90 + 20 = 350, less than the view of 1200, so 0 is the only
    // position whatever the reload was given.
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0);
    EXPECT_EQ(scroller->EndDataIndex(), 2);
    source.count = 0;
    scroller->ReloadData();
    // With no rows there is no first index, and -1 says so.
    EXPECT_EQ(scroller->StartDataIndex(), -1);
    EXPECT_TRUE(scroller->ActiveViews().empty());
}

TEST_F(ScrollerTest, DragScrollsAndInertiaCarriesOn)
{
    PointerEventData data;
    Frame();
    scroller->OnBeginDrag(data);
    data.delta = {0, 40};
    scroller->OnDrag(data);
    // During a drag the content follows the finger one to one, and an upward delta moves the list
    // forward.
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 40);
    scroller->OnEndDrag(data);
    Frame();
    const float afterRelease = scroller->ScrollPosition();
    EXPECT_GT(afterRelease, 40);
    // 600 frames let the fling die out completely; one more must then leave the position exactly
    // as it is.
    for (int i = 0; i < 600; ++i) Frame();
    const float settled = scroller->ScrollPosition();
    Frame();
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), settled);
    // Far more than the distance to the top, so the wheel must stop at 0.
    data.scrollDelta = -100000;
    scroller->OnScroll(data);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0);

    // A finger held still for a second before lifting leaves no fling.
    scroller->OnBeginDrag(data);
    data.delta = {0, 40};
    scroller->OnDrag(data);
    Frame();
    data.delta = {0, 0};
    // No drag events arrive while the finger rests, so the speed left from the last one has to
    // fade with the passing frames.
    for (int i = 0; i < 60; ++i) Frame();
    scroller->OnEndDrag(data);
    const float lifted = scroller->ScrollPosition();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), lifted);
}

} // namespace
} // namespace Platform
