/*
 * Opens a font face over bytes held in memory, shapes text with HarfBuzz and rasterises glyphs
 * with FreeType into an atlas. The face holds one current size, so each method that measures,
 * shapes or draws calls SetSize first, even the const ones. Glyph caches bitmaps by glyph index
 * for this face alone. RequestCharactersInTexture works one level higher: it picks a font through
 * the fallbacks, calls that font's Glyph and keeps the result by character, which is where
 * GetCharacterInfo looks. Both caches build their keys from the rounded pixel size.
 */
#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include "platform/log/Log.h"
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/text/Unicode.h"

namespace Platform {
namespace {

// The static is initialised once per process, so a failed start is logged once and not tried
// again. FromBytes tests for the null handle.
FT_Library Library()
{
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) Log::Error("text: FreeType does not start");
        return lib;
    }();
    return library;
}

// Larger sizes draw at this one. A glyph's bitmap and hinting grow with the
// square of its size: a size tag of 80080 in a plot-script line had FreeType
// render for over a minute through a gigabyte, and no screen shows a letter
// this tall.
constexpr float kMaxPixelSize = 1024.0f;

// Sizes are kept in whole pixels: the atlas holds one bitmap per pixel size.
int PixelSize(float size)
{
    // Written as a negated comparison because NaN fails every comparison and would slip past size
    // < 1. After this, 16.4 gives 16, 16.5 gives 17 and 80080 gives 1024.
    if (!(size >= 1.0f)) return 1; // also NaN
    return static_cast<int>(std::lround(std::min(size, kMaxPixelSize)));
}

} // namespace

// Each handle may still be null, since FromBytes fills them one by one and can give up on the
// face. The destructor tests each for that reason.
struct Font::Handles {
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;
    hb_buffer_t* buffer = nullptr;
};

std::shared_ptr<Font> Font::FromBytes(std::vector<std::uint8_t> bytes, std::string name, std::string* error,
                                      int faceIndex, std::shared_ptr<GlyphAtlas> atlas)
{
    // Copies the bytes once into a shared string, so both overloads load through the same path.
    return FromBytes(std::make_shared<const std::string>(bytes.begin(), bytes.end()), std::move(name), error, faceIndex,
                     std::move(atlas));
}

std::shared_ptr<Font> Font::FromBytes(std::shared_ptr<const std::string> bytes, std::string name, std::string* error,
                                      int faceIndex, std::shared_ptr<GlyphAtlas> atlas)
{
    std::shared_ptr<Font> font(new Font());
    // FreeType reads a memory face in place for as long as it is open, so the font must hold the
    // bytes. The member outlives the destructor's body, where the face is closed.
    font->bytes_ = std::move(bytes);
    font->name_ = std::move(name);
    font->atlas_ = std::move(atlas);
    font->handles_ = std::make_unique<Handles>();
    FT_Library library = Library();
    if (!library || !font->bytes_ || font->bytes_->empty() ||
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font->bytes_->data()),
                           static_cast<FT_Long>(font->bytes_->size()), faceIndex, &font->handles_->face) != 0) {
        if (error) *error = "text: cannot read font \"" + font->name_ + "\"";
        // Keeps the destructor, which runs as the font goes out of scope here, from closing a face
        // that never opened.
        font->handles_->face = nullptr;
        return nullptr;
    }
    // FT_Get_Char_Index looks up through the selected charmap, and its callers here pass Unicode
    // code points.
    FT_Select_Charmap(font->handles_->face, FT_ENCODING_UNICODE);
    // The face needs a size before HarfBuzz wraps it, because the wrapper takes its scale from the
    // face. No HarfBuzz font exists yet, so SetSize skips the change notice.
    font->SetSize(45);
    // The referenced variant takes its own reference on the face, so destroying the HarfBuzz font
    // and calling FT_Done_Face each release one.
    font->handles_->hb = hb_ft_font_create_referenced(font->handles_->face);
    // Hinted advances, as the rasteriser and the metrics API use, so that measured
    // and laid-out widths agree.
    hb_ft_font_set_load_flags(font->handles_->hb, FT_LOAD_DEFAULT);
    font->handles_->buffer = hb_buffer_create();
    return font;
}

