#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/ImageBlitter.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Platform {

// Where a draw list lands: a render image (or the window's framebuffer when
// null), the pixel rectangle inside it, and the canvas area mapped onto it.
struct RenderTargetView {
    RenderImage* target = nullptr;
    int targetWidth = 0;
    int targetHeight = 0;
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    float canvasWidth = 0, canvasHeight = 0;
};

// Replays draw lists with OpenGL 3.3 core: one draw call per batch, textures
// uploaded when their version changes, programs compiled per named shader on
// first use, uniforms looked up once per program and property id. Requires a
// current GL context for its whole life (made by the window). Render images
// store their rows top-first like CPU textures, so sampling them needs no flip.
class GlRenderer : public ImageBlitter {
public:
    GlRenderer();
    ~GlRenderer() override;

    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Clears a whole target (or the window) to a colour.
    void Clear(RenderImage* target, int width, int height, const Color& color);
    // Draws a list into a view. Returns the number of draw calls issued.
    int Draw(const DrawList& list, const RenderTargetView& view);
    // Copies source into destination through a material (null: plain copy); a null
    // destination is the window's framebuffer of the size last given to SetWindowSize.
    void Blit(const Texture& source, RenderImage* destination, const Material* material) override;
    // As Blit, into a pixel rectangle of the destination.
    void BlitInto(const Texture& source, RenderImage* destination, int destWidth, int destHeight, int x, int y,
                  int width, int height, const Material* material);
    // Reads a render image back as RGBA rows, top row first.
    std::vector<std::uint8_t> ReadPixels(RenderImage& image);

    // The size of the window's framebuffer, for blits to it.
    void SetWindowSize(int width, int height)
    {
        windowWidth_ = width;
        windowHeight_ = height;
    }

    // Draw calls since the last ResetStats.
    int DrawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

    // Shader compile or link failures met so far (each named shader reported once).
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    struct Program {
        std::uint32_t id = 0;
        std::unordered_map<int, int> locations;
        int projection = -1;
        int mainTex = -1;
    };

    Program* ProgramFor(const std::string& shaderName);
    int Location(Program& program, int propertyId);
    void Bind(const Texture& texture, int unit);
    // Forgets GL objects a texture got from an earlier renderer (another context).
    void Adopt(const Texture& texture);
    void BindTarget(RenderImage* target, int width, int height);
    void ApplyMaterial(Program& program, const Material* material, int& nextUnit);
    void Submit(const std::vector<UiVertex>& vertices, const std::vector<std::uint32_t>& indices);

    std::unordered_map<std::string, Program> programs_;
    std::unordered_set<std::string> reportedShaders_;
    int libraryGeneration_ = -1;
    std::shared_ptr<Texture> white_;
    std::uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
    int drawCalls_ = 0;
    std::vector<std::string> errors_;
    std::uint64_t id_;
};

} // namespace Platform
