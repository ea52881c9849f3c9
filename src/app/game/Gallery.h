#pragma once

#include <memory>
#include <string>

namespace Platform {
class World;
class FolderAssets;
class TemplateLibrary;
} // namespace Platform

namespace Ossel {

// The widget gallery: the sample template with texts in three scripts, a
// picture, a dissolve material and a recycling list of 1,000 mixed-language
// messages that can be dragged, wheeled and jumped to its end with the button.
// Registers the scene "Gallery" (and loads it) in the world.
class Gallery {
public:
    // Fonts come from Debian's font packages; a missing one is logged and the
    // gallery shows what it can.
    Gallery(Platform::World& world, const std::string& contentRoot);
    ~Gallery();

    // Builds the gallery scene now.
    void Load();

private:
    Platform::World& world_;
    std::unique_ptr<Platform::FolderAssets> assets_;
    std::unique_ptr<Platform::TemplateLibrary> library_;
};

} // namespace Ossel
