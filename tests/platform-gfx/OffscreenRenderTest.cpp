/*
 * Draws whole frames through a GL context and checks them by reading the pixels back. The fixture
 * opens a window and registers fonts and textures; a test then builds a World, renders it with a
 * FrameRenderer, copies the window into the fixture's pixels, width and height, and samples
 * colours at canvas points through At. That copy is a snapshot, so it has to be read again after a
 * render before new colours can be checked. Some cases look at draw results or call counts as
 * well, and the template case looks only at what the library returns. Tests are skipped where no
 * GL context or needed font is found.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/frame/HeadlessDriver.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/ImageBlitter.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/scene/World.h"
#include "platform/scroll/CellView.h"
#include "platform/scroll/RecyclingScroller.h"
#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/text/Font.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSpace.h"
#include "platform/window/Window.h"

namespace Platform {
namespace {

// Half of the 1242 x 2688 canvas on each axis, so one window pixel covers two canvas units and
// canvas point (621, 1344) is the middle of the window.
constexpr int kWidth = 621;
constexpr int kHeight = 1344;

// A board of 4 x 4 squares, 16 pixels each, with the square at pixel (0, 0) dark. Pixel (16, 0)
// gives (1 + 0) % 2 = 1 and is yellow, so neighbours differ in both directions.
std::shared_ptr<Texture> Checker()
{
    auto t = std::make_shared<Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            std::uint8_t* p = &t->Pixels()[static_cast<std::size_t>(y * 64 + x) * 4];
            p[0] = dark ? 40 : 250;
            p[1] = dark ? 40 : 200;
            p[2] = dark ? 40 : 30;
            p[3] = 255;
        }
    // The bytes were written straight through Pixels(), so the texture has to be told that they
    // changed.
    t->MarkDirty();
    return t;
}

// Noise that is 0 on the left half and 1 on the right: a dissolve at range 0.5
// must hide exactly the left half.
std::shared_ptr<Texture> StepNoise()
{
    auto t = std::make_shared<Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &t->Pixels()[static_cast<std::size_t>(y * 64 + x) * 4];
            p[0] = p[1] = p[2] = x < 32 ? 0 : 255;
            p[3] = 255;
        }
    // Point filtering keeps the step between columns 31 and 32 hard; linear filtering would blend
    // 0 and 255 there.
    t->SetFilterMode(Texture::Filter::Point);
    t->MarkDirty();
    return t;
}

// Mesa frees the global state of its GL driver only when the driver is
// unloaded, and a leak checker at exit reports what the unloaded driver held.
// One window kept for the life of the test process keeps the video subsystem,
// and with it the driver, loaded. False when no GL context can be made.
bool KeepGlDriverLoaded()
{
    // The initialiser runs once, so a failed attempt is remembered too and not repeated for later
    // tests. After release() nothing owns the window, so nothing closes it.
    static Window* keeper = [] {
        std::string error;
        return Window::Open({"keeper", 16, 16, true, false}, &error).release();
    }();
    return keeper != nullptr;
}

class MessageSource : public ScrollListDataSource {
public:
    explicit MessageSource(TemplateLibrary& library) : library_(library) {}
    int GetNumberOfCells(RecyclingScroller&) override { return 1000; }
    // Two heights, so a cell's offset is not simply its index times one size. Cell 500 has 500 % 3
    // = 2 and is 100 units high, which the clipping check relies on.
    float GetCellViewSize(RecyclingScroller&, int i) override { return i % 3 == 0 ? 140.0f : 100.0f; }
    CellView* GetCellView(RecyclingScroller& scroller, int i, int) override
    {
        // The lambda makes a new view from the template for the scroller, and gives null if the
        // template cannot be built.
        CellView* view = scroller.GetCellView("Message", [&](GameObject& content) -> CellView* {
            auto made = library_.Instantiate("UI/SampleCell", content.GetWorld(), &content);
            return made.ok() ? &made.value()->AddComponent<CellView>() : nullptr;
        });
        static const char* texts[] = {"Message <b>%d</b> from Brannoc", "メッセージ %d です。", "消息 %d 到了。"};
        // With indexes up to 999 the longest text takes 31 bytes, so snprintf never cuts one in
        // the middle of a multi-byte character.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, texts[i % 3], i);
        // Set on each call and outside the lambda, so a view that showed another index before gets
        // the text of this one.
        view->Object().Find("Bubble/Text")->GetComponent<Text>()->SetText(buffer);
        return view;
    }

private:
    TemplateLibrary& library_;
};

class OffscreenRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        // If the keeper could not be opened, no test window is tried and window stays null, so the
        // next line skips. A skip in SetUp also keeps the test body from running.
        if (KeepGlDriverLoaded()) window = Window::Open({"test", kWidth, kHeight, true, false}, &error);
        if (!window) GTEST_SKIP() << "no GL context can be made here: " << error;
        auto latin = Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &error);
        auto cjk = Font::FromFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", &error);
        if (!latin || !cjk) GTEST_SKIP() << "needs fonts-dejavu-core and fonts-wqy-microhei: " << error;
        // Characters the Latin font lacks come from the CJK one, so one font name serves all three
        // scripts.
        latin->SetFallbacks({cjk});
        assets.AddFont("Print", latin);
        assets.AddTexture("checker", Checker());
        assets.AddTexture("noise", StepNoise());
    }

    // The pixel (top-left origin) showing a canvas point.
    const std::uint8_t* At(Vector2 canvas) const
    {
        const Vector2 p = window->Scaler().CanvasToWindow(canvas);
        // A point on the far edge is pulled back to the last pixel: canvas x 1242 maps to 621 and
        // becomes 620. ReadWindowPixels must have filled pixels, width and height before this is
        // called, since an empty buffer has no pixel to point at.
        const int x = std::clamp(static_cast<int>(p.x), 0, width - 1);
        const int y = std::clamp(static_cast<int>(p.y), 0, height - 1);
        return &pixels[static_cast<std::size_t>(y * width + x) * 4];
    }
    // Red, green and blue must each lie within the tolerance; alpha is not compared.
    static bool Near(const std::uint8_t* p, int r, int g, int b, int tolerance = 8)
    {
        return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
    }
    // Pixels darker than `level` inside a canvas rectangle.
    int DarkPixels(const Rect& r, int level = 110) const
    {
        int dark = 0;
        // Two canvas units are one window pixel at this scale, so the steps pass over no row or
        // column of pixels.
        for (float y = r.y; y < r.y + r.height; y += 2)
            for (float x = r.x; x < r.x + r.width; x += 2) {
                const std::uint8_t* p = At({x, y});
                if (p[0] < level && p[1] < level && p[2] < level) ++dark;
            }
        return dark;
    }

    // Declared first and so destroyed last, after the assets. The renderers are locals of the test
    // bodies and are gone before it as well.
    std::unique_ptr<Window> window;
    FolderAssets assets{OSSEL_SOURCE_DIR "/content"};
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(OffscreenRenderTest, SampleTemplateDrawsTextMaskAndMaterial)
{
    World world;
    HeadlessDriver driver(world);
    TemplateLibrary library(OSSEL_SOURCE_DIR "/content", &assets);
    GameObject& canvas = Canvas::CreateRoot(world, "Canvas");
    auto gallery = library.Instantiate("UI/SampleGallery", world, &canvas);
    ASSERT_TRUE(gallery.ok()) << gallery.error();
    GameObject& root = *gallery.value();

    MessageSource source(library);
    auto* scroller = root.Find("List")->GetComponent<RecyclingScroller>();
    ASSERT_NE(scroller, nullptr);
    // The order matters: the source is set before the reload, and the reload comes before the
    // jump, so that there is an index 500 to jump to.
    scroller->SetDataSource(&source);
    scroller->ReloadData();
    // Cell 500's middle sits on the viewport's top edge: its upper half must be clipped.
    scroller->JumpToDataIndex(500, 0, 0.5f, false);
    driver.Step();

    FrameRenderer renderer;
    renderer.Render(world, window->Scaler(), window->DrawableWidth(), window->DrawableHeight(), false);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(renderer.Gl().Errors().empty()) << renderer.Gl().Errors().front();
    const std::string png = OSSEL_BINARY_DIR "/platform-gfx-sample.png";
    ASSERT_TRUE(renderer.Screenshot(png));
    EXPECT_TRUE(std::filesystem::file_size(png) > 1000);
    pixels = renderer.ReadWindowPixels(width, height);
    // At clamps and indexes with these two numbers, so the colour checks below mean nothing unless
    // the size is right.
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);

    // Text present where laid out, in all three scripts.
    for (const char* name : {"Texts/English", "Texts/Japanese", "Texts/Chinese"}) {
        const Rect r = UiSpace::Bounds(UiSpace::Of(root.Find(name)->Transform()));
        // More than 40 dark samples inside the rectangle show that glyphs were drawn there,
        // without depending on their exact shapes.
        EXPECT_GT(DarkPixels(r), 40) << name;
        EXPECT_GE(root.Find(name)->GetComponent<Text>()->LineCount(), 1) << name;
    }
    // The header title is white on blue.
    const Rect header = UiSpace::Bounds(UiSpace::Of(root.Find("Header")->Transform()));
    // Sampled near the bottom-left corner, so this checks the blue ground and not the white
    // glyphs.
    EXPECT_TRUE(Near(At({header.x + 10, header.y + 10}), 0x2C, 0x6B, 0xED));

    // Checker picture: both colours show.
    const Rect picture = UiSpace::Bounds(UiSpace::Of(root.Find("Picture")->Transform()));
    // The top-left square must be dark and the one a quarter of the width further right yellow.
    // Upside down, row 3 would be on top, where (0 + 3) % 2 = 1 is yellow, so the pair also checks
    // the orientation.
    EXPECT_TRUE(Near(At({picture.x + 20, picture.y + picture.height - 20}), 40, 40, 40, 12));
    EXPECT_TRUE(Near(At({picture.x + picture.width * 0.25f + 20, picture.y + picture.height - 20}), 250, 200, 30, 12));

    // Dissolve material: left half dissolved (background shows), right half green.
    const Rect dissolve = UiSpace::Bounds(UiSpace::Of(root.Find("Dissolve")->Transform()));
    // 20% and 80% of the width are both well away from the noise's step at one half.
    EXPECT_TRUE(Near(At({dissolve.x + dissolve.width * 0.2f, dissolve.y + dissolve.height / 2}), 0xF2, 0xF2, 0xF7));
    EXPECT_TRUE(Near(At({dissolve.x + dissolve.width * 0.8f, dissolve.y + dissolve.height / 2}), 0x1F, 0x9D, 0x55));

    // Mask: only the cells in sight exist, and the straddling cell is cut at the edge.
    EXPECT_LE(scroller->ActiveViews().size(), 16u);
    const Rect list = UiSpace::Bounds(UiSpace::Of(root.Find("List")->Transform()));
    const float top = list.y + list.height;
    const float bubbleX = list.x + 24 + 60;
    // Cell 500 is 100 units high with its middle on the edge, so unclipped it would reach 50 units
    // to either side. Samples 12 units below and 12 above the edge both fall within that reach,
    // and only the lower one may show it.
    EXPECT_TRUE(Near(At({bubbleX, top - 12}), 0xDD, 0xE8, 0xFF)) << "inside the list, cell 500's bubble";
    EXPECT_TRUE(Near(At({bubbleX, top + 12}), 0xF2, 0xF2, 0xF7)) << "above the list, clipped";
    // All cells go through a handful of batches, not one per cell.
    EXPECT_LT(renderer.LastDrawCalls(), 12);
}

// Inverts the camera's image through a material, as the screen effects do.
class InvertEffect : public Component, public ImagePostProcessor {
public:
    void OnRenderImage(const RenderImage& source, RenderImage& destination, ImageBlitter& blitter) override
    {
        ++calls;
        blitter.Blit(source, &destination, &material);
    }
    // Finds its shader by name, so that shader has to be registered before anything is drawn with
    // it. No _Amount is set here, which leaves the shader's default of 1 in force until a test
    // sets another.
    Material material{"Test/Invert"};
    int calls = 0;
};

// Copies the image; still when told so.
class CountingCopy : public Component, public ImagePostProcessor {
public:
    void OnRenderImage(const RenderImage& source, RenderImage& destination, ImageBlitter& blitter) override
    {
        ++calls;
        blitter.Blit(source, &destination, nullptr);
    }
    // While this is false the frame is drawn on each render, even if nothing else changed; true
    // lets the renderer keep the last image.
    bool IsStill() const override { return still; }
    bool still = false;
    int calls = 0;
};

TEST_F(OffscreenRenderTest, CameraPostProcessingRewritesTheImage)
{
    ShaderSource invert;
    invert.name = "Test/Invert";
    // Borrows the vertex stage of the built-in blit shader, so the v_UV input below has to match
    // what that stage puts out.
    invert.vertex = ShaderLibrary::Instance().Find(ShaderLibrary::kBlit)->vertex;
    invert.fragment = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _Amount;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_UV);
    fragColor = vec4(mix(c.rgb, 1.0 - c.rgb, _Amount), 1.0);
}
)";
    // With an amount of 1 the mix gives 1 - c: red (1, 0, 0) becomes cyan (0, 1, 1), and blue (0,
    // 0, 1) becomes yellow (1, 1, 0).
    invert.floatDefaults = {{"_Amount", 1.0f}};
    // The library is one instance for the process, so the shader stays registered after this test
    // ends.
    ShaderLibrary::Instance().Register(invert);

    World world;
    GameObject& canvas = Canvas::CreateRoot(world, "Canvas");
    GameObject& box = world.CreateObject("Box", &canvas);
    box.Transform().SetSizeDelta({600, 600});
    box.AddComponent<Image>().SetColor({1, 0, 0, 1});
    GameObject& cameraObject = world.CreateObject("MainCamera");
    cameraObject.AddComponent<Camera>().SetClearColor({0, 0, 1, 1});
    // Sits on the same object as the camera and receives that camera's image, cleared background
    // included.
    auto& effect = cameraObject.AddComponent<InvertEffect>();

    FrameRenderer renderer;
    renderer.Render(world, window->Scaler(), window->DrawableWidth(), window->DrawableHeight(), false);
    ASSERT_TRUE(renderer.Gl().Errors().empty()) << renderer.Gl().Errors().front();
    EXPECT_EQ(effect.calls, 1);
    pixels = renderer.ReadWindowPixels(width, height);
    // The box is centred and covers x 321 to 921 and y 1044 to 1644. The middle of the canvas
    // therefore shows the box, and (50, 50) only the clear colour.
    EXPECT_TRUE(Near(At({621, 1344}), 0, 255, 255)) << "red box inverted to cyan";
    EXPECT_TRUE(Near(At({50, 50}), 255, 255, 0)) << "blue clear colour inverted to yellow";
    // Halfway: the material's float reaches the shader by its property id.
    effect.material.SetFloat(ShaderProperty::PropertyToID("_Amount"), 0.5f);
    renderer.Render(world, window->Scaler(), window->DrawableWidth(), window->DrawableHeight(), false);
    pixels = renderer.ReadWindowPixels(width, height);
    // At one half the mix is 0.5 c + 0.5 (1 - c) = 0.5 whatever c is, so red turns into mid grey:
    // 127.5, which the tolerance of 3 allows to round either way.
    EXPECT_TRUE(Near(At({621, 1344}), 128, 128, 128, 3));
}

// A frame that looks as the last drawn one did is not drawn again, and every
// kind of change brings the drawing back (the kept image still shows the frame).
TEST_F(OffscreenRenderTest, OnlyAChangedFrameIsDrawnAgain)
{
    World world;
    GameObject& canvas = Canvas::CreateRoot(world, "Canvas");
    GameObject& box = world.CreateObject("Box", &canvas);
    box.Transform().SetSizeDelta({600, 600});
    auto& image = box.AddComponent<Image>();
    image.SetColor({1, 0, 0, 1});
    auto material = std::make_shared<Material>(ShaderLibrary::kDefault);
    image.SetMaterial(material);
    GameObject& cameraObject = world.CreateObject("MainCamera");
    cameraObject.AddComponent<Camera>().SetClearColor({0, 0, 1, 1});

    FrameRenderer renderer;
    auto render = [&] {
        // True means that the frame was drawn, false that the last image was kept; the checks
        // below rest on this result.
        return renderer.Render(world, window->Scaler(), window->DrawableWidth(), window->DrawableHeight(), false);
    };
    ASSERT_TRUE(render());
    EXPECT_FALSE(render()) << "nothing changed";
    pixels = renderer.ReadWindowPixels(width, height);
    EXPECT_TRUE(Near(At({621, 1344}), 255, 0, 0)) << "the kept image still shows the box";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    auto texture = Checker();
    // The order counts. The texture is bound to the material before its pixels are marked as
    // changed, and the box is hidden last, because changes to its colour, size or material could
    // not show while it is hidden. The black clear colour stays in force for the pixel check after
    // the loop.
    const std::vector<Change> changes = {
        {"colour",
         [&] {
             image.SetColor({0, 1, 0, 1});
         }},
        {"size",
         [&] {
             box.Transform().SetSizeDelta({500, 500});
         }},
        {"material value", [&] { material->SetFloat("_Probe", 2.0f); }},
        {"material texture", [&] { material->SetTexture("_Probe", texture); }},
        {"texture pixels", [&] { texture->MarkDirty(); }},
        {"clear colour",
         [&] {
             cameraObject.GetComponent<Camera>()->SetClearColor({0, 0, 0, 1});
         }},
        {"lost window contents", [&] { renderer.Invalidate(); }},
        {"hidden object", [&] { box.SetActive(false); }},
    };
    for (const Change& change : changes) {
        // Adds the name of the change to any failure in this pass.
        SCOPED_TRACE(change.what);
        change.make();
        // One change brings one draw: the second render finds nothing new since the first, which
        // also leaves a settled frame for the next change.
        EXPECT_TRUE(render());
        EXPECT_FALSE(render());
    }
    material->SetFloat("_Probe", 2.0f);
    EXPECT_FALSE(render()) << "setting a material value to the one it has changes nothing";

    pixels = renderer.ReadWindowPixels(width, height);
    EXPECT_TRUE(Near(At({621, 1344}), 0, 0, 0)) << "the last drawn frame: box hidden, black clear";

    // Motion that wobbles in the last bits of a position moves no pixel; the
    // same steps adding up are drawn once they amount to something.
    box.SetActive(true);
    // Draws the box again, so that the tiny moves below are compared with a frame that shows it.
    EXPECT_TRUE(render());
    const Vector2 at = box.Transform().AnchoredPosition();
    box.Transform().SetAnchoredPosition({at.x + 1e-5f, at.y});
    EXPECT_FALSE(render()) << "a wobble of 1e-5";
    box.Transform().SetAnchoredPosition(at);
    EXPECT_FALSE(render()) << "and back";
    int drawn = 0;
    // The steps add up to 400 x 1e-5 = 0.004 units. Each is too small to be drawn alone, so the
    // position has to be compared with that of the last drawn frame; compared with the previous
    // call, drawn would stay 0. At most 4 draws means that one stands for about 0.001 units or
    // more on average.
    for (int step = 1; step <= 400; ++step) {
        box.Transform().SetAnchoredPosition({at.x + 1e-5f * static_cast<float>(step), at.y});
        drawn += render() ? 1 : 0;
    }
    EXPECT_GE(drawn, 1) << "a creeping motion is drawn as it adds up";
    EXPECT_LE(drawn, 4);

    // A camera step that does not say it is still is drawn every frame.
    auto& effect = cameraObject.AddComponent<CountingCopy>();
    EXPECT_TRUE(render());
    EXPECT_TRUE(render());
    EXPECT_EQ(effect.calls, 2);
    effect.still = true;
    // Turning still costs one more draw; only after it can the kept image be used again.
    EXPECT_TRUE(render()) << "a step that turned still";
    EXPECT_FALSE(render());
}

TEST_F(OffscreenRenderTest, TexturesFromAnEarlierContextAreUploadedAgain)
{
    World world;
    GameObject& canvas = Canvas::CreateRoot(world, "Canvas");
    GameObject& box = world.CreateObject("Box", &canvas);
    box.Transform().SetSizeDelta({600, 600});
    // Plain colour draws with the process-wide glyph atlas, which outlives contexts.
    box.AddComponent<Image>().SetColor({1, 0, 0, 1});
    for (int context = 0; context < 2; ++context) {
        if (context == 1) {
            // Closes the old window before the new one is opened. Assigning directly would open
            // the second while the first was still alive. The world is not rebuilt, so what it
            // draws with was already uploaded to the first context.
            window.reset();
            std::string error;
            window = Window::Open({"test", kWidth, kHeight, true, false}, &error);
            ASSERT_TRUE(window) << error;
        }
        // Made inside the loop so that it is destroyed at the end of the pass, while the window it
        // drew to is still open.
        FrameRenderer renderer;
        renderer.Render(world, window->Scaler(), window->DrawableWidth(), window->DrawableHeight(), false);
        pixels = renderer.ReadWindowPixels(width, height);
        EXPECT_TRUE(Near(At({621, 1344}), 255, 0, 0)) << "context " << context;
    }
}

TEST_F(OffscreenRenderTest, BrokenAndMissingTemplatesAreErrors)
{
    World world;
    const auto dir = std::filesystem::path(OSSEL_BINARY_DIR) / "platform-gfx-templates" / "UI";
    std::filesystem::create_directories(dir);
    // Each temporary stream closes at the end of its statement, so the file is complete before the
    // library reads it.
    std::ofstream(dir / "Broken.json") << "{ not json";
    std::ofstream(dir / "Loop.json") << R"({"name": "Loop", "children": [{"template": "UI/Loop"}]})";
    std::ofstream(dir / "Odd.json")
        << R"({"name": "Odd", "components": [{"type": "Sparkles"}, {"type": "Text", "fontSize": "big"}]})";
    // The library's folder is the one above UI, so the name UI/Broken leads to UI/Broken.json
    // inside it.
    TemplateLibrary library(dir.parent_path(), &assets);
    EXPECT_FALSE(library.Instantiate("UI/Missing", world, nullptr).ok());
    EXPECT_FALSE(library.Instantiate("UI/Broken", world, nullptr).ok());
    EXPECT_FALSE(library.Instantiate("../outside", world, nullptr).ok());
    auto loop = library.Instantiate("UI/Loop", world, nullptr);
    ASSERT_TRUE(loop.ok());
    // A template that contains itself is still built, but the inner copy is left out.
    EXPECT_EQ(loop.value()->ChildCount(), 0u);
    auto odd = library.Instantiate("UI/Odd", world, nullptr);
    ASSERT_TRUE(odd.ok());
    ASSERT_NE(odd.value()->GetComponent<Text>(), nullptr);
    // Neither the unknown component type nor the fontSize of the wrong type fails the template.
    // The Text is there, with a size of 45 that does not come from the file.
    EXPECT_FLOAT_EQ(odd.value()->GetComponent<Text>()->FontSize(), 45);

    // A name of the wrong JSON type is an error naming the template, not an escaped exception.
    std::ofstream(dir / "Typed.json") << R"({"name": "Typed", "children": [{"name": 5}]})";
    // This file and the ones after it are written when the library already exists, so it has to
    // look on disk when a name is asked for.
    const auto typed = library.Instantiate("UI/Typed", world, nullptr);
    ASSERT_FALSE(typed.ok());
    EXPECT_NE(typed.error().find("template \"UI/Typed\" has a value of the wrong type"), std::string::npos)
        << typed.error();

    // Nesting deep enough to exhaust the stack is cut at the limit.
    std::string deep;
    // A level takes 30 bytes to open and 2 to close, so the file has 3,200,002 bytes and stays
    // under the size limit of 4194304. Only its depth can stop it.
    for (int i = 0; i < 100000; ++i) deep += R"({"name": "Deep", "children": [)";
    deep += "{}";
    for (int i = 0; i < 100000; ++i) deep += "]}";
    std::ofstream(dir / "Deep.json") << deep;
    const auto built = library.Instantiate("UI/Deep", world, nullptr);
    ASSERT_TRUE(built.ok());
    int depth = 1;
    // Starts at 1 for the root and follows the first child down, so the limit counts the root as a
    // level.
    for (GameObject* node = built.value(); node->ChildCount() > 0; node = node->Child(0)) ++depth;
    EXPECT_EQ(depth, TemplateLibrary::kMaxDepth);

    // The name alone is kMaxBytes long and the JSON around it adds 12 bytes, so the file is over
    // the limit whatever the constant's value.
    std::ofstream(dir / "Huge.json") << R"({"name": ")" << std::string(TemplateLibrary::kMaxBytes, 'x') << R"("})";
    const auto huge = library.Instantiate("UI/Huge", world, nullptr);
    ASSERT_FALSE(huge.ok());
    EXPECT_NE(huge.error().find("is larger than 4194304 bytes"), std::string::npos) << huge.error();
}

} // namespace
} // namespace Platform
