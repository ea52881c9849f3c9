#pragma once

// PanelAssets: what the game's panel templates name. Sprites and textures
// come from the package folder; the fonts "Print", "Handwriting" and "Rune"
// are the display language's fonts of that role at the moment the template
// is made, so a panel opened after a language switch gets the new fonts.

#include "platform/templates/FolderAssets.h"

namespace Ossel {

class PanelAssets : public Platform::FolderAssets {
public:
    using FolderAssets::FolderAssets;

    std::shared_ptr<Platform::Font> FindFont(const std::string& name) override;
};

} // namespace Ossel
