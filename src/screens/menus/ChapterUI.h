#pragma once

// ChapterUI: one node of the bookmarks' flow chart, a story day. A locked
// node's button is not interactable and its first child (the cover) shows.
// The first tap on an enabled node previews the last line of its chapter;
// the second tap on the same node, with no other selection between, jumps
// to its chapter. Selecting anything else drops the preview.

#include "platform/core/Signal.h"
#include "platform/input/PointerHandlers.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

#include <string>

namespace Platform {
class Button;
class Text;
} // namespace Platform

namespace Ossel {

class ChapterUI : public Platform::Component,
                  public Platform::ISelectHandler,
                  public Platform::IDeselectHandler,
                  public Platform::IPointerEnterHandler,
                  public Platform::IPointerExitHandler {
public:
    // The chapter a node previews: the last day's node shows the day's
    // last chapter; any other id than the four nodes' shows chapter "1".
    static std::string PreviewChapter(const std::string& id);
    // The last line of the chapter in the story driver's chapter table
    // (empty, logged, when there is none).
    static std::string PreviewText(const std::string& chapterId);

    const std::string& ID() const { return m_ID; }
    void SetID(std::string id) { m_ID = std::move(id); }
    // Sets the node button's interactable state.
    void SetActive(bool active);
    bool Selected() const { return m_Selected; }
    bool Highlighted() const { return m_Highlighted; }
    Platform::Button* NodeButton() const { return m_Button; }

    void OnSelect() override {}
    void OnDeselect() override;
    void OnPointerEnter(const Platform::PointerEventData& data) override;
    void OnPointerExit(const Platform::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnTap();
    void HideCoverIfOpen();
    Platform::Routine HideCoverNextFrame();

    bool m_Selected = false;
    bool m_Highlighted = false;
    Platform::Text* m_Text = nullptr;
    std::string m_ID;
    Platform::Button* m_Button = nullptr;
    Platform::Connection m_Click;
};

} // namespace Ossel
