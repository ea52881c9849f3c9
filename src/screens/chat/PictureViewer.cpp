#include "screens/chat/PictureViewer.h"

#include "platform/scene/GameObject.h"
#include "runtime/core/UINameConfig.h"
#include "ui/UIAnimation.h"
#include "ui/UIMaster.h"

#include <any>

namespace Ossel {

void OpenPictureViewer(const std::string& cgId)
{
    auto* panels = UIMaster::Instance();
    if (panels == nullptr) {
        return;
    }
    // The viewer's class is the one registered for its name; a first show
    // creates it with that class before it slides in.
    if (panels->GetUI(UINameConfig::EnlargeCGUI) == nullptr) {
        panels->ShowUI(UINameConfig::EnlargeCGUI, std::any(cgId));
        panels->HideUI(UINameConfig::EnlargeCGUI);
    }
    panels->FadeInUI<BaseUI>(UINameConfig::EnlargeCGUI, UIAnimation::SlideRight, 0.25f, std::any(cgId));
    if (auto* viewer = panels->GetUI(UINameConfig::EnlargeCGUI)) {
        viewer->Object().SetAsLastSibling();
    }
}

} // namespace Ossel
