/*
 * Checks rendering helpers that need no window: the mapping between window pixels and a fixed 1242
 * x 2688 canvas, the grouping of quads into batches, material properties and colour conversion.
 * The tests are independent of each other and compare plain numbers.
 */
#include <gtest/gtest.h>

#include "platform/render/ColorMath.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/window/CanvasScaler.h"

namespace Platform {
namespace {

TEST(CanvasScaler, LetterboxesAndMapsBothWays)
{
    CanvasScaler scaler;
    // A window twice as wide as the canvas proportion: bars left and right.
    scaler.SetDrawableSize(1242, 1344);
    // The smaller of 1242 / 1242 and 1344 / 2688 wins, so the whole canvas fits. It is then 621
    // pixels wide, and the left bar of (1242 - 621) / 2 = 310.5 is cut to 310.
    EXPECT_FLOAT_EQ(scaler.Scale(), 0.5f);
    EXPECT_FLOAT_EQ(scaler.Viewport().x, 310.0f);
    EXPECT_FLOAT_EQ(scaler.Viewport().width, 621.0f);
    // Window y runs down and canvas y runs up: x = (620.5 - 310) / 0.5 = 621 and y = 2688 - 672 /
    // 0.5 = 1344.
    const Vector2 centre = scaler.WindowToCanvas({620.5f, 672});
    EXPECT_NEAR(centre.x, 621, 0.01);
    EXPECT_NEAR(centre.y, 1344, 0.01);
    // Top-left pixel of the canvas is canvas (0, 2688).
    const Vector2 topLeft = scaler.WindowToCanvas({310, 0});
    EXPECT_NEAR(topLeft.x, 0, 0.01);
    EXPECT_NEAR(topLeft.y, 2688, 0.01);
    const Vector2 back = scaler.CanvasToWindow({100, 200});
    const Vector2 again = scaler.WindowToCanvas(back);
    EXPECT_NEAR(again.x, 100, 0.01);
    EXPECT_NEAR(again.y, 200, 0.01);
    // A point in the bar is outside the canvas.
    EXPECT_LT(scaler.WindowToCanvas({10, 600}).x, 0);
}

TEST(DrawList, QuadsMergeUntilTextureMaterialOrClipChanges)
{
    DrawList list;
    Texture a(1, 1), b(1, 1);
    Material m("UI/Default");
    const std::array<float, 8> quad{0, 0, 0, 10, 10, 10, 10, 0};
    const std::array<float, 8> uv{0, 1, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 100; ++i) list.AddQuad(quad, uv, {1, 1, 1, 1}, &a, nullptr);
    EXPECT_EQ(list.Batches().size(), 1u);
    list.AddQuad(quad, uv, {1, 1, 1, 1}, &b, nullptr);
    list.AddQuad(quad, uv, {1, 1, 1, 1}, &b, &m);
    // Starts a new batch although texture and material stay the same.
    list.PushClip({0, 0, 5, 5});
    list.AddQuad(quad, uv, {1, 1, 1, 1}, &b, &m);
    // Entirely outside the clip: dropped.
    list.AddQuad({20, 20, 20, 30, 30, 30, 30, 20}, uv, {1, 1, 1, 1}, &b, &m);
    list.PopClip();
    EXPECT_EQ(list.Batches().size(), 4u);
    // 100 + 1 + 1 + 1; the dropped quad is not counted.
    EXPECT_EQ(list.QuadCount(), 103u);
    EXPECT_TRUE(list.Batches()[3].clipped);
}

TEST(DrawList, NestedClipsIntersect)
{
    DrawList list;
    list.PushClip({0, 0, 100, 100});
    list.PushClip({50, 50, 100, 100});
    // The second rectangle reaches to 150 but is cut at the outer edge of 100, leaving 50 x 50.
    EXPECT_EQ(list.CurrentClip(), (Rect{50, 50, 50, 50}));
    list.PopClip();
    EXPECT_EQ(list.CurrentClip(), (Rect{0, 0, 100, 100}));
}

TEST(Material, DefaultsFromShaderAndPropertyIds)
{
    Material dissolve("Custom/Dissolve");
    const int range = ShaderProperty::PropertyToID("_DissolveRange");
    // The same name must give the same id each time, as ids and names are used interchangeably
    // below.
    EXPECT_EQ(range, ShaderProperty::PropertyToID("_DissolveRange"));
    EXPECT_TRUE(dissolve.HasProperty(range));
    EXPECT_FLOAT_EQ(dissolve.GetFloat(range), 0.0f);
    dissolve.SetFloat(range, 0.5f);
    EXPECT_FLOAT_EQ(dissolve.GetFloat("_DissolveRange"), 0.5f);
    dissolve.SetTextureScale("_NoiseTex", 1, 0.13f);
    EXPECT_FLOAT_EQ(dissolve.GetTextureScale("_NoiseTex")[1], 0.13f);
    auto copy = Material::CopyOf(dissolve);
    // Changes the copy only; the original keeps its 0.5.
    copy->SetFloat(range, 1);
    EXPECT_FLOAT_EQ(dissolve.GetFloat(range), 0.5f);
}

TEST(ColorMath, HexParsing)
{
    // 0x80 is 128, hence 128 / 255; alpha is 1 when the text has none.
    EXPECT_EQ(ParseHexColor("#FF8000"), (Color{1, 128.0f / 255, 0, 1}));
    EXPECT_FALSE(ParseHexColor("FF8000").has_value());
    EXPECT_FALSE(ParseHexColor("#GG8000").has_value());
    // Full red and full alpha fill the two outer bytes, green and blue the two inner ones.
    EXPECT_EQ(PackRgba8({1, 0, 0, 1}), 0xFF0000FFu);
}

} // namespace
} // namespace Platform
