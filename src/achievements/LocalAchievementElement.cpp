/*
 * Reads an achievement number out of a row's name and fills a row from such a number. Init uses
 * `id` for both the texts and the earned state, so `id` must be set before it runs.
 */
#include "achievements/LocalAchievementElement.h"

#include "achievements/AchievementMaster.h"
#include "achievements/AchievementTexts.h"
#include "achievements/PanelChildren.h"
#include "platform/widgets/Image.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"

#include <charconv>

namespace Ossel {

using namespace AchievementPanelChildren;

std::int32_t LocalAchievementElement::IdFromRowName(const std::string& name)
{
    const auto space = name.rfind(' ');
    // For "Achievement 7" the last space is at 11, so the first 11 characters must be exactly the
    // word and the rest the number.
    if (space == std::string::npos || name.compare(0, space, "Achievement") != 0) {
        return 0;
    }
    std::int32_t number = 0;
    const char* first = name.data() + space + 1;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // The digits must reach the end of the name: "Achievement 7x" stops at the x and gives 0.
    if (error != std::errc() || end != last || number < 1 || number > AchievementRules::Count) {
        return 0;
    }
    return number;
}

void LocalAchievementElement::Init()
{
    const SystemLanguage language = DisplayLanguage();
    const auto& row = Object();
    SetChildText(row, "Title", AchievementTexts::Title(id, language));
    const auto* rules = AchievementMaster::Existing();
    // Without an achievement manager the row counts as locked. The range test comes before the
    // array access, which is indexed by the number itself, not by number minus one.
    const bool earned = rules != nullptr && id >= 1 && id <= AchievementRules::Count &&
                        rules->unlockedAchievements[static_cast<std::size_t>(id)] == 1;
    if (!earned) {
        SetChildText(row, "Description", AchievementTexts::LockedDescription(id, language));
        return;
    }
    if (auto* lock = FindChild(row, "Image/Lock")) {
        lock->SetActive(false);
    }
    auto* picture = FindChild(row, "Image");
    if (auto* image = picture != nullptr ? picture->GetComponent<Platform::Image>() : nullptr) {
        image->SetColor(Platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    SetChildText(row, "Description", AchievementTexts::EarnedDescription(id, language));
}

} // namespace Ossel
