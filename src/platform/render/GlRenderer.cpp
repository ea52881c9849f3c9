/*
 * Replays draw lists and full-image copies through OpenGL, on the context that is current when the
 * renderer is built. Textures carry their own GL ids, marked with the renderer that made them;
 * Bind creates and uploads them on first use and again when their version changes. Programs are
 * compiled on first use and cached by shader name, with a fallback shader when one fails. Draw and
 * BlitInto share one order: bind the target, submit the geometry, choose the program, bind
 * textures, set the material, draw.
 */
#include "platform/render/GlRenderer.h"

#include "platform/log/Log.h"
#include <epoxy/gl.h>

#include <array>

#include "platform/render/ShaderLibrary.h"

namespace Platform {
namespace {

// Ids start at 1, which leaves 0 in g_liveRenderer to mean that no renderer is live.
std::uint64_t g_nextRendererId = 1;
std::uint64_t g_liveRenderer = 0;

// Textures call this through the release hook. GL ids are plain numbers that mean something only
// in their own context, so a state made by another renderer is left alone; deleting it could hit
// an unrelated object of the live one.
void ReleaseGpu(const Texture::GpuState& state)
{
    if (state.owner != g_liveRenderer) return;
    if (state.framebuffer) {
        const GLuint fb = state.framebuffer;
        glDeleteFramebuffers(1, &fb);
    }
    if (state.texture) {
        const GLuint tex = state.texture;
        glDeleteTextures(1, &tex);
    }
}

// Returns 0 on failure, with the driver's message in `log`, cut to the buffer's size; the failed
// shader is already deleted then.
GLuint Compile(GLenum kind, const std::string& source, std::string& log)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> buffer{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(buffer.size()), nullptr, buffer.data());
        log = buffer.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Orthographic projection of a canvas area; `flip` puts the canvas top on the
// first row of a render image so that its rows are stored top-first.
std::array<float, 16> Ortho(float width, float height, bool flip)
{
    // For a canvas 600 high, y = 600 maps to +1 without the flip and to -1 with it, which is row 0
    // of the target. The matrix is listed column by column, as GL expects, so the last four
    // numbers are the translation.
    const float sy = flip ? -2.0f / height : 2.0f / height;
    const float ty = flip ? 1.0f : -1.0f;
    return {2.0f / width, 0, 0, 0, 0, sy, 0, 0, 0, 0, -1, 0, -1, ty, 0, 1};
}

} // namespace

GlRenderer::GlRenderer() : id_(g_nextRendererId++)
{
    // The newest renderer becomes the live one, the only one whose textures ReleaseGpu will
    // delete.
    g_liveRenderer = id_;
    Texture::SetReleaseHook(&ReleaseGpu);
    white_ = Texture::Solid(0xFFFFFFFFu);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array records the attribute layout and the index buffer binding, so later draws
    // only bind vao_. The layout below must follow UiVertex.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the bytes, so a packed 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, rgba)));
    glBindVertexArray(0);
}

GlRenderer::~GlRenderer()
{
    for (auto& [name, program] : programs_)
        if (program.id) glDeleteProgram(program.id);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
    // The white texture is released by hand while the context still exists, and its state is
    // cleared so that dropping it cannot delete the same ids again.
    ReleaseGpu(white_->Gpu());
    white_->Gpu() = {};
    white_.reset();
    // Textures outliving the context must not call into GL.
    Texture::SetReleaseHook(nullptr);
    // A renderer built after this one has taken over the live id and keeps it.
    if (g_liveRenderer == id_) g_liveRenderer = 0;
}

// Returns the cached program, or null when the shader is unknown or broken; the callers then fall
// back to a built-in one. The result is valid only until the library's generation changes, because
// that empties the cache.
GlRenderer::Program* GlRenderer::ProgramFor(const std::string& shaderName)
{
    const ShaderLibrary& library = ShaderLibrary::Instance();
    // Shaders may have changed under the same name, so every program goes, along with its cached
    // uniform locations.
    if (library.Generation() != libraryGeneration_) {
        for (auto& [name, program] : programs_)
            if (program.id) glDeleteProgram(program.id);
        programs_.clear();
        libraryGeneration_ = library.Generation();
    }
    auto it = programs_.find(shaderName);
    if (it != programs_.end()) return it->second.id ? &it->second : nullptr;

    // The entry is made before anything can fail. A failure leaves its id at 0, so the lookup
    // above returns null next time instead of compiling again for every batch.
    Program& program = programs_[shaderName];
    const ShaderSource* source = library.Find(shaderName);
    auto report = [&](const std::string& what) {
        // insert reports whether the name was new, so each shader is logged once, even when it is
        // tried again after a library change.
        if (reportedShaders_.insert(shaderName).second) {
            const std::string message = "render: shader \"" + shaderName + "\" " + what;
            Log::Error("{}", message);
            errors_.push_back(message);
        }
    };
    if (!source) {
        report("is not known; drawing with the default shader");
        return nullptr;
    }
    std::string log;
    const GLuint vs = Compile(GL_VERTEX_SHADER, source->vertex, log);
    // The fragment shader is skipped when the vertex shader failed, so `log` keeps the first
    // error.
    const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, source->fragment, log) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        report("does not compile: " + log);
        return nullptr;
    }
    const GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // GL keeps attached shaders until their program is deleted, so they can be given up right
    // after linking.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> buffer{};
        glGetProgramInfoLog(id, static_cast<GLsizei>(buffer.size()), nullptr, buffer.data());
        glDeleteProgram(id);
        report(std::string("does not link: ") + buffer.data());
        return nullptr;
    }
    program.id = id;
    program.projection = glGetUniformLocation(id, "_Projection");
    program.mainTex = glGetUniformLocation(id, "_MainTex");
    return &program;
}

