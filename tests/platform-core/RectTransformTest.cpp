/*
 * Checks how anchors, pivot, position, size and scale combine into a world rectangle. Each test
 * makes a canvas object, hangs children under it and compares WorldRect with numbers worked out by
 * hand. A rectangle is given by its lower left corner and its size, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "platform/scene/World.h"

using namespace Platform;

namespace {

// Compares with a small tolerance, since the rectangles come from float arithmetic.
void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.width, expected.width, 1e-4);
    EXPECT_NEAR(actual.height, expected.height, 1e-4);
}

} // namespace

TEST(RectTransformTest, WorldRectInsideA1080By1920Canvas)
{
    World world;
    GameObject& canvas = world.CreateObject("UI");
    // Puts the canvas's lower left corner at the world origin, so expected values read directly as
    // canvas coordinates.
    canvas.Transform().SetPivot({0.0F, 0.0F});
    canvas.Transform().SetSizeDelta({1080.0F, 1920.0F});

    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // With margins, the size is 1080 - 40 = 1040 by 1920 - 100 = 1820. The pivot lies at 540 + 10
    // = 550 and 960, so the corner is 550 - 520 = 30 and 960 - 910 = 50. The top bar hangs from y
    // = 1920 by its pivot, which gives 1920 - 150 = 1770.
    const Case cases[] = {
        {"stretch", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5F, 0.5F}, {10, 0}, {-40, -100}, {30, 50, 1040, 1820}},
        {"centred fixed size", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"top bar", {0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 150}, {0, 1770, 1080, 150}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {20, 30, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = world.CreateObject(c.name, &canvas);
        RectTransform& t = o.Transform();
        t.SetAnchors(c.anchorMin, c.anchorMax);
        t.SetPivot(c.pivot);
        t.SetAnchoredPosition(c.anchoredPosition);
        t.SetSizeDelta(c.sizeDelta);
        ExpectRect(t.WorldRect(), c.expected);
    }
}

TEST(RectTransformTest, OffsetsLocalPositionAndScale)
{
    World world;
    GameObject& canvas = world.CreateObject("UI");
    // The pivot is left at its default, the centre, so this canvas runs from -500 to 500 and from
    // -1000 to 1000.
    canvas.Transform().SetSizeDelta({1000.0F, 2000.0F});
    GameObject& panel = world.CreateObject("Panel", &canvas);
    RectTransform& t = panel.Transform();
    t.SetAnchors({0, 0}, {1, 1});
    t.SetSizeDelta({0, 0});

    // Slide the panel out to the right, then snap it back by zeroing the offsets.
    t.SetLocalPosition({1000.0F, 0.0F, 0.0F});
    EXPECT_EQ(t.AnchoredPosition(), (Vector2{1000.0F, 0.0F}));
    ExpectRect(t.WorldRect(), {500, -1000, 1000, 2000});
    // Each setter moves one corner and keeps the other. After the slide both offsets are (1000,
    // 0); this call stretches the panel back to the left edge, and the next pulls its right edge
    // in, which restores position and size.
    t.SetOffsetMin({0, 0});
    t.SetOffsetMax({0, 0});
    EXPECT_EQ(t.LocalPosition(), (Vector3{0, 0, 0}));
    ExpectRect(t.WorldRect(), {-500, -1000, 1000, 2000});

    // Only the lower left corner moves: x becomes -500 + 10 = -490 and the width 1000 - 10 = 990,
    // while the upper right corner stays.
    t.SetOffsetMin({10, 20});
    EXPECT_EQ(t.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(t.OffsetMax(), (Vector2{0, 0}));
    ExpectRect(t.WorldRect(), {-490, -980, 990, 1980});

    GameObject& image = world.CreateObject("Image", &panel);
    // Sits on the panel's centre. Doubled, it measures 200, so its corner is 5 - 100 = -95 and 10
    // - 100 = -90.
    image.Transform().SetSizeDelta({100, 100});
    t.SetLocalScale({2, 2, 1});
    // Scaled around the panel's pivot (its centre at (5, 10) in canvas space).
    ExpectRect(image.Transform().WorldRect(), {-95, -90, 200, 200});
}
