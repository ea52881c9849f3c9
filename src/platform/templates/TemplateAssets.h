#pragma once

#include <memory>
#include <string>

namespace Platform {

class Font;
class Texture;
struct Sprite;

// Where panel templates get the assets they name (sprites, textures, fonts):
// the bundles in the game, a folder of files in tests and the gallery. A
// missing asset is null; the template then builds the widget without it.
class TemplateAssets {
public:
    virtual ~TemplateAssets() = default;
    virtual std::shared_ptr<Sprite> FindSprite(const std::string& name) = 0;
    virtual std::shared_ptr<Texture> FindTexture(const std::string& name) = 0;
    virtual std::shared_ptr<Font> FindFont(const std::string& name) = 0;
};

} // namespace Platform
