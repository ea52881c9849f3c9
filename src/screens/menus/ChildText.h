#pragma once

// Texts and objects of a panel found by their child path; a missing one is
// logged with the panel's name, so a broken template shows in the log rather
// than as a crash.

#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"

#include <string>
#include <string_view>

namespace Ossel {

// The child object at the path under the panel, or null (logged).
Platform::GameObject* FindChild(const Platform::GameObject& panel, std::string_view path);
// The text widget of the child at the path, or null (logged).
Platform::Text* FindText(const Platform::GameObject& panel, std::string_view path);
// Sets the text of the child at the path; false when there is none.
bool SetChildText(const Platform::GameObject& panel, std::string_view path, const std::string& text);

} // namespace Ossel
