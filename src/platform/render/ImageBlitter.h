#pragma once

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Platform {

// Draws one image into another through a material: what a camera's
// post-processing step calls ("source image in, destination out"). The GL
// renderer implements it; effect tests use a recording one.
class ImageBlitter {
public:
    virtual ~ImageBlitter() = default;
    // Copies source into destination, through the material when not null.
    virtual void Blit(const Texture& source, RenderImage* destination, const Material* material) = 0;
};

// A post-processing step of a camera: reads the rendered image of the camera and
// writes the processed image. It must write the destination (a plain Blit when
// it has nothing to do).
class ImagePostProcessor {
public:
    virtual ~ImagePostProcessor() = default;
    virtual void OnRenderImage(const RenderImage& source, RenderImage& destination, ImageBlitter& blitter) = 0;
    // True while the output depends only on the source image, so an unchanged
    // frame need not be drawn again. A step with time or chance in it (a shake,
    // a flicker) answers false; so does any step that does not say.
    virtual bool IsStill() const { return false; }
};

} // namespace Platform