std::shared_ptr<Font> Font::FromFile(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "text: cannot open font file " + path;
        return nullptr;
    }
    auto bytes =
        std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The path doubles as the font's name in messages. An empty file gets past the check above and
    // is refused by FromBytes.
    return FromBytes(std::move(bytes), path, error);
}

Font::~Font()
{
    if (!handles_) return;
    if (handles_->buffer) hb_buffer_destroy(handles_->buffer);
    if (handles_->hb) hb_font_destroy(handles_->hb);
    if (handles_->face) FT_Done_Face(handles_->face);
}

void Font::SetSize(float size) const
{
    const int px = PixelSize(size);
    // Skips the costly resize when the rounded size is unchanged. currentSize_ starts at -1, which
    // PixelSize cannot return, so the first call goes through.
    if (px == currentSize_) return;
    FT_Set_Pixel_Sizes(handles_->face, 0, static_cast<FT_UInt>(px));
    // HarfBuzz keeps its own scale and cached data from the face; without this call it would go on
    // shaping at the previous size.
    if (handles_->hb) hb_ft_font_changed(handles_->hb);
    currentSize_ = px;
}

// Style takes bits 0 and 1, the pixel size starts at bit 2 and the glyph at bit 24. Glyph 5 at
// size 16 in bold gives 5 << 24 | 64 | 1. The cap of 1024 keeps the size well below bit 24.
std::uint64_t Font::Key(std::uint32_t glyph, float size, FontStyle style)
{
    return (static_cast<std::uint64_t>(glyph) << 24) | (static_cast<std::uint64_t>(PixelSize(size)) << 2) |
           static_cast<std::uint64_t>(style);
}

void Font::SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks)
{
    if (fallbacks == fallbacks_) return;
    fallbacks_ = std::move(fallbacks);
    // Only this cache depends on the chain. glyphs_ is keyed by this face's own glyph indices and
    // stays valid.
    characters_.clear();
}

bool Font::HasCharacter(char32_t c) const { return FT_Get_Char_Index(handles_->face, static_cast<FT_ULong>(c)) != 0; }

// Asks the direct fallbacks only, not the fallbacks of those. When none has the character, this
// font is returned and its glyph 0, the missing-glyph shape, gets drawn.
const Font& Font::FontFor(char32_t c) const
{
    if (HasCharacter(c)) return *this;
    for (const auto& fallback : fallbacks_)
        if (fallback && fallback->HasCharacter(c)) return *fallback;
    return *this;
}

float Font::Ascender(float size) const
{
    SetSize(size);
    // FreeType gives metrics in 64ths of a pixel, so 1184 means 18.5.
    return static_cast<float>(handles_->face->size->metrics.ascender) / 64.0f;
}

float Font::Descender(float size) const
{
    SetSize(size);
    return static_cast<float>(handles_->face->size->metrics.descender) / 64.0f;
}

float Font::LineHeight(float size) const
{
    SetSize(size);
    return static_cast<float>(handles_->face->size->metrics.height) / 64.0f;
}

// Appends to `out` without clearing it, so a caller that reuses the vector must clear it first.
// Clusters count from the start of `text`.
void Font::Shape(std::u32string_view text, float size, FontStyle style, std::vector<ShapedGlyph>& out) const
{
    SetSize(size);
    hb_buffer_t* buffer = handles_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    // Direction, script and language are worked out from the characters; clearing the buffer
    // dropped those of the previous call.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles_->hb, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    // Synthetic bold widens each glyph by the emboldening strength.
    const float boldExtra = IsBoldStyle(style) ? std::round(static_cast<float>(PixelSize(size)) / 24.0f) : 0.0f;
    for (unsigned int i = 0; i < count; ++i) {
        out.push_back({info[i].codepoint, static_cast<float>(pos[i].x_advance) / 64.0f + boldExtra,
                       static_cast<float>(pos[i].x_offset) / 64.0f, static_cast<float>(pos[i].y_offset) / 64.0f,
                       info[i].cluster});
    }
}

