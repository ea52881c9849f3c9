/*
 * Runs one day node: the first tap sends a preview text, the second jumps. m_Selected carries the
 * state between the two taps, and losing the selection clears it. The preview travels as a
 * SelectProgressEvent that BookmarkUI displays, while the jump goes straight to JumpToChapter.
 */
#include "screens/menus/ChapterUI.h"

#include "platform/log/Log.h"
#include "platform/routine/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "runtime/events/BusEvents.h"
#include "runtime/state/StateMaster.h"
#include "screens/menus/ChapterJump.h"

#include <exception>

namespace Ossel {

std::string ChapterUI::PreviewChapter(const std::string& id)
{
    if (id == "822" || id == "1323") {
        return id;
    }
    // Only the preview is redirected: a node with id "1801" shows the last line of "1813", but its
    // second tap still jumps to "1801".
    if (id == "1801") {
        return "1813";
    }
    return "1";
}

std::string ChapterUI::PreviewText(const std::string& chapterId)
{
    auto* driver = StateMaster::Existing();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& chapters = driver != nullptr ? driver->Tables().Chapters : nullptr;
    if (chapters == nullptr) {
        return {};
    }
    // A failed lookup costs only the preview: the exception is logged and the empty text leaves
    // the box hidden.
    try {
        const auto lines = chapters->Flattened(chapterId);
        if (lines->empty()) {
            return {};
        }
        return lines->back().Text;
    } catch (const std::exception& e) {
        Platform::Log::Warning("bookmarks: no preview of chapter {}: {}", chapterId, e.what());
        return {};
    }
}

void ChapterUI::Awake()
{
    m_Selected = false;
    m_Highlighted = false;
    m_Text = Object().GetComponentInChildren<Platform::Text>(true);
    m_Button = Object().GetComponentInChildren<Platform::Button>(true);
    if (m_Button == nullptr) {
        Platform::Log::Warning("bookmarks: node {} has no button", Object().Name());
        return;
    }
    m_Click = m_Button->OnClick().Connect([this] { OnTap(); });
}

void ChapterUI::OnEnable()
{
    HideCoverIfOpen();
    // The flow chart renews the nodes right after they are enabled.
    StartRoutine(HideCoverNextFrame());
}

Platform::Routine ChapterUI::HideCoverNextFrame()
{
    co_await Platform::NextFrame{};
    HideCoverIfOpen();
}

// Only hides the cover, which must be the node's first child; a locked node is left untouched.
void ChapterUI::HideCoverIfOpen()
{
    if (m_Button != nullptr && m_Button->Interactable() && Object().ChildCount() > 0) {
        Object().Child(0)->SetActive(false);
    }
}

void ChapterUI::SetActive(bool active)
{
    if (m_Button != nullptr) {
        m_Button->SetInteractable(active);
    }
}

void ChapterUI::OnTap()
{
    if (!m_Selected) {
        m_Selected = true;
        SelectProgressEvent(PreviewText(PreviewChapter(m_ID))).Send();
        return;
    }
    // Cleared before the jump, so the next tap on this node previews again.
    m_Selected = false;
    JumpToChapter(m_ID);
}

void ChapterUI::OnDeselect()
{
    m_Selected = false;
    SelectProgressEvent("").Send();
}

void ChapterUI::OnPointerEnter(const Platform::PointerEventData& /*data*/) { m_Highlighted = true; }

void ChapterUI::OnPointerExit(const Platform::PointerEventData& /*data*/) { m_Highlighted = false; }

} // namespace Ossel
