/*
 * Resolves role names to the display language's font, and other names, or roles whose font is
 * unavailable, through the folder's assets.
 */
#include "ui/PanelAssets.h"

#include "ui/DisplayLanguage.h"
#include "ui/PanelFonts.h"

namespace Ossel {

std::shared_ptr<Platform::Font> PanelAssets::FindFont(const std::string& name)
{
    FontRole role{};
    if (FontRoleNamed(name, role)) {
        if (auto font = PanelFont(role, DisplayLanguage())) {
            return font;
        }
    }
    return FolderAssets::FindFont(name);
}

} // namespace Ossel
