#pragma once

// EnlargeCGUI: the full-screen picture viewer ("EnlargeCGUI"), opened with a
// picture id (a text) from the album or a picture bubble of the chat, sliding
// in from the right. The 16:9 picture stands upright across the width of
// the window, as a desktop shows a landscape picture (a template that turns
// it a quarter lays it along a phone's height instead; the fit and the pan
// bounds follow the turn). A double tap steps the zoom x1 -> x2 -> x4 ->
// x1; on the desktop the mouse wheel zooms in and out within x1..x4. A drag
// pans the zoomed picture within bounds; a single tap zooms back out if
// needed and closes the viewer.

#include "platform/core/Vector2.h"
#include "platform/input/PointerHandlers.h"
#include "platform/routine/Routine.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"

#include <memory>

namespace Platform {
class AudioClip;
class RawImage;
class RectTransform;
class Texture;
} // namespace Platform

namespace Ossel {

class EnlargeCGUI : public BaseUI,
                    public Platform::IPointerClickHandler,
                    public Platform::IBeginDragHandler,
                    public Platform::IDragHandler,
                    public Platform::IEndDragHandler,
                    public Platform::IScrollHandler {
public:
    static constexpr float ZoomSeconds = 0.25f;
    // How long a first tap waits for a second one.
    static constexpr float DoubleTapSeconds = 0.25f;
    static constexpr float MinScale = 1.0f;
    static constexpr float MaxScale = 4.0f;
    // A drag moves the picture faster than the pointer.
    static constexpr float DragFactor = 1.5f;

    static const char* HintFor(SystemLanguage language);
    // The zoom a double tap leads to from `scale` (1 -> 2 -> 4 -> 1; other
    // values stay).
    static float NextScale(float scale);

    float Scale() const { return m_Scale; }
    bool IsOpen() const { return open; }
    bool IsWaiting() const { return m_IsWaiting; }
    const std::shared_ptr<Platform::Texture>& PictureTexture() const { return m_Texture; }

    void OnPointerClick(const Platform::PointerEventData& data) override;
    void OnBeginDrag(const Platform::PointerEventData& data) override;
    void OnDrag(const Platform::PointerEventData& data) override;
    void OnEndDrag(const Platform::PointerEventData& data) override;
    void OnScroll(const Platform::PointerEventData& data) override;
    // Closes the viewer as a single tap does.
    bool OnBack() override;

protected:
    void OnAwake() override;
    void OnShow(const std::any& param) override;
    void OnHide() override;

private:
    void ChangeScale();
    void ZoomTo(float target);
    // Keeps the zoomed picture over the screen.
    void Bound();
    // The template turns the picture a quarter.
    bool Turned() const;
    bool LocalPoint(const Platform::PointerEventData& data, Platform::Vector2& point) const;
    Platform::Vector2 Rotated(Platform::Vector2 point) const;
    void Play(const std::shared_ptr<const Platform::AudioClip>& clip) const;

    Platform::Routine DoubleClickListener();
    Platform::Routine Close();
    Platform::Routine LinearZoom(float target, float duration);

    Platform::Vector2 m_Offset;
    float m_Scale = 1.0f;
    Platform::RectTransform* m_ImageRect = nullptr;
    Platform::RawImage* m_RawImage = nullptr;
    bool m_IsWaiting = false;
    Platform::RoutineHandle m_DoubleClickListener;
    Platform::RoutineHandle m_Zoom;
    std::shared_ptr<const Platform::AudioClip> buttonSound;
    std::shared_ptr<const Platform::AudioClip> closeSound;
    std::shared_ptr<Platform::Texture> m_Texture;
    bool open = false;
    // Pictures still to arrive for an earlier opening are not shown.
    int m_Request = 0;
};

} // namespace Ossel
