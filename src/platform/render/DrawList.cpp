/*
 * Turns quads into the vertices, indices and batches of one frame. AddQuad reads the top of the
 * clip stack, drops quads that lie outside it, and either extends the last batch or opens a new
 * one. A clip must therefore be pushed before the quads it limits and popped after them.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace Platform {

Rect Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a negative difference, which becomes size 0; AddQuad drops
    // everything under such a clip.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void DrawList::Clear()
{
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clipStack_.clear();
}

void DrawList::AddQuad(const std::array<float, 8>& corners, const std::array<float, 8>& uvs, const Color& color,
                       const Texture* texture, const Material* material)
{
    const bool clipped = !clipStack_.empty();
    const Rect clip = clipped ? clipStack_.back() : Rect{};
    if (clipped) {
        if (clip.width <= 0 || clip.height <= 0) return;
        const float minX = std::min({corners[0], corners[2], corners[4], corners[6]});
        const float maxX = std::max({corners[0], corners[2], corners[4], corners[6]});
        const float minY = std::min({corners[1], corners[3], corners[5], corners[7]});
        const float maxY = std::max({corners[1], corners[3], corners[5], corners[7]});
        // The test uses the quad's bounding box, so rotated corners work too. Returning before a
        // batch is opened keeps empty batches out of the list.
        if (maxX < clip.x || minX > clip.x + clip.width || maxY < clip.y || minY > clip.y + clip.height) return;
    }
    // Only the last batch may grow: joining an earlier one would draw this quad beneath those
    // added in between.
    const bool sameBatch = !batches_.empty() && batches_.back().texture == texture &&
                           batches_.back().material == material && batches_.back().clipped == clipped &&
                           (!clipped || batches_.back().clip == clip);
    if (!sameBatch) {
        DrawBatch batch;
        batch.texture = texture;
        batch.material = material;
        batch.clipped = clipped;
        batch.clip = clip;
        batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
        batches_.push_back(batch);
    }
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const std::uint32_t rgba = PackRgba8(color);
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i * 2], corners[i * 2 + 1], uvs[i * 2], uvs[i * 2 + 1], rgba});
    // With base 4 this adds 4, 5, 6 and 4, 6, 7: two triangles sharing a diagonal.
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + k);
    batches_.back().indexCount += 6;
}

void DrawList::PushClip(const Rect& rect)
{
    // Storing the intersection makes the top entry the whole effective clip, and a pop brings back
    // the outer one.
    clipStack_.push_back(clipStack_.empty() ? rect : Intersect(clipStack_.back(), rect));
}

void DrawList::PopClip()
{
    if (!clipStack_.empty()) clipStack_.pop_back();
}

} // namespace Platform
