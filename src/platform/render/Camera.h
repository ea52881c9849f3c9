#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace Platform {

// A camera of the scene: the frame renderer draws the canvas once, then lets
// every enabled camera, in depth order, process the image through the
// post-processing components on its object (ImagePostProcessor), each reading
// the previous result. The lowest-depth camera's clear colour fills the canvas
// before drawing.
class Camera : public Component {
public:
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    const Color& ClearColor() const { return clear_; }
    void SetClearColor(const Color& c) { clear_ = c; }

private:
    float depth_ = 0;
    Color clear_{0, 0, 0, 1};
};

} // namespace Platform
