#pragma once

// Opening a chat picture in the picture viewer ("EnlargeCGUI"): it slides in
// from the right over a quarter second on top of every other panel.

#include <string>

namespace Ossel {

void OpenPictureViewer(const std::string& cgId);

} // namespace Ossel
