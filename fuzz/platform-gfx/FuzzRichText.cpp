// Rich text from the plot scripts reaches the text widget as it is: parsing
// and laying out any bytes must neither crash nor lose the shown characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::shared_ptr<Platform::Font> font = [] {
        std::string error;
        return Platform::Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &error);
    }();
    if (size < 2) return 0;
    const float width = static_cast<float>(data[0]) * 8.0f;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::size_t shown = 0;
    for (const auto& run : Platform::RichText::Parse(text, 45, false, false)) shown += run.text.size();
    const std::size_t stripped = Platform::Unicode::Decode(Platform::RichText::StripTags(text)).size();
    if (shown != stripped) __builtin_trap();

    if (font) {
        Platform::TextSettings settings;
        settings.font = font.get();
        settings.width = width;
        settings.height = 2000;
        settings.keepPunctuationOffLineStart = (data[0] & 1) != 0;
        Platform::TextLayout::Build(text, settings);
    }
    return 0;
}
