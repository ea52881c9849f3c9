#pragma once

// FancyBackgroundUI: the background of the fantasy chat ("FancyBackgroundPanel"):
// a parchment image that drifts with the phone's tilt and a magic circle of
// four rings. The story's end performance fades the circle in over what is
// left of the current music and sets its rings turning, neighbours against
// each other; the end performance's "hide" takes it away at once.

#include "platform/routine/Routine.h"
#include "runtime/events/IEventObserver.h"
#include "ui/BaseUI.h"

#include <functional>

namespace Platform {
class AlphaGroup;
class Image;
class RectTransform;
} // namespace Platform

namespace Ossel {

class FancyBackgroundUI : public BaseUI, public IEventObserver {
public:
    // Degrees per second of each ring.
    float m_AngularSpeed = 18.0f;
    // The circle's opacity once faded in.
    float m_MagicCircleAlpha = 1.0f;

    void HandleEvent(const EventData& resp) override;
    void OnShowEndPerformance(bool show);

    // The seconds the fade-in takes: what is left of the current music
    // (default: the sound manager's; 0 without one).
    void SetMusicLeft(std::function<float()> musicLeft) { m_MusicLeft = std::move(musicLeft); }

    bool IsRotating() const { return m_IsRotate; }
    Platform::AlphaGroup* MagicCircle() const { return m_MagicCircle; }
    Platform::Image* Background() const { return m_Background; }

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine Rotate();
    Platform::Routine FadeIn();
    float MusicLeft() const;

    bool m_IsRotate = false;
    Platform::AlphaGroup* m_MagicCircle = nullptr;
    Platform::Image* m_Background = nullptr;
    Platform::RectTransform* m_MagicCircle_Core = nullptr;
    Platform::RectTransform* m_MagicCircle_Inner = nullptr;
    Platform::RectTransform* m_MagicCircle_Center = nullptr;
    Platform::RectTransform* m_MagicCircle_Outer = nullptr;
    std::function<float()> m_MusicLeft;
};

} // namespace Ossel
