#pragma once

// BlackScreenUI: the black screen ("BlackScreenPanel") that stands over the
// chat after the volumetric light has flared. When the story says so
// (OnDissolveOutBlackScreen, heard only while the panel is shown) the chat's
// messages are cleared, the game clock runs again and the black dissolves
// away through noise over two seconds; the panel then hides.

#include "effects/UIDissolve.h"
#include "runtime/events/IEventObserver.h"
#include "ui/BaseUI.h"

namespace Ossel {

class BlackScreenUI : public BaseUI, public IEventObserver {
public:
    // Seconds the black takes to dissolve.
    static constexpr float FadeSeconds = 2.0f;

    void HandleEvent(const EventData& resp) override;

    UIDissolve* Dissolve() const { return m_UIDissolve; }

protected:
    void OnAwake() override;
    // A black screen shown again starts whole, not where the last one ended.
    void OnShow(const std::any& param) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    UIDissolve* m_UIDissolve = nullptr;
};

} // namespace Ossel
