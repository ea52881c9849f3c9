#pragma once

// The children of an achievement panel by path. A template without the
// child is logged with the panel's name, and the panel goes on without it.

#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "runtime/language/SystemLanguage.h"

#include <string>
#include <string_view>

namespace Ossel::AchievementPanelChildren {

Platform::GameObject* Child(const Platform::GameObject& panel, std::string_view path);
// Sets the text of the child's text widget; nothing (logged) without one.
void SetText(const Platform::GameObject& panel, std::string_view path, const std::string& text);
// Every text under the object takes the language's print font: a panel built
// in one language is shown again after a switch to another.
void UsePrintFont(Platform::GameObject& root, SystemLanguage language);

} // namespace Ossel::AchievementPanelChildren
