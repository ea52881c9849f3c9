/*
 * Builds the album from its template once, then asks for its pictures again on each show and each
 * reload event. OnAwake sizes a two-column grid, turns its cells into thumbnails and wires the
 * return, title and teaser buttons. RequestPictures asks CGMaster for pictures by number, and each
 * answer finds its thumbnail by that number, so the order of the cells in the template matters.
 * The return button and OnBack leave through the same closing routine.
 */
#include "screens/menus/AlbumUI.h"

#include "platform/core/Ref.h"
#include "platform/log/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/events/EventHandler.h"
#include "screens/menus/CGUI.h"
#include "screens/menus/SideScreenClose.h"
#include "ui/DisplayConfig.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/UIMaster.h"

#include <exception>
#include <string>

namespace Ossel {

namespace {
constexpr const char* kTeaserLabel = "TeaserPanel/TeaserCloseButton/Button/Text";

Platform::Button* ButtonOf(Platform::GameObject* object)
{
    return object != nullptr ? object->GetComponent<Platform::Button>() : nullptr;
}
} // namespace

// The letters are spaced by hand in the strings. Languages without a case of their own, French and
// German among them, get the English word.
const char* AlbumUI::TitleFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::Japanese:
        return "ア ル バ ム";
    case SystemLanguage::ChineseSimplified:
        return "相  册";
    case SystemLanguage::ChineseTraditional:
        return "相  簿";
    default:
        return "A L B U M";
    }
}

const char* AlbumUI::TeaserFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "Brannoc et Sillo reviendront…";
    case SystemLanguage::German:
        return "Brannoc und Sillo kommen wieder…";
    case SystemLanguage::Japanese:
        return "ブラノックとシロはまた帰ってくる…";
    case SystemLanguage::ChineseSimplified:
        return "布兰诺克和希洛还会回来的⋯⋯";
    case SystemLanguage::ChineseTraditional:
        return "布蘭諾克和希洛還會回來的⋯⋯";
    default:
        return "Brannoc and Sillo will be back...";
    }
}

// Repeats the removal in OnDisable, so the bus is left no pointer to a destroyed panel even if
// OnDisable did not run.
AlbumUI::~AlbumUI() { EventHandler::Remove(this); }

void AlbumUI::OnAwake()
{
    m_ExpandHeaderRect = {0.0f, 1200.0f};
    m_ExpandScrollerRect = {0.0f, -150.75f};
    m_HeaderRect = FindChild(Object(), "Header");
    m_ScrollerRect = FindChild(Object(), "Scroller");
    if (m_HeaderRect != nullptr) {
        m_HeaderRect->Transform().SetLocalPosition({m_ExpandHeaderRect.x, m_ExpandHeaderRect.y, 0.0f});
    }
    if (m_ScrollerRect != nullptr) {
        m_ScrollerRect->Transform().SetLocalPosition({m_ExpandScrollerRect.x, m_ExpandScrollerRect.y, 0.0f});
    }
    if (auto* button = ButtonOf(FindChild(Object(), "Header/Button"))) {
        m_ReturnButton = button->OnClick().Connect([this] { StartRoutine(CloseSideScreen(*this)); });
    }

    m_Content = FindChild(Object(), "Scroller/Viewport/Content");
    if (auto* grid = m_Content != nullptr ? m_Content->GetComponent<Platform::GridLayoutGroup>() : nullptr) {
        const float canvasWidth = UIMaster::Instance()->CanvasResolution().first;
        const auto& padding = grid->GetPadding();
        // Half of what remains after both side paddings and the one gap between two columns. For
        // example, a canvas of 1080 with paddings of 20 and a gap of 40 gives cells 500 wide; the
        // height follows from the aspect ratio.
        const float width = (canvasWidth - padding.left - padding.right - grid->Spacing().x) * 0.5f;
        grid->SetCellSize({width, width * DisplayConfig::AspectRatio});
        m_Content->Transform().SetLocalPosition({0.0f, 1034.5f, 0.0f});
    }
    if (auto* viewport = FindChild(Object(), "Scroller/Viewport")) {
        m_Scroll = &viewport->AddComponent<Platform::ScrollView>();
        m_Scroll->SetContent(viewport->Find("Content"), viewport);
        m_Scroll->Rest();
    }

    if (m_Content != nullptr) {
        // The template's cells are plain objects: each becomes a thumbnail.
        for (auto* cell : m_Content->Children()) {
            // The place in m_CGs follows the child order: the first cell gets index 0 and so takes
            // picture 1.
            m_CGs.push_back(&cell->AddComponent<CGUI>());
        }
    }

    teaserPanel = FindChild(Object(), "TeaserPanel");
    if (auto* title = FindChild(Object(), "Header/Text")) {
        // The title is a button of the album only; the header is shared.
        auto* button = ButtonOf(title);
        if (button == nullptr) {
            button = &title->AddComponent<Platform::Button>();
        }
        m_TeaserButton = button->OnClick().Connect([this] {
            ++count;
            // The first two taps only count; the third since the album was last shown opens the
            // teaser, and so does each one after it until OnShow resets the count.
            if (count > 2 && teaserPanel != nullptr) {
                teaserPanel->SetActive(true);
            }
        });
    }
    if (auto* button = ButtonOf(FindChild(Object(), "TeaserPanel/TeaserCloseButton/Button"))) {
        m_TeaserClose = button->OnClick().Connect([this] {
            if (teaserPanel != nullptr) {
                teaserPanel->SetActive(false);
            }
        });
    }
    // Looked up before SetTexts, which leaves the title unset while this is null.
    m_headerText = FindText(Object(), "Header/Text");
    SetTexts();
}