// Caches -1 as well, so a property the shader does not use is asked for once only; callers skip
// negative locations.
int GlRenderer::Location(Program& program, int propertyId)
{
    auto it = program.locations.find(propertyId);
    if (it != program.locations.end()) return it->second;
    const int location = glGetUniformLocation(program.id, ShaderProperty::NameOf(propertyId).c_str());
    program.locations.emplace(propertyId, location);
    return location;
}

void GlRenderer::Adopt(const Texture& texture)
{
    Texture::GpuState& gpu = texture.Gpu();
    if (gpu.owner == id_) return;
    // Ids of another context mean nothing here (and must not be deleted here).
    gpu = {};
    gpu.owner = id_;
}

// Leaves the texture bound to `unit` and uploads only when its version differs from the one last
// uploaded. The unit has to be made active first, because binding and parameter calls act on the
// active unit.
void GlRenderer::Bind(const Texture& texture, int unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    Adopt(texture);
    Texture::GpuState& gpu = texture.Gpu();
    if (!gpu.texture) {
        GLuint id = 0;
        glGenTextures(1, &id);
        gpu.texture = id;
        gpu.uploadedVersion = 0;
    }
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    if (gpu.uploadedVersion == texture.Version()) return;

    const GLint filter = texture.FilterMode() == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (texture.IsRenderTarget()) {
        // Null data reserves storage without filling it. It is done only when the size changes,
        // since specifying the image again would discard what the GPU has drawn into it.
        if (gpu.uploadedWidth != texture.Width() || gpu.uploadedHeight != texture.Height())
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
    } else if (texture.PixelFormat() == Texture::Format::Alpha8) {
        // Rows of one byte per pixel need not be multiples of four: with the default alignment, a
        // row 5 pixels wide would be read as 8 bytes and the image would shear.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        // Sampling then gives white with the stored byte as alpha, so shaders can treat this image
        // like an RGBA one.
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
    }
    gpu.uploadedVersion = texture.Version();
    gpu.uploadedWidth = texture.Width();
    gpu.uploadedHeight = texture.Height();
}

// A null target means the window's own framebuffer. Otherwise the texture is bound first, since it
// needs a name and storage before it can be attached.
void GlRenderer::BindTarget(RenderImage* target, int width, int height)
{
    if (!target) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    Bind(*target, 0);
    Texture::GpuState& gpu = target->Gpu();
    if (!gpu.framebuffer) {
        GLuint fb = 0;
        glGenFramebuffers(1, &fb);
        gpu.framebuffer = fb;
        glBindFramebuffer(GL_FRAMEBUFFER, fb);
        // Attached once only: a later upload keeps the same texture name, so the framebuffer stays
        // connected to it.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("render: a render image of {} x {} is not a complete framebuffer", width, height);
            errors_.push_back("render: incomplete framebuffer");
        }
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    }
}

// Sets the material's values on the program, which must be the one in use. `nextUnit` starts at 1
// because unit 0 holds the main texture, and it advances only for textures the shader really has.
void GlRenderer::ApplyMaterial(Program& program, const Material* material, int& nextUnit)
{
    if (!material) return;
    for (const auto& [id, value] : material->Floats()) {
        const int loc = Location(program, id);
        if (loc >= 0) glUniform1f(loc, value);
    }
    for (const auto& [id, value] : material->Vectors()) {
        const int loc = Location(program, id);
        if (loc >= 0) glUniform4fv(loc, 1, value.data());
    }
    for (const auto& [id, texture] : material->Textures()) {
        const int loc = Location(program, id);
        if (loc < 0) continue;
        // A missing texture is replaced by white, so the sampler does not read whatever was left
        // on that unit.
        Bind(texture ? *texture : *white_, nextUnit);
        glUniform1i(loc, nextUnit);
        ++nextUnit;
    }
}

// Replaces the contents of both buffers and leaves vao_ bound for the draw calls that follow.
// glBufferData gives the buffers new storage, so draws still pending keep the old data.
void GlRenderer::Submit(const std::vector<UiVertex>& vertices, const std::vector<std::uint32_t>& indices)
{
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
}

