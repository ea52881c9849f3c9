/*
 * Checks layout results against rectangles worked out by hand; nothing is drawn. A layout case
 * puts objects under the canvas root, sets their transforms or a layout group, runs
 * LayoutRebuilder::Rebuild on the canvas where a group has to place children, and then reads world
 * rectangles. The expected numbers rest on a canvas of 1242 x 2688 units with y growing upwards.
 * The last two cases need no world and step SmoothDamp directly.
 */
#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/SmoothDamp.h"
#include "platform/widgets/UiSpace.h"

namespace Platform {
namespace {

class LayoutTest : public ::testing::Test {
protected:
    // The size delta and the preferred size are the same, so a group arrives at w and h whether it
    // controls that axis or leaves the child's own size alone.
    GameObject& Box(const char* name, GameObject& parent, float w, float h)
    {
        GameObject& o = world.CreateObject(name, &parent);
        o.Transform().SetSizeDelta({w, h});
        auto& e = o.AddComponent<LayoutElement>();
        e.SetPreferredWidth(w);
        e.SetPreferredHeight(h);
        return o;
    }
    Rect Place(GameObject& o) { return o.Transform().WorldRect(); }
    // Must stay declared before canvas: members are initialised in order, and canvas refers to an
    // object made in this world.
    World world;
    GameObject& canvas = Canvas::CreateRoot(world, "Canvas");
};

TEST_F(LayoutTest, AnchorsStretchAndPinToCanvasEdges)
{
    GameObject& header = world.CreateObject("Header", &canvas);
    header.Transform().SetAnchors({0, 1}, {1, 1});
    header.Transform().SetPivot({0.5f, 1});
    header.Transform().SetSizeDelta({-100, 200});
    // Across stretched anchors the size delta is added to the canvas width: 1242 - 100 = 1142,
    // centred at x 50. Vertically the anchors meet, so 200 is the whole height, hanging from 2688
    // down to 2488.
    EXPECT_EQ(Place(header), (Rect{50, 2488, 1142, 200}));
    GameObject& corner = world.CreateObject("Corner", &canvas);
    corner.Transform().SetAnchors({1, 0}, {1, 0});
    corner.Transform().SetPivot({1, 0});
    corner.Transform().SetSizeDelta({10, 20});
    corner.Transform().SetAnchoredPosition({-5, 5});
    // The pivot puts the right edge at the anchored position, so x is 1242 - 5 - 10 = 1227.
    EXPECT_EQ(Place(corner), (Rect{1227, 5, 10, 20}));
}

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment)
{
    GameObject& column = world.CreateObject("Column", &canvas);
    column.Transform().SetSizeDelta({500, 1000});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the checks below use 20 as right, 30 as top and 40 as
    // bottom.
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(5);
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildAlignment(TextAnchor::UpperRight);
    GameObject& a = Box("A", column, 100, 50);
    GameObject& b = Box("B", column, 200, 70);
    LayoutRebuilder::Rebuild(canvas);
    const Rect col = Place(column);
    // Right aligned inside the right padding, stacked from the top padding.
    EXPECT_FLOAT_EQ(Place(a).x + Place(a).width, col.x + col.width - 20);
    EXPECT_FLOAT_EQ(Place(a).y + Place(a).height, col.y + col.height - 30);
    EXPECT_FLOAT_EQ(Place(b).y + Place(b).height, Place(a).y - 5);
    EXPECT_FLOAT_EQ(Place(b).height, 70);
    EXPECT_FLOAT_EQ(group.GetLayoutSizes().preferredHeight, 30 + 50 + 5 + 70 + 40);

    group.SetReverseArrangement(true);
    LayoutRebuilder::Rebuild(canvas);
    EXPECT_GT(Place(a).y, -1);
    // Reversed, B comes first at the top and A hangs 5 units under it.
    EXPECT_FLOAT_EQ(Place(a).y + Place(a).height, Place(b).y - 5);
}

TEST_F(LayoutTest, HorizontalGroupExpandsFlexibleChildren)
{
    GameObject& row = world.CreateObject("Row", &canvas);
    row.Transform().SetSizeDelta({1000, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(true);
    GameObject& a = Box("A", row, 100, 50);
    GameObject& b = Box("B", row, 300, 50);
    LayoutRebuilder::Rebuild(canvas);
    // 600 spare units shared equally by the two expanding children.
    EXPECT_FLOAT_EQ(Place(a).width, 400);
    EXPECT_FLOAT_EQ(Place(b).width, 600);
    // The children prefer a height of 50 but fill the row's 100, with the group's vertical
    // settings left at their defaults.
    EXPECT_FLOAT_EQ(Place(a).height, 100);
    // An ignored child is left where it is.
    GameObject& c = Box("C", row, 50, 50);
    // Were C counted, the spare width would drop to 550 and be split three ways, so A's unchanged
    // 400 shows that C takes no share.
    c.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::Rebuild(canvas);
    EXPECT_FLOAT_EQ(Place(c).width, 50);
    EXPECT_FLOAT_EQ(Place(a).width, 400);
}

TEST_F(LayoutTest, ContentSizeFitterFollowsNestedGroup)
{
    GameObject& content = world.CreateObject("Content", &canvas);
    content.Transform().SetSizeDelta({400, 10});
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(10);
    content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    for (int i = 0; i < 3; ++i) Box("Row", content, 400, 100);
    LayoutRebuilder::Rebuild(canvas);
    // Three rows of 100 and two gaps of 10 replace the starting height of 10.
    EXPECT_FLOAT_EQ(Place(content).height, 320);
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumns)
{
    GameObject& grid = world.CreateObject("Grid", &canvas);
    grid.Transform().SetSizeDelta({1000, 1000});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.SetCellSize({300, 200});
    layout.SetSpacing({20, 10});
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    layout.SetPadding({5, 0, 7, 0});
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&world.CreateObject("Cell", &grid));
    LayoutRebuilder::Rebuild(canvas);
    const Rect g = Place(grid);
    EXPECT_FLOAT_EQ(Place(*cells[0]).x, g.x + 5);
    EXPECT_FLOAT_EQ(Place(*cells[1]).x, g.x + 5 + 320);
    EXPECT_FLOAT_EQ(Place(*cells[2]).x, g.x + 5);
    // Cell 4 opens the third row, so its top lies two steps of 200 + 10 below the top padding.
    EXPECT_FLOAT_EQ(Place(*cells[4]).y + 200, g.y + g.height - 7 - 2 * 210);
    EXPECT_FLOAT_EQ(layout.GetLayoutSizes().preferredHeight, 7 + 3 * 200 + 2 * 10);
}

TEST_F(LayoutTest, RotationAndScaleMoveCornersAroundPivot)
{
    GameObject& o = world.CreateObject("Turned", &canvas);
    o.Transform().SetSizeDelta({100, 50});
    o.Transform().SetLocalEulerAngles({0, 0, 90});
    o.Transform().SetLocalScale({2, 2, 1});
    // Scaling gives 200 x 100 and the quarter turn swaps the sides. The centre stays in the middle
    // of the canvas, 1242 / 2 = 621.
    const Rect bounds = UiSpace::Bounds(UiSpace::Of(o.Transform()));
    EXPECT_NEAR(bounds.width, 100, 0.01);
    EXPECT_NEAR(bounds.height, 200, 0.01);
    EXPECT_NEAR(bounds.x + bounds.width / 2, 621, 0.01);
}

TEST(SmoothDamp, TargetNearThousandIsReachedNotStalledShortOfIt)
{
    Vector2 position{0, 0};
    Vector2 velocity{};
    const Vector2 target{0, 1000};
    float previous = 0;
    int frames = 0;
    // The cap of 600 frames, ten seconds, ends the loop if the position stalls, and the check on
    // frames at the end then fails. On the way, no step may overshoot or move back.
    while (!ApproximatelyEqual(position, target) && frames < 600) {
        position = SmoothDamp(position, target, velocity, 0.2f, 1.0f / 60.0f);
        EXPECT_LE(position.y, 1000.0f);
        EXPECT_GE(position.y, previous);
        previous = position.y;
        ++frames;
    }
    // A critically damped spring covers ~99.5% of the way in about 4 smoothing times.
    Vector2 v{};
    Vector2 p{0, 0};
    // 48 steps of 1/60 s make 0.8 s, four smoothing times of 0.2 s. The velocity is carried from
    // call to call, so this run starts with a fresh one.
    for (int i = 0; i < 48; ++i) p = SmoothDamp(p, target, v, 0.2f, 1.0f / 60.0f);
    EXPECT_GT(p.y, 990);
    EXPECT_LT(frames, 600);
}

TEST(SmoothDamp, MaxSpeedLimitsTheStep)
{
    Vector2 v{};
    const Vector2 p = SmoothDamp({0, 0}, {1000, 0}, v, 0.1f, 0.1f, 100.0f);
    // 100 units a second for 0.1 s allows 10 units, however far the target is.
    EXPECT_LE(p.x, 10.0f + 1e-3f);
    EXPECT_TRUE(ApproximatelyEqual({1, 1}, {1, 1.000001f}));
    EXPECT_FALSE(ApproximatelyEqual({1, 1}, {1, 1.001f}));
}

} // namespace
} // namespace Platform
