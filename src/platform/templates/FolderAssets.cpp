/*
 * Turns asset names into shared textures, sprites and fonts. Pictures come from the texture map
 * first and then from a file under the root, sprites are built on that same texture lookup, and
 * fonts come only from what was registered.
 */
#include "platform/templates/FolderAssets.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/SafePath.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"

namespace Platform {

// A texture registered under the name wins over a file. Failures are not stored, so the next call
// tries the file again.
std::shared_ptr<Texture> FolderAssets::FindTexture(const std::string& name)
{
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    auto path = ResolveUnder(root_, name + ".png");
    if (!path.ok()) {
        Log::Warning("assets: bad picture name \"{}\": {}", name, path.error());
        return nullptr;
    }
    std::ifstream in(path.value(), std::ios::binary);
    // A missing file gives null without a log line; bad names and undecodable files are logged.
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto texture = Texture::FromEncoded(bytes, &error);
    if (!texture) {
        Log::Error("assets: picture \"{}\" does not decode: {}", name, error);
        return nullptr;
    }
    textures_[name] = texture;
    return texture;
}

std::shared_ptr<Sprite> FolderAssets::FindSprite(const std::string& name)
{
    auto texture = FindTexture(name);
    return texture ? Sprite::Whole(std::move(texture)) : nullptr;
}

std::shared_ptr<Font> FolderAssets::FindFont(const std::string& name)
{
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

} // namespace Platform
