/*
 * Takes a world through layout, geometry collection, drawing, post-processing and the copy to the
 * window. Before any GL drawing, Render compares the new geometry and a list of numbers describing
 * everything else (looks_) with those of the last drawn frame, and stops early when they match.
 * The picture moves from canvas_, which trades places with swap_ after each post-processing step,
 * into window_, which has the drawable's size and serves both the screen and screenshots.
 */
#include "platform/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/input/EventSystem.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/FocusRing.h"
#include "platform/render/ImageBlitter.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/World.h"
#include "platform/widgets/CanvasRenderer.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/UiSpace.h"
#include "platform/window/CanvasScaler.h"

namespace Platform {

FrameRenderer::FrameRenderer() = default;

void FrameRenderer::EnsureTargets(int canvasWidth, int canvasHeight, int drawableWidth, int drawableHeight)
{
    // canvas_ and swap_ change places during Render, so they must be the same size and are
    // replaced together; checking one is enough.
    if (!canvas_ || canvas_->Width() != canvasWidth || canvas_->Height() != canvasHeight) {
        canvas_ = std::make_unique<RenderImage>(canvasWidth, canvasHeight);
        swap_ = std::make_unique<RenderImage>(canvasWidth, canvasHeight);
    }
    if (!window_ || window_->Width() != drawableWidth || window_->Height() != drawableHeight)
        window_ = std::make_unique<RenderImage>(drawableWidth, drawableHeight);
}

namespace {

// Keeps the exact bit pattern, so that floats can stand beside versions and addresses in one list
// and the slightest change in a size or colour counts.
std::uint64_t Bits(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::uint64_t Address(const void* p) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)); }

// Appends what decides a texture's look; false when the look cannot be known
// without drawing (a render image is drawn by the GPU, behind any version).
bool AddTexture(const Texture* texture, std::vector<std::uint64_t>& looks)
{
    if (texture == nullptr) {
        looks.push_back(0);
        return true;
    }
    if (texture->IsRenderTarget()) return false;
    looks.push_back(texture->Version());
    return true;
}

// Appends the looks of everything the frame is made of besides its geometry;
// false when some of it changes on its own (time or chance in a camera step).
bool CollectLooks(const DrawList& list, const std::vector<Camera*>& cameras, std::vector<std::uint64_t>& looks)
{
    for (Camera* camera : cameras) {
        // The addresses record which cameras and processors take part and in what order, so
        // enabling, removing or reordering one changes the list.
        looks.push_back(Address(camera));
        for (const auto& component : camera->Object().Components()) {
            // This filter must match the one in Render's post-processing loop; otherwise a step
            // could run without being part of the comparison.
            if (component->IsDestroyed() || !component->Enabled()) continue;
            auto* processor = dynamic_cast<ImagePostProcessor*>(component.get());
            if (processor == nullptr) continue;
            if (!processor->IsStill()) return false;
            looks.push_back(Address(processor));
        }
    }
    for (const DrawBatch& batch : list.Batches()) {
        // Batches add their looks in draw order, and a single unknowable texture makes the whole
        // frame unknowable.
        if (!AddTexture(batch.texture, looks)) return false;
        if (batch.material == nullptr) {
            looks.push_back(0);
            continue;
        }
        looks.push_back(batch.material->Version());
        for (const auto& [id, texture] : batch.material->Textures())
            if (!AddTexture(texture.get(), looks)) return false;
    }
    return true;
}

} // namespace

