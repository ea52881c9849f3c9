/*
 * Builds the bookmark panel from its template and shows the preview line of the tapped day. On
 * awake it finds the child objects, gives the four day nodes their ChapterUI and adds the flow
 * chart and the scrolling. The nodes do not call this panel: they send a SelectProgressEvent, and
 * HandleEvent shows or hides the preview box from its text. Each show resets the side screen, sets
 * the texts in the current language and renews the flow chart.
 */
#include "screens/menus/BookmarkUI.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "screens/menus/ChapterUI.h"
#include "screens/menus/FlowChartUI.h"
#include "screens/menus/SideScreenClose.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/UIMaster.h"

namespace Ossel {

namespace {
constexpr const char* kContentPath = "FlowChart/Scroll View/Viewport/Content";
}

// The strings are literals, so the pointers in the returned struct stay valid for the whole run. A
// language without its own case gets the English texts.
BookmarkUI::Texts BookmarkUI::TextsFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return {"M A R Q U E – P A G E S", "Aperçu", {"Jour 1", "Jour 2", "Jour 3", "Jour 4"}};
    case SystemLanguage::German:
        return {"L E S E Z E I C H E N", "Vorspann", {"Tag 1", "Tag 2", "Tag 3", "Tag 4"}};
    case SystemLanguage::Japanese:
        return {"ブ ッ ク マ ー ク", "プレビュー", {"一日目", "二日目", "三日目", "四日目"}};
    case SystemLanguage::ChineseSimplified:
        return {"书  签", "预览", {"第一天", "第二天", "第三天", "第四天"}};
    case SystemLanguage::ChineseTraditional:
        return {"書  籤", "預覽", {"第一天", "第二天", "第三天", "第四天"}};
    default:
        return {"B O O K M A R K S", "Preview", {"Day 1", "Day 2", "Day 3", "Day 4"}};
    }
}

// Builds the path relative to the panel: day 2 gives "FlowChart/Scroll
// View/Viewport/Content/ChapterUI_2". SetTexts appends "/Text" to reach the node's label.
std::string BookmarkUI::NodePath(int day) { return std::string(kContentPath) + "/ChapterUI_" + std::to_string(day); }

BookmarkUI::~BookmarkUI() { EventHandler::Remove(this); }

void BookmarkUI::OnAwake()
{
    m_ExpandHeaderRect = {0.0f, 1200.0f};
    m_ExpandFlowChartRect = {0.0f, -200.0f};
    m_HeaderRect = FindChild(Object(), "Header");
    m_FlowChartRect = FindChild(Object(), "FlowChart");
    m_TextBackGroundRect = FindChild(Object(), "TextBackGround");
    m_Content = FindChild(Object(), kContentPath);
    m_Text = FindText(Object(), "TextBackGround/Text");
    m_headerText = FindText(Object(), "Header/Text");

    // A cell is as wide as the canvas and has a 16:9 shape: a width of 1080 gives a height of 1080
    // * 9 / 16 = 607.5.
    if (auto* grid = m_Content != nullptr ? m_Content->GetComponent<Platform::GridLayoutGroup>() : nullptr) {
        const float width = UIMaster::Instance()->CanvasResolution().first;
        grid->SetCellSize({width, width * 9.0f / 16.0f});
    }
    if (m_HeaderRect != nullptr) {
        m_HeaderRect->Transform().SetLocalPosition({m_ExpandHeaderRect.x, m_ExpandHeaderRect.y, 0.0f});
    }
    if (m_FlowChartRect != nullptr) {
        m_FlowChartRect->Transform().SetLocalPosition({m_ExpandFlowChartRect.x, m_ExpandFlowChartRect.y, 0.0f});
    }
    // The preview box starts hidden, as no day has been tapped yet.
    if (m_TextBackGroundRect != nullptr) {
        m_TextBackGroundRect->SetActive(false);
    }
    auto* returnButton = FindChild(Object(), "Header/Button");
    if (auto* button = returnButton != nullptr ? returnButton->GetComponent<Platform::Button>() : nullptr) {
        m_ReturnButton = button->OnClick().Connect([this] { StartRoutine(CloseSideScreen(*this)); });
    }

    // Days count from 1, as in the node names. A node missing from the template is passed over and
    // the other days still work.
    for (int day = 1; day <= 4; ++day) {
        if (auto* node = FindChild(Object(), NodePath(day))) {
            node->AddComponent<ChapterUI>();
        }
    }
    if (m_FlowChartRect != nullptr) {
        m_FlowChart = &m_FlowChartRect->AddComponent<FlowChartUI>();
    }
    if (auto* viewport = FindChild(Object(), "FlowChart/Scroll View/Viewport")) {
        auto& scroll = viewport->AddComponent<Platform::ScrollView>();
        scroll.SetContent(viewport->Find("Content"), viewport);
        scroll.Rest();
    }

    // Registered from awake until the destructor, not just while shown, so an empty selection sent
    // around a close still hides the preview box.
    EventHandler::Register(this, EventID::OnSelectProgress);
    SetTexts();
}

void BookmarkUI::OnShow(const std::any& /*param*/)
{
    ResetSideScreen(*this);
    Object().SetAsLastSibling();
    // Set again on each show, because the language may have changed since awake or the last show.
    SetTexts();
    if (m_FlowChart != nullptr) {
        m_FlowChart->Renew();
    }
}

void BookmarkUI::HandleEvent(const EventData& resp)
{
    // The cast gives null for any other event type, which is then ignored.
    const auto* selected = dynamic_cast<const SelectProgressEvent*>(&resp);
    if (selected == nullptr || m_TextBackGroundRect == nullptr) {
        return;
    }
    // An empty text means that nothing is selected. ChapterUI sends it when a node loses the
    // selection, and JumpToChapter sends it before closing the panel.
    if (selected->Text.empty()) {
        m_TextBackGroundRect->SetActive(false);
        return;
    }
    m_TextBackGroundRect->SetActive(true);
    if (m_Text != nullptr) {
        m_Text->SetText(selected->Text);
    }
}

void BookmarkUI::SetTexts()
{
    const SystemLanguage language = DisplayLanguage();
    const Texts texts = TextsFor(language);
    if (m_headerText != nullptr) {
        m_headerText->SetText(texts.Header);
    }
    SetChildText(Object(), "TextBackGround/Heading", texts.Heading);
    for (int day = 1; day <= 4; ++day) {
        // Days are numbered from 1 but the array starts at 0: day 4 reads Days[3].
        SetChildText(Object(), NodePath(day) + "/Text", texts.Days[static_cast<std::size_t>(day - 1)]);
    }
    // Every text of the panel changes with the language, so each takes the
    // language's print font.
    for (auto* text : Object().GetComponentsInChildren<Platform::Text>(true)) {
        GivePrintFont(*text, language);
    }
}

bool BookmarkUI::OnBack()
{
    StartRoutine(CloseSideScreen(*this));
    return true;
}

} // namespace Ossel
