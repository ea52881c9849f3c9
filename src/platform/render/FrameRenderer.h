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
// Needs a current GL context.
class FrameRenderer {
public:
    FrameRenderer();

    // Renders the world for a drawable of the scaler's size. `present` false skips
    // the copy to the window (headless runs).
    void Render(World& world, const CanvasScaler& scaler, int drawableWidth, int drawableHeight, bool present);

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
    DrawList list_;
    std::unique_ptr<RenderImage> canvas_, swap_, window_;
    int lastDrawCalls_ = 0;
};

} // namespace Platform
