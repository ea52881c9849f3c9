#pragma once

// SearchUI: the message search ("SearchPanel"), opened from the settings
// sheet. Slides up from below the screen, searches the whole history up to
// the game time now on every change of its input (and on its search button),
// lists the matching messages as bubbles with each match coloured, opened at
// the newest. A tapped result (OnSelectResult, answered for the panel's whole
// life, hidden or not) slides the panel away; the chat's list jumps to it.

#include "platform/core/Signal.h"
#include "platform/core/Vector2.h"
#include "platform/routine/Routine.h"
#include "platform/scroll/ScrollListDataSource.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/language/SystemLanguage.h"
#include "screens/chat/cells/DetailedMessage.h"
#include "ui/BaseUI.h"

#include <any>
#include <string>
#include <vector>

namespace Platform {
class Button;
class InputField;
class RecyclingScroller;
class RectTransform;
class Text;
} // namespace Platform

namespace Ossel {

class SearchUI : public BaseUI, public IEventObserver, public Platform::ScrollListDataSource {
public:
    static constexpr Platform::Vector2 m_ExpandRect{0.0f, -118.0501f};

    void HandleEvent(const EventData& resp) override;

    int GetNumberOfCells(Platform::RecyclingScroller& scroller) override;
    float GetCellViewSize(Platform::RecyclingScroller& scroller, int dataIndex) override;
    Platform::CellView* GetCellView(Platform::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;

    // Runs the search for the input's text.
    void Search();
    // The return button: slides away and hides, the settings sheet shown again.
    void Close();
    bool OnBack() override
    {
        Close();
        return true;
    }

    const std::vector<DetailedMessage>& Results() const { return m_Data; }
    Platform::InputField* Input() const { return m_Input; }
    Platform::RecyclingScroller* Scroller() const { return m_TextScroller; }

    // The placeholder of the input in a language.
    static const char* PlaceholderText(SystemLanguage language);
    // Whether the search leaves the results as they are for this input.
    static bool IsIgnoredInput(const std::string& input);

protected:
    void OnAwake() override;
    void OnShow(const std::any& param) override;
    void OnPanelDestroy() override;

private:
    Platform::Vector2 HiddenPosition() const;
    Platform::Routine SlideOut();

    Platform::RectTransform* m_Rect = nullptr;
    std::vector<DetailedMessage> m_Data;
    Platform::InputField* m_Input = nullptr;
    Platform::Button* m_SearchButton = nullptr;
    Platform::Button* m_ReturnButton = nullptr;
    Platform::RecyclingScroller* m_TextScroller = nullptr;
    Platform::Text* m_searchText = nullptr;
    Platform::Connection m_InputChanged;
    Platform::Connection m_SearchTap;
    Platform::Connection m_ReturnTap;
};

} // namespace Ossel
