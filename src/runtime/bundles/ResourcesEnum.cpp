/*
 * Gives the folder name that ABMaster puts into a bundle's path and its log messages for each
 * kind.
 */
#include "runtime/bundles/ResourcesEnum.h"

namespace Ossel {

std::string ResourceFolder(ResourcesEnum kind)
{
    switch (kind) {
    case ResourcesEnum::CG:
        return "cg";
    case ResourcesEnum::Audio:
        return "audio";
    case ResourcesEnum::Font:
        return "font";
    case ResourcesEnum::Sprite:
        return "sprite";
    }
    return "";
}

} // namespace Ossel
