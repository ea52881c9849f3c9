#pragma once

// LocalAchievementElement: one row of the local achievement list. It shows
// the achievement's title and, once the achievement manager found it earned,
// removes the lock, tints the picture white and shows the earned description;
// otherwise the locked description (the picture keeps the template's tint).
// Children: "Title", "Description", "Image", "Image/Lock".

#include "platform/scene/Component.h"
#include "runtime/language/SystemLanguage.h"

#include <cstdint>
#include <string>

namespace Ossel {

class LocalAchievementElement : public Platform::Component {
public:
    // The achievement number (1-15) of a row named after it ("Achievement 7");
    // 0 for any other name.
    static std::int32_t IdFromRowName(const std::string& name);

    // Refreshes the row in the display language.
    void Init();

    // The achievement number, 1 to 15.
    std::int32_t id = 0;
};

} // namespace Ossel