bool FrameRenderer::Render(World& world, const CanvasScaler& scaler, int drawableWidth, int drawableHeight,
                           bool present)
{
    const Rect viewport = scaler.Viewport();
    const int canvasW = std::max(1, static_cast<int>(viewport.width));
    const int canvasH = std::max(1, static_cast<int>(viewport.height));
    EnsureTargets(canvasW, canvasH, std::max(1, drawableWidth), std::max(1, drawableHeight));

    LayoutRebuilder::RebuildAll(world);
    // lastList_ now holds the geometry that the previous call left in list_, ready for the
    // comparison below.
    std::swap(list_, lastList_);
    CanvasRenderer::Collect(world, list_);
    // The ring is added last so that it lies over the widgets. Being part of the geometry, it also
    // makes a change of focus cause a redraw.
    if (const EventSystem* events = EventSystem::Current())
        if (GameObject* focused = events->Focused())
            FocusRing::Draw(UiSpace::Bounds(UiSpace::Of(focused->Transform())), list_);

    std::vector<Camera*> cameras;
    for (GameObject* root : world.Roots())
        for (Camera* camera : root->GetComponentsInChildren<Camera>())
            if (camera->Enabled()) cameras.push_back(camera);
    // A stable sort keeps cameras of equal depth in scene order, so their steps do not change
    // places between frames.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    const Color clear = cameras.empty() ? Color{0, 0, 0, 1} : cameras.front()->ClearColor();

    looks_.clear();
    const Vector2 canvasSize = scaler.CanvasSize();
    for (float value : {viewport.x, viewport.y, viewport.width, viewport.height, canvasSize.x, canvasSize.y, clear.r,
                        clear.g, clear.b, clear.a})
        looks_.push_back(Bits(value));
    looks_.push_back(static_cast<std::uint64_t>(drawableWidth));
    looks_.push_back(static_cast<std::uint64_t>(drawableHeight));
    looks_.push_back(present ? 1 : 0);
    const bool knowable = CollectLooks(list_, cameras, looks_);
    // An empty lastLooks_ forces a draw: it is the state before the first frame, after Invalidate
    // and after a frame whose looks could not be known. The geometry comparison comes last because
    // it walks every vertex.
    lastFrameDrawn_ = !(knowable && !lastLooks_.empty() && looks_ == lastLooks_ && list_.SameGeometry(lastList_));
    if (!lastFrameDrawn_) {
        // The next frame is compared with what is on the screen, so that
        // changes too small to draw one by one still add up to a redraw.
        std::swap(list_, lastList_);
        // Example: something drifting 0.0004 units a frame is skipped twice, then differs from the
        // drawn frame by 0.0012, more than the 0.001 tolerance, and is drawn.
        return false;
    }
    // Only a complete list may be kept. CollectLooks stops at the first unknowable item, so a
    // partial list is dropped and the next frame is drawn as well.
    if (knowable)
        std::swap(looks_, lastLooks_);
    else
        lastLooks_.clear();

    gl_.ResetStats();
    gl_.Clear(canvas_.get(), canvasW, canvasH, clear);
    gl_.Draw(list_, {canvas_.get(), canvasW, canvasH, 0, 0, canvasW, canvasH, canvasSize.x, canvasSize.y});

    // Each step reads the last result and writes the other image.
    for (Camera* camera : cameras) {
        for (const auto& component : camera->Object().Components()) {
            if (component->IsDestroyed() || !component->Enabled()) continue;
            auto* processor = dynamic_cast<ImagePostProcessor*>(component.get());
            if (!processor) continue;
            processor->OnRenderImage(*canvas_, *swap_, gl_);
            // Swapping the pointers makes canvas_ the newest result without copying pixels, so the
            // blit below is right after any number of steps, including none.
            std::swap(canvas_, swap_);
        }
    }

    // Black here becomes the letterbox bars, since the blit below covers only the viewport.
    gl_.Clear(window_.get(), drawableWidth, drawableHeight, {0, 0, 0, 1});
    // The window image is stored top-first; the viewport is measured from the bottom.
    const int vy = drawableHeight - static_cast<int>(viewport.y) - canvasH;
    // Example: in a drawable 720 high, a viewport at y 40 with a canvas 600 high gives vy = 720 -
    // 40 - 600 = 80 rows from the top.
    gl_.BlitInto(*canvas_, window_.get(), drawableWidth, drawableHeight, static_cast<int>(viewport.x), vy, canvasW,
                 canvasH, nullptr);
    // window_ is filled whether or not the frame is presented, so headless runs can take
    // screenshots too.
    if (present) {
        gl_.SetWindowSize(drawableWidth, drawableHeight);
        gl_.Clear(nullptr, drawableWidth, drawableHeight, {0, 0, 0, 1});
        gl_.Blit(*window_, nullptr, nullptr);
    }
    lastDrawCalls_ = gl_.DrawCalls();
    return true;
}

void FrameRenderer::LayOut(World& world) { LayoutRebuilder::RebuildAll(world); }

std::vector<std::uint8_t> FrameRenderer::ReadWindowPixels(int& width, int& height)
{
    // Before the first Render there is no image: the size is set to 0 x 0 and the result is empty.
    if (!window_) {
        width = height = 0;
        return {};
    }
    width = window_->Width();
    height = window_->Height();
    return gl_.ReadPixels(*window_);
}

bool FrameRenderer::Screenshot(const std::string& path)
{
    int w = 0, h = 0;
    const auto pixels = ReadWindowPixels(w, h);
    std::string error;
    if (!WritePng(path, pixels, w, h, &error)) {
        Log::Error("render: screenshot {} failed: {}", path, error);
        return false;
    }
    return true;
}

} // namespace Platform