bool Font::Glyph(std::uint32_t glyph, float size, FontStyle style, CharacterInfo& out) const
{
    // Failures are not cached, so a glyph that could not be drawn is tried again on the next call.
    const std::uint64_t key = Key(glyph, size, style);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        out = it->second;
        return true;
    }
    SetSize(size);
    FT_Face face = handles_->face;
    if (IsItalicStyle(style)) {
        // 0x366A / 0x10000 is about 0.21, so a point 100 pixels above the baseline moves 21 to the
        // right.
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000}; // about 12 degrees
        FT_Set_Transform(face, &shear, nullptr);
    }
    const bool loaded = FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0;
    // The transform belongs to the face and would slant the upright glyphs loaded later. It is
    // reset before the failure return below so that both paths clear it.
    if (IsItalicStyle(style)) FT_Set_Transform(face, nullptr, nullptr);
    if (!loaded) return false;
    // Must match the strength in Shape, or laid-out and rasterised widths would differ. Size 48
    // gives 2 pixels, 16 gives 1 and 10 gives 0.
    const float boldExtra = IsBoldStyle(style) ? std::round(static_cast<float>(PixelSize(size)) / 24.0f) : 0.0f;
    // Emboldening works on the outline, so it has to come before the rendering that turns the slot
    // into a bitmap.
    if (IsBoldStyle(style) && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(boldExtra * 64.0f));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    CharacterInfo info;
    info.advance = static_cast<float>(face->glyph->advance.x) / 64.0f + boldExtra;
    info.bearingX = static_cast<float>(face->glyph->bitmap_left);
    info.bearingY = static_cast<float>(face->glyph->bitmap_top);
    info.width = static_cast<float>(bitmap.width);
    info.height = static_cast<float>(bitmap.rows);
    // A space has an advance but no pixels: it takes no atlas room, yet is cached like any other
    // glyph.
    if (bitmap.width > 0 && bitmap.rows > 0) {
        if (!atlas_->Add(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.buffer, bitmap.pitch,
                         info.atlas)) {
            Log::Error("text: glyph atlas full, glyph {} of \"{}\" not drawn", glyph, name_);
            return false;
        }
    }
    glyphs_.emplace(key, info);
    out = info;
    return true;
}

void Font::RequestCharactersInTexture(std::u32string_view text, float size, FontStyle style)
{
    for (char32_t c : text) {
        const Font& font = FontFor(c);
        // The key holds the character, not the glyph index, because glyph indices of different
        // fallback fonts would collide in one map.
        const std::uint64_t key = Key(static_cast<std::uint32_t>(c), size, style);
        if (characters_.count(key)) continue;
        const FT_UInt index = FT_Get_Char_Index(font.handles_->face, static_cast<FT_ULong>(c));
        CharacterInfo info;
        if (font.Glyph(index, size, style, info)) characters_.emplace(key, info);
    }
}

void Font::RequestCharactersInTexture(std::string_view utf8, float size, FontStyle style)
{
    RequestCharactersInTexture(Unicode::Decode(utf8), size, style);
}

bool Font::GetCharacterInfo(char32_t c, float size, FontStyle style, CharacterInfo& out) const
{
    // Looks up only and rasterises nothing. Sizes that round alike share an entry, so a request at
    // 16.2 also answers for 16.
    auto it = characters_.find(Key(static_cast<std::uint32_t>(c), size, style));
    if (it == characters_.end()) return false;
    out = it->second;
    return true;
}

} // namespace Platform