void GlRenderer::Clear(RenderImage* target, int width, int height, const Color& color)
{
    BindTarget(target, width, height);
    // glClear obeys the scissor rectangle, so a leftover one would clear only part of the target.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Draws the batches in list order, which decides what covers what, and returns the number of draw
// calls made; 0 for an empty list, before any GL state is touched.
int GlRenderer::Draw(const DrawList& list, const RenderTargetView& view)
{
    if (list.Batches().empty()) return 0;
    BindTarget(view.target, view.targetWidth, view.targetHeight);
    glViewport(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: half-transparent over opaque gives 0.5 +
    // 1 * 0.5 = 1. With the colour factors it would be 0.25 + 0.5 = 0.75, and the image would turn
    // partly transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Submit(list.Vertices(), list.Indices());

    const bool flip = view.target != nullptr;
    const auto projection = Ortho(view.canvasWidth, view.canvasHeight, flip);
    // Pixels per canvas unit, needed because the scissor works in pixels: a viewport of 1920
    // pixels for 1280 units gives 1.5.
    const float sx = static_cast<float>(view.viewportWidth) / view.canvasWidth;
    const float sy = static_cast<float>(view.viewportHeight) / view.canvasHeight;
    int calls = 0;
    for (const DrawBatch& batch : list.Batches()) {
        const std::string& shaderName =
            batch.material ? batch.material->ShaderName() : std::string(ShaderLibrary::kDefault);
        Program* program = ProgramFor(shaderName);
        // A broken shader costs only its own look; the batch is skipped only when the default
        // shader fails too.
        if (!program) program = ProgramFor(ShaderLibrary::kDefault);
        if (!program) continue;
        glUseProgram(program->id);
        glUniformMatrix4fv(program->projection, 1, GL_FALSE, projection.data());
        Bind(batch.texture ? *batch.texture : *white_, 0);
        glUniform1i(program->mainTex, 0);
        int unit = 1;
        ApplyMaterial(*program, batch.material, unit);
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            const float top = batch.clip.y + batch.clip.height;
            // The scissor counts rows from row 0, which in a flipped image is the canvas top. With
            // a canvas 600 high, a scale of 1 and a clip at y 100 of height 50, the rectangle
            // starts at 600 - 150 = 450; in the window it starts at 100.
            const float pixelY = flip ? (view.canvasHeight - top) * sy : batch.clip.y * sy;
            glScissor(view.viewportX + static_cast<GLint>(batch.clip.x * sx),
                      view.viewportY + static_cast<GLint>(pixelY), static_cast<GLsizei>(batch.clip.width * sx + 0.5f),
                      static_cast<GLsizei>(batch.clip.height * sy + 0.5f));
        } else {
            // An earlier batch may have switched the scissor on.
            glDisable(GL_SCISSOR_TEST);
        }
        // With a bound index buffer the last argument is a byte offset: a batch starting at index
        // 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        ++calls;
    }
    // The scissor is left off so that this list's last clip does not limit later work.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    drawCalls_ += calls;
    return calls;
}

// Covers the whole destination. For the window (null) the size comes from windowWidth_ and
// windowHeight_, which must be set before the call.
void GlRenderer::Blit(const Texture& source, RenderImage* destination, const Material* material)
{
    const int w = destination ? destination->Width() : windowWidth_;
    const int h = destination ? destination->Height() : windowHeight_;
    BlitInto(source, destination, w, h, 0, 0, w, h, material);
}

void GlRenderer::BlitInto(const Texture& source, RenderImage* destination, int destWidth, int destHeight, int x, int y,
                          int width, int height, const Material* material)
{
    DrawList list;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The lower corners take v = 1 and the upper ones v = 0, because image rows are stored
    // top-first.
    list.AddQuad({0, 0, 0, h, w, h, w, 0}, {0, 1, 0, 0, 1, 0, 1, 1}, Color{1, 1, 1, 1}, &source, material);
    // The source replaces the destination, alpha included, instead of being blended over it.
    glDisable(GL_BLEND);
    // The target has to be bound before the source: BindTarget puts the target's own texture on
    // unit 0, and the Bind below then replaces it there.
    BindTarget(destination, destWidth, destHeight);
    Submit(list.Vertices(), list.Indices());
    glViewport(x, y, width, height);
    Program* program = ProgramFor(material ? material->ShaderName() : std::string(ShaderLibrary::kBlit));
    if (!program) program = ProgramFor(ShaderLibrary::kBlit);
    if (!program) return;
    glUseProgram(program->id);
    const auto projection = Ortho(w, h, destination != nullptr);
    glUniformMatrix4fv(program->projection, 1, GL_FALSE, projection.data());
    Bind(source, 0);
    glUniform1i(program->mainTex, 0);
    int unit = 1;
    ApplyMaterial(*program, material, unit);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls_;
}

// Returns four bytes per pixel, rows top-first: render images are drawn flipped, so reading from
// row 0 upward needs no reversal. The call waits for the GPU to finish the image.
std::vector<std::uint8_t> GlRenderer::ReadPixels(RenderImage& image)
{
    BindTarget(&image, image.Width(), image.Height());
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(image.Width()) * image.Height() * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Goes back to the window's framebuffer, so the image does not stay the current target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

} // namespace Platform
