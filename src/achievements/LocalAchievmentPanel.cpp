/*
 * Prepares the achievement list, refreshes it on each showing and closes it after an animation.
 * OnInit gives each recognised row an element component holding its number, and OnShow later
 * collects those components through Rows and calls their Init, so OnInit must have run first. The
 * return button and the back action share OnReturnButtonClick, which starts CloseRoutine. The
 * opening and closing clips both play on the header's parent, reached through the header stored by
 * OnInit.
 */
#include "achievements/LocalAchievmentPanel.h"

#include "achievements/AchievementRules.h"
#include "achievements/AchievementTexts.h"
#include "achievements/LocalAchievementElement.h"
#include "achievements/PanelChildren.h"
#include "platform/animation/Animation.h"
#include "platform/log/Log.h"
#include "platform/routine/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"

namespace Ossel {

using namespace AchievementPanelChildren;

namespace {
constexpr const char* kRowsPath = "Scroller/Viewport/Content";
}

void LocalAchievmentPanel::OnInit()
{
    if (auto* header = FindChild(Object(), "Header")) {
        m_HeaderRect = &header->Transform();
        m_HeaderRect->SetLocalPosition({0.0f, HeaderY, 0.0f});
    }
    auto* button = FindChild(Object(), "Header/Button");
    if (auto* widget = button != nullptr ? button->GetComponent<Platform::Button>() : nullptr) {
        m_Return = widget->OnClick().Connect([this] { OnReturnButtonClick(); });
    }
    // The rows carry their achievement in their names ("Achievement 7"), as
    // templates hold only the platform's components.
    auto* content = FindChild(Object(), kRowsPath);
    // Without the content object there is nothing to scroll or number, but the header and return
    // button are already set up by then.
    if (content == nullptr) {
        return;
    }
    if (auto* scroller = Object().Find("Scroller")) {
        scroller->AddComponent<Platform::ScrollView>().SetContent(content, content->Parent());
    }
    for (auto* row : content->Children()) {
        const auto id = LocalAchievementElement::IdFromRowName(row->Name());
        // A row whose name gives no number is logged and gets no component, so Rows leaves it out
        // and its texts are not refreshed.
        if (id == 0) {
            Platform::Log::Warning("achievements: list row {} names no achievement", row->Name());
            continue;
        }
        row->AddComponent<LocalAchievementElement>().id = id;
    }
}

std::vector<LocalAchievementElement*> LocalAchievmentPanel::Rows() const
{
    std::vector<LocalAchievementElement*> rows;
    if (auto* content = Object().Find(kRowsPath)) {
        for (auto* row : content->Children()) {
            if (auto* element = row->GetComponent<LocalAchievementElement>()) {
                rows.push_back(element);
            }
        }
    }
    return rows;
}

void LocalAchievmentPanel::OnShow(const std::any&)
{
    // The list covers the screen it was opened from.
    Object().SetAsLastSibling();
    const SystemLanguage language = DisplayLanguage();
    SetChildText(Object(), "Header/Text", AchievementTexts::ListTitle(language));
    auto rows = Rows();
    // The list is only ever shortened here: with fewer rows than achievements, those present are
    // refreshed.
    if (rows.size() > static_cast<std::size_t>(AchievementRules::Count)) {
        rows.resize(AchievementRules::Count);
    }
    for (auto* row : rows) {
        row->Init();
    }
    UsePrintFont(Object(), language);
    // The close clip leaves the list out of view; each showing starts in it.
    if (auto* animation = HeaderAnimation(); animation != nullptr && animation->GetClip("AlbumOpen")) {
        animation->Play("AlbumOpen");
    }
}

Platform::Animation* LocalAchievmentPanel::HeaderAnimation() const
{
    // The result is null when OnInit found no header, so callers must check it.
    auto* parent = m_HeaderRect != nullptr ? m_HeaderRect->Object().Parent() : nullptr;
    return parent != nullptr ? parent->GetComponent<Platform::Animation>() : nullptr;
}

void LocalAchievmentPanel::OnReturnButtonClick() { StartRoutine(CloseRoutine()); }

Platform::Routine LocalAchievmentPanel::CloseRoutine()
{
    // A missing animation skips only the clip. The wait and Hide still run, so the list closes
    // after the same second either way.
    if (auto* animation = HeaderAnimation()) {
        animation->CrossFade("AlbumClose");
    }
    co_await Platform::WaitSeconds{CloseSeconds};
    Hide();
}

} // namespace Ossel