void AlbumUI::OnEnable() { EventHandler::Register(this, EventID::OnReloadUI); }

void AlbumUI::OnDisable() { EventHandler::Remove(this); }

void AlbumUI::OnShow(const std::any& /*param*/)
{
    ResetSideScreen(*this);
    Object().SetAsLastSibling();
    SetTexts();
    RequestPictures();
    count = 0;
}

void AlbumUI::HandleEvent(const EventData& resp)
{
    if (resp.eid == EventID::OnReloadUI) {
        // Asks for the whole set again, so a picture that has become available can appear while
        // the album is open.
        RequestPictures();
    }
}

void AlbumUI::SetTexts()
{
    const SystemLanguage language = DisplayLanguage();
    if (m_headerText != nullptr) {
        m_headerText->SetText(TitleFor(language));
    }
    SetChildText(Object(), kTeaserLabel, TeaserFor(language));
    // These two labels change with the language, so they are given its font on each call, ahead of
    // the pass over texts that have none.
    for (const char* path : {"Header/Text", kTeaserLabel}) {
        if (auto* text = FindText(Object(), path)) {
            GivePrintFont(*text, language);
        }
    }
    GivePrintFontWhereMissing(Object(), language);
}

void AlbumUI::RequestPictures()
{
    auto* pictures = CGMaster::Instance();
    Platform::Ref<AlbumUI> self(this);
    for (int id = 1; id <= PictureCount; ++id) {
        // The answer may come after the panel is gone, so the callback holds a Ref and then drops
        // the picture.
        pictures->GetCG(id, [self](const CGData& data) {
            auto* album = self.Get();
            if (album == nullptr) {
                return;
            }
            // The thumbnail's place is the picture's number.
            int index = 0;
            // The place is read from the picture itself: a CGID of 7 goes to index 6. Text that is
            // no number makes stoi throw, and the -1 sends it to the same warning as a number
            // beyond the grid.
            try {
                index = std::stoi(data.CGID) - 1;
            } catch (const std::exception&) {
                index = -1;
            }
            if (index < 0 || index >= static_cast<int>(album->m_CGs.size())) {
                Platform::Log::Warning("album: picture {} has no place in the grid", data.CGID);
                return;
            }
            album->m_CGs[static_cast<std::size_t>(index)]->SetData(data);
        });
    }
}

bool AlbumUI::OnBack()
{
    StartRoutine(CloseSideScreen(*this));
    return true;
}

} // namespace Ossel
