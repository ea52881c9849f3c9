#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/templates/TemplateAssets.h"

namespace Platform {

// Template assets read from a folder: a sprite or texture "NAME" is the file
// NAME.png below it (names stay inside the folder); fonts are registered by
// name. Decoded pictures are kept. For tests, the gallery and the headless
// player before the bundles are plugged in.
class FolderAssets : public TemplateAssets {
public:
    explicit FolderAssets(std::filesystem::path root) : root_(std::move(root)) {}

    void AddFont(const std::string& name, std::shared_ptr<Font> font) { fonts_[name] = std::move(font); }
    // Registers a texture made in code under a name.
    void AddTexture(const std::string& name, std::shared_ptr<Texture> texture) { textures_[name] = std::move(texture); }

    std::shared_ptr<Sprite> FindSprite(const std::string& name) override;
    std::shared_ptr<Texture> FindTexture(const std::string& name) override;
    std::shared_ptr<Font> FindFont(const std::string& name) override;

private:
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<Font>> fonts_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

} // namespace Platform
