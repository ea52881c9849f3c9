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
};

} // namespace Platform
