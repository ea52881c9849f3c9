#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform {

// A picture the renderer can sample: its size, its pixels on the CPU side and a
// version that tells the GPU side when to upload again. Textures are made and
// edited without a GL context (tests, loading threads of bundles); the renderer
// creates the GL object on first use. Alpha textures (glyph atlases) hold one
// byte per pixel and are drawn as white with that coverage.
class Texture {
public:
    enum class Format { Rgba8, Alpha8 };
    enum class Filter { Linear, Point };

    // An empty texture of the given size (pixels cleared to transparent). Render
    // images pass `cpuPixels` false: their pixels live on the GPU only.
    Texture(int width, int height, Format format = Format::Rgba8, bool cpuPixels = true);
    virtual ~Texture();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The largest picture FromEncoded decodes: 8192 pixels a side and 16 Mi
    // pixels in all (64 MiB of RGBA), far above any picture the game ships
    // (1280 x 720 pictures, 1024 x 1024 sprites).
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;

    // Decodes PNG or JPEG bytes; returns null and fills `error` when they do not
    // decode or their header gives a size over the limits above (checked before
    // decoding).
    static std::shared_ptr<Texture> FromEncoded(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // A 1 x 1 texture of one colour (RGBA8 bytes).
    static std::shared_ptr<Texture> Solid(std::uint32_t rgba);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Format PixelFormat() const { return format_; }
    int BytesPerPixel() const { return format_ == Format::Rgba8 ? 4 : 1; }

    // Pixel bytes, row 0 at the top. Writing through Pixels() must be followed by
    // MarkDirty() so the GPU copy follows.
    std::vector<std::uint8_t>& Pixels() { return pixels_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    void MarkDirty() { version_ = NextVersion(); }
    // Changes with every edit of the pixels, size or filter. Versions are unique
    // across all textures, so a texture made where a freed one lived never looks
    // like that one unchanged.
    std::uint64_t Version() const { return version_; }

    // Grows the texture to a new size keeping the old pixels in the top-left corner.
    void Resize(int width, int height);

    Filter FilterMode() const { return filter_; }
    void SetFilterMode(Filter f)
    {
        filter_ = f;
        version_ = NextVersion();
    }

    // True for render images: their pixels live on the GPU only.
    virtual bool IsRenderTarget() const { return false; }

    // GPU bookkeeping owned by the renderer (never touched by logic code).
    struct GpuState {
        std::uint32_t texture = 0;
        std::uint32_t framebuffer = 0;
        std::uint64_t uploadedVersion = 0;
        int uploadedWidth = 0;
        int uploadedHeight = 0;
        // The renderer (GL context) the objects above belong to; objects of an
        // earlier context are stale and are made anew.
        std::uint64_t owner = 0;
    };
    GpuState& Gpu() const { return gpu_; }

    // Called by the renderer to free GL objects of textures that die while it lives.
    using ReleaseHook = void (*)(const GpuState&);
    static void SetReleaseHook(ReleaseHook hook);

private:
    static std::uint64_t NextVersion();

    int width_;
    int height_;
    Format format_;
    Filter filter_ = Filter::Linear;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = NextVersion();
    mutable GpuState gpu_;
};

// An offscreen target (framebuffer) the renderer draws into; it can then be
// sampled like any texture (post-processing, raw images of cameras).
class RenderImage : public Texture {
public:
    RenderImage(int width, int height) : Texture(width, height, Format::Rgba8, false) {}
    bool IsRenderTarget() const override { return true; }
};

} // namespace Platform
