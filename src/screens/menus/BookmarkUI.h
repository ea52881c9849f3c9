#pragma once

// BookmarkUI: the bookmarks ("BookmarkPanel"), opened from the input bar: a
// flow chart of the four story days; an enabled day previews the last line
// of its chapter on a first tap and jumps there on a second. The enabled
// days are recomputed on every show. The return button plays the closing
// clip and hides the panel a second later.

#include "platform/core/Signal.h"
#include "platform/core/Vector2.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"

#include <array>
#include <string>

namespace Platform {
class Text;
} // namespace Platform

namespace Ossel {

class FlowChartUI;

class BookmarkUI : public BaseUI, public IEventObserver {
public:
    struct Texts {
        const char* Header;
        const char* Heading;
        std::array<const char*, 4> Days;
    };
    static Texts TextsFor(SystemLanguage language);
    // The child path of a day's node (1 to 4).
    static std::string NodePath(int day);

    ~BookmarkUI() override;

    FlowChartUI* FlowChart() const { return m_FlowChart; }

    void HandleEvent(const EventData& resp) override;
    // Leaves as the header's back button does.
    bool OnBack() override;

protected:
    void OnAwake() override;
    void OnShow(const std::any& param) override;

private:
    void SetTexts();

    Platform::Vector2 m_ExpandHeaderRect;
    Platform::Vector2 m_ExpandFlowChartRect;
    Platform::GameObject* m_HeaderRect = nullptr;
    Platform::GameObject* m_FlowChartRect = nullptr;
    Platform::GameObject* m_TextBackGroundRect = nullptr;
    Platform::GameObject* m_Content = nullptr;
    Platform::Text* m_Text = nullptr;
    Platform::Connection m_ReturnButton;
    FlowChartUI* m_FlowChart = nullptr;
    Platform::Text* m_headerText = nullptr;
};

} // namespace Ossel
