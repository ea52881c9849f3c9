#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/ColorMath.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Platform {

// One vertex of the 2-D renderer: canvas position, texture coordinate, packed colour.
struct UiVertex {
    float x, y;
    float u, v;
    std::uint32_t rgba;
    bool operator==(const UiVertex&) const = default;
};

// The overlap of two rectangles (zero size when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);

// A run of triangles drawn with one texture, one material and one clip
// rectangle: one draw call.
struct DrawBatch {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    bool clipped = false;
    Rect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool operator==(const DrawBatch&) const = default;
};

// The geometry of one frame, collected by the widgets and replayed by the GL
// renderer. Quads that share texture, material and clip merge into one batch,
// so the number of draw calls depends on how many distinct looks are on screen,
// not on how many widgets there are. No GL here: benchmarks and tests read it
// directly.
class DrawList {
public:
    // Removes all geometry; keeps the allocated memory.
    void Clear();

    // Adds a quad from four corners (lower-left, upper-left, upper-right, lower-right)
    // and the matching texture coordinates. A null texture means plain colour.
    void AddQuad(const std::array<float, 8>& corners, const std::array<float, 8>& uvs, const Color& color,
                 const Texture* texture, const Material* material);

    // Clipping masks nest: a pushed rectangle is intersected with the current one.
    void PushClip(const Rect& rect);
    void PopClip();
    bool HasClip() const { return !clipStack_.empty(); }
    const Rect& CurrentClip() const { return clipStack_.back(); }

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawBatch>& Batches() const { return batches_; }
    std::size_t QuadCount() const { return vertices_.size() / 4; }

    // Same geometry (positions to a thousandth of a canvas unit), textures,
    // materials and clips (not their contents).
    bool SameGeometry(const DrawList& other) const
    {
        if (indices_ != other.indices_ || batches_ != other.batches_ || vertices_.size() != other.vertices_.size())
            return false;
        // Layout and smoothed motion leave positions wobbling in their last
        // bits from frame to frame; a thousandth of a canvas unit moves no pixel.
        constexpr float kPosition = 1e-3f;
        constexpr float kTexel = 1e-6f;
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            const UiVertex& a = vertices_[i];
            const UiVertex& b = other.vertices_[i];
            if (a.rgba != b.rgba || std::abs(a.x - b.x) > kPosition || std::abs(a.y - b.y) > kPosition ||
                std::abs(a.u - b.u) > kTexel || std::abs(a.v - b.v) > kTexel)
                return false;
        }
        return true;
    }

private:
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawBatch> batches_;
    std::vector<Rect> clipStack_;
};

} // namespace Platform
