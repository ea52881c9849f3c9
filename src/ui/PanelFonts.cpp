/*
 * Chooses, builds and caches the fonts that panels use. A role and a language give a font type,
 * the type gives a chain, and FaceOf turns each link into a face cached by bundle name. PanelFont
 * joins the first face with the others as fallbacks. Fonts may be unavailable early on, so null is
 * a normal result and callers leave the text as it was.
 */
#include "ui/PanelFonts.h"

#include "platform/log/Log.h"
#include "runtime/bundles/ABMaster.h"
#include "runtime/bundles/BundleTexture.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/language/LanguageMaster.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Ossel {

namespace {
struct MadeFont {
    FontAsset Bytes;
    std::shared_ptr<Platform::Font> Font;
};

// By bundle: the two Chinese print types share one face.
std::map<std::string, MadeFont>& Made()
{
    static std::map<std::string, MadeFont> made;
    return made;
}

FontType TypeOf(FontRole role, SystemLanguage language)
{
    switch (role) {
    case FontRole::Print:
        return LanguageMaster::PrintFont(language);
    case FontRole::Handwriting:
        return LanguageMaster::HandwritingFont(language);
    case FontRole::Rune:
        return FontType::Rune;
    }
    // Reached only for a role value the switch does not name.
    return LanguageMaster::PrintFont(language);
}

FontAsset ManagerFont(FontType type)
{
    auto* languages = LanguageMaster::Existing();
    return languages != nullptr ? languages->Font(type) : nullptr;
}

FontAsset BundleFont(FontType type)
{
    auto* loader = PlatformServices::Get().Bundles;
    auto* bundles = ABMaster::Instance();
    if (loader == nullptr || bundles == nullptr) {
        return nullptr;
    }
    auto bundle = loader->Load(bundles->BundlePath(LanguageMaster::FontBundle(type), ResourcesEnum::Font));
    if (!bundle) {
        return nullptr;
    }
    return FirstAssetBytes(std::move(bundle).value());
}

// The face of one type, made once per font file and shared; the language
// manager's bytes once they arrived, the bundle read directly before that.
std::shared_ptr<Platform::Font> FaceOf(FontType type)
{
    const std::string name = LanguageMaster::FontBundle(type);
    // An unseen name gets an empty entry here. It stays empty when loading fails, so the next call
    // tries again.
    auto& made = Made()[name];
    FontAsset bytes = ManagerFont(type);
    // The face is reused only while the manager still offers the asset it was made from; a
    // different asset leads to a new face below.
    if (bytes != nullptr && bytes == made.Bytes) {
        return made.Font;
    }
    // The manager has nothing yet, but a face was already made, so the bundle is not loaded again.
    if (bytes == nullptr && made.Font != nullptr) {
        return made.Font;
    }
    if (bytes == nullptr) {
        bytes = BundleFont(type);
    }
    if (bytes == nullptr) {
        // Kept for the life of the process, so repeated requests for a missing font warn once per
        // name.
        static std::set<std::string> reported;
        if (reported.insert(name).second) {
            Platform::Log::Warning("fonts: no font {} yet; texts keep their own font", name);
        }
        return nullptr;
    }
    std::string error;
    auto font = Platform::Font::FromBytes(bytes, name, &error);
    if (font == nullptr) {
        // The cache entry is left alone, so a face made earlier stays stored although this call
        // gives null.
        Platform::Log::Error("fonts: font {} does not load: {}", name, error);
        return nullptr;
    }
    // The bytes are stored with the face because the next call compares against them.
    made = {bytes, font};
    return font;
}
} // namespace

std::shared_ptr<Platform::Font> PanelFont(FontRole role, SystemLanguage language)
{
    // The chain must hold at least one type, since its front is taken unconditionally.
    const auto chain = LanguageMaster::FontChain(TypeOf(role, language), language);
    auto font = FaceOf(chain.front());
    if (font == nullptr) {
        return nullptr;
    }
    std::vector<std::shared_ptr<Platform::Font>> fallbacks;
    for (auto type = chain.begin() + 1; type != chain.end(); ++type) {
        // Types sharing a bundle yield the same face, and the main font must not become its own
        // fallback.
        if (auto fallback = FaceOf(*type); fallback != nullptr && fallback != font) {
            fallbacks.push_back(std::move(fallback));
        }
    }
    // The face is shared, so this also changes texts already using it: when two languages share a
    // face, the latest request sets the fallbacks for both. Setting them on every call also picks
    // up fonts that were unavailable before.
    font->SetFallbacks(std::move(fallbacks));
    return font;
}

std::shared_ptr<Platform::Font> PrintFont(SystemLanguage language) { return PanelFont(FontRole::Print, language); }

bool FontRoleNamed(const std::string& name, FontRole& role)
{
    static const std::map<std::string, FontRole> roles = {
        {"Print", FontRole::Print}, {"Handwriting", FontRole::Handwriting}, {"Rune", FontRole::Rune}};
    const auto found = roles.find(name);
    if (found == roles.end()) {
        // The caller's role is left unchanged for an unknown name.
        return false;
    }
    role = found->second;
    return true;
}

void GivePrintFont(Platform::Text& text, SystemLanguage language)
{
    if (auto font = PrintFont(language)) {
        text.SetFont(std::move(font));
    }
}

void GivePrintFontWhereMissing(Platform::GameObject& root, SystemLanguage language)
{
    for (auto* text : root.GetComponentsInChildren<Platform::Text>(true)) {
        // Fonts already set are kept, and a text still without one can be served by a later call.
        if (text->GetFont() == nullptr) {
            GivePrintFont(*text, language);
        }
    }
}

} // namespace Ossel
