#pragma once

// PushMessageUI: one in-app banner of a system notice, dropping in at the top
// of the screen like a phone's push notification: the notice's text ("Text")
// and the word "now" in the display language ("Time"). It grows by a line
// height for each line past the first, stays three seconds, plays its
// "HideNotification" clip and removes itself.

#include "platform/core/Vector2.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "runtime/language/SystemLanguage.h"

#include <functional>
#include <string>

namespace Platform {
class Animation;
class Text;
} // namespace Platform

namespace Ossel {

class PushMessageUI : public Platform::Component {
public:
    static constexpr float ShowSeconds = 3.0f;
    static constexpr float HideSeconds = 0.25f;
    static constexpr float LineHeight = 61.0f;

    // The time label's word; null for a language without one (the label
    // keeps its template text).
    static const char* NowText(SystemLanguage language);

    // Fills the banner; the time is not shown.
    void SetData(const std::string& text, const std::string& time);
    // Plays the hide clip.
    void Hide();

    // Runs when the banner is destroyed.
    std::function<void()> OnDestroyEvent;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Routine Timer();

    Platform::Vector2 m_ShrinkRect{0.0f, 0.0f};
    Platform::Vector2 m_ExpandRect{0.0f, 0.0f};
    Platform::Text* m_Text = nullptr;
    Platform::Text* m_Time = nullptr;
    Platform::Animation* m_Animation = nullptr;
    float m_TemplateHeight = 0.0f;
};

} // namespace Ossel
