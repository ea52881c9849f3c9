#pragma once

// AlbumUI: the album ("AlbumPanel"): a two-column grid of the twelve story
// pictures as 16:9 thumbnails (CGUI), locked ones under a lock. It asks the
// picture collection for pictures 1 to 12 each time it is shown and when the
// message lists reload (a picture may have been unlocked meanwhile). Three
// taps on the title open a teaser card; the return button plays the closing
// clip and hides the album a second later.

#include "platform/core/Signal.h"
#include "platform/core/Vector2.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"

#include <vector>

namespace Platform {
class ScrollView;
class Text;
} // namespace Platform

namespace Ossel {

class CGUI;

class AlbumUI : public BaseUI, public IEventObserver {
public:
    static constexpr int PictureCount = 12;

    static const char* TitleFor(SystemLanguage language);
    static const char* TeaserFor(SystemLanguage language);

    ~AlbumUI() override;

    const std::vector<CGUI*>& Thumbnails() const { return m_CGs; }
    int TitleTaps() const { return count; }

    void HandleEvent(const EventData& resp) override;
    // Leaves as the header's back button does.
    bool OnBack() override;

protected:
    void OnAwake() override;
    void OnShow(const std::any& param) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTexts();
    void RequestPictures();

    Platform::Vector2 m_ExpandHeaderRect;
    Platform::Vector2 m_ExpandScrollerRect;
    Platform::GameObject* m_HeaderRect = nullptr;
    Platform::GameObject* m_ScrollerRect = nullptr;
    Platform::GameObject* m_Content = nullptr;
    std::vector<CGUI*> m_CGs;
    Platform::Text* m_headerText = nullptr;
    Platform::GameObject* teaserPanel = nullptr;
    Platform::ScrollView* m_Scroll = nullptr;
    int count = 0;
    Platform::Connection m_ReturnButton;
    Platform::Connection m_TeaserButton;
    Platform::Connection m_TeaserClose;
};

} // namespace Ossel
