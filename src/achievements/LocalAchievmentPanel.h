#pragma once

// LocalAchievmentPanel: the local achievement list ("LocalAchievements"):
// a header with the title in the display language and a return button over
// the fifteen rows, refreshed from the achievement manager each time it is
// shown. Returning plays "AlbumClose" on the header's parent and hides the
// list a second later.

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/RectTransform.h"
#include "ui/BaseUI.h"

#include <vector>

namespace Platform {
class Animation;
}

namespace Ossel {

class LocalAchievementElement;

class LocalAchievmentPanel : public BaseUI {
public:
    static constexpr float HeaderY = 1200.0f;
    static constexpr float CloseSeconds = 1.0f;

    void OnReturnButtonClick();
    bool OnBack() override
    {
        OnReturnButtonClick();
        return true;
    }

    // The rows under "Scroller/Viewport/Content", in child order.
    std::vector<LocalAchievementElement*> Rows() const;

protected:
    void OnInit() override;
    void OnShow(const std::any& param) override;

private:
    Platform::Routine CloseRoutine();
    // The animations of the header's parent, which move the whole list.
    Platform::Animation* HeaderAnimation() const;

    Platform::RectTransform* m_HeaderRect = nullptr;
    Platform::Connection m_Return;
};

} // namespace Ossel
