#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/GlRenderer.h"

namespace Platform {

class CanvasScaler;
class World;

// Draws one frame of the world: lays out the user interface, collects its
// graphics into one draw list, renders it into a canvas-sized image at the
// window's pixel scale, runs the cameras' post-processing, and shows the result
// letterboxed in the window. Keeps the last frame's image for screenshots.
// A frame that would look as the last one did (same geometry, same versions of
// its textures and materials, still post-processing, same sizes) is not drawn
// again: the kept image already shows it. Needs a current GL context.
class FrameRenderer {
public:
    FrameRenderer();

    // Renders the world for a drawable of the scaler's size. `present` false skips
    // the copy to the window (headless runs). Returns whether it drew: false when
    // nothing changed since the last drawn frame.
    bool Render(World& world, const CanvasScaler& scaler, int drawableWidth, int drawableHeight, bool present);
    // The next Render draws whatever it finds (the window lost its contents).
    void Invalidate() { lastLooks_.clear(); }
    // What the last Render returned.
    bool LastFrameDrawn() const { return lastFrameDrawn_; }

    // Lays the world out as Render does, without drawing (headless frames
    // nobody looks at).
    void LayOut(World& world);

    // What the window shows: the last frame at drawable size, rows top-first.
    std::vector<std::uint8_t> ReadWindowPixels(int& width, int& height);
    // Writes the window's last frame as PNG; false (logged) on failure.
    bool Screenshot(const std::string& path);

    // Draw calls and quads of the last frame.
    int LastDrawCalls() const { return lastDrawCalls_; }
    std::size_t LastQuads() const { return list_.QuadCount(); }
    const DrawList& LastDrawList() const { return list_; }
    GlRenderer& Gl() { return gl_; }

private:
    void EnsureTargets(int canvasWidth, int canvasHeight, int drawableWidth, int drawableHeight);

    GlRenderer gl_;
    DrawList list_, lastList_;
    // What the last drawn frame was made of besides its geometry (sizes, clear
    // colour, cameras' steps, versions of textures and materials); empty when
    // the next frame must be drawn.
    std::vector<std::uint64_t> looks_, lastLooks_;
    std::unique_ptr<RenderImage> canvas_, swap_, window_;
    int lastDrawCalls_ = 0;
    bool lastFrameDrawn_ = false;
};

} // namespace Platform
