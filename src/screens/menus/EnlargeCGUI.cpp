/*
 * Shows one picture full screen and turns taps, the wheel and drags into zooming, panning and
 * closing. OnAwake finds and fits the picture, and OnShow sets the open flag that the tap, wheel
 * and back handlers test. A first tap starts a short wait; a second one within it steps the zoom,
 * while an undisturbed wait runs on into Close. Every animated zoom passes through ZoomTo into
 * LinearZoom, which writes m_Scale only at its end, so NextScale and Bound work from the last
 * finished zoom rather than from the scale on screen.
 */
#include "screens/menus/EnlargeCGUI.h"

#include "platform/input/RectTransformUtility.h"
#include "platform/routine/Waits.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Text.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/sound/SoundMaster.h"
#include "ui/DisplayConfig.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/UIMaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Ossel {

namespace {
constexpr const char* kHintPath = "Hint";

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }
} // namespace

const char* EnlargeCGUI::HintFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "Appuyez deux fois pour zoomer";
    case SystemLanguage::German:
        return "Doppelt antippen zum Zoomen";
    case SystemLanguage::Japanese:
        return "ダブルタップで拡大";
    case SystemLanguage::ChineseSimplified:
        return "双击屏幕放大";
    case SystemLanguage::ChineseTraditional:
        return "雙擊螢幕放大";
    default:
        return "Double Tap to Zoom";
    }
}

float EnlargeCGUI::NextScale(float scale)
{
    // Exact float comparison works because the zoom targets are only 1, 2 and 4: taps step through
    // them, and the wheel doubles or halves within the same limits. A value such as 3 would match
    // nothing and leave the double tap without effect.
    if (scale == 1.0f) {
        return 2.0f;
    }
    if (scale == 2.0f) {
        return 4.0f;
    }
    if (scale == 4.0f) {
        return 1.0f;
    }
    return scale;
}

void EnlargeCGUI::OnAwake()
{
    if (auto* sounds = SoundMaster::Existing()) {
        buttonSound = sounds->EffectClip("Effects/ButtonClick");
        closeSound = sounds->EffectClip("Effects/ButtonClickBack");
    }
    m_Offset = {0.0f, 0.0f};
    m_Scale = 1.0f;
    auto* image = FindChild(Object(), "RawImage");
    // Without this child m_ImageRect stays null. LocalPoint then refuses drags, and LinearZoom
    // merely records the scale.
    if (image == nullptr) {
        return;
    }
    m_ImageRect = &image->Transform();
    m_RawImage = image->GetComponent<Platform::RawImage>();
    // The picture fits the screen as it is turned: its long side across the
    // screen's width when upright, along the screen's height when turned.
    auto [width, height] = UIMaster::Instance()->CanvasResolution();
    if (Turned()) {
        std::swap(width, height);
    }
    // The ratio is height over width along the picture's own axes. With 0.5625, for example, a
    // 1600 by 1000 canvas gives 900 <= 1000 and a size of 1600 by 900; a 1600 by 800 canvas is
    // limited by its height, and the width becomes about 1422.
    const float r = DisplayConfig::AspectRatio;
    if (width * r <= height) {
        m_ImageRect->SetSizeDelta({width, width * r});
    } else {
        m_ImageRect->SetSizeDelta({height / r, height});
    }
    m_ImageRect->SetLocalScale({m_Scale, m_Scale, m_Scale});
    GivePrintFontWhereMissing(Object(), DisplayLanguage());
}

void EnlargeCGUI::OnShow(const std::any& param)
{
    // The pointer form of any_cast gives null for anything but a std::string, even a const char*,
    // and the method then returns before it sets open.
    const auto* id = std::any_cast<std::string>(&param);
    if (id == nullptr) {
        return;
    }
    open = true;
    Play(buttonSound);
    // Suppose picture A is still loading when the viewer opens again for B: A's callback carries 1
    // while m_Request is 2, so A is dropped instead of replacing B.
    const int request = ++m_Request;
    if (auto* pictures = CGMaster::Instance()) {
        // The callback may run after the viewer is gone, so it goes through this reference and
        // tests it instead of capturing the bare pointer.
        Platform::Ref<EnlargeCGUI> self(this);
        pictures->GetCG(*id, [self, request](const CGData& data) {
            auto* viewer = self.Get();
            if (viewer == nullptr || request != viewer->m_Request) {
                return;
            }
            viewer->m_Texture = CGMaster::PictureOf(data);
            if (viewer->m_RawImage != nullptr) {
                viewer->m_RawImage->SetTexture(viewer->m_Texture);
            }
        });
    }
    const SystemLanguage language = DisplayLanguage();
    if (auto* hint = FindText(Object(), kHintPath)) {
        hint->SetText(HintFor(language));
        GivePrintFont(*hint, language);
    }
}

void EnlargeCGUI::OnHide()
{
    // The next opening has to start centred at x1. Clearing m_IsWaiting also keeps its first tap
    // from counting as the second tap of the previous opening.
    m_Offset = {0.0f, 0.0f};
    m_Scale = 1.0f;
    m_IsWaiting = false;
    if (m_ImageRect != nullptr) {
        m_ImageRect->SetLocalScale({1.0f, 1.0f, 1.0f});
        m_ImageRect->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

void EnlargeCGUI::OnPointerClick(const Platform::PointerEventData& data)
{
    // A click that ends a drag is ignored; otherwise letting go after a pan would count as a tap
    // and could close the viewer.
    if (!open || data.dragging) {
        return;
    }
    if (m_IsWaiting) {
        // The pending wait must be stopped, or it would run out and close the viewer after the
        // double tap.
        StopRoutine(m_DoubleClickListener);
        m_IsWaiting = false;
        ChangeScale();
        return;
    }
    m_IsWaiting = true;
    m_DoubleClickListener = StartRoutine(DoubleClickListener());
}

void EnlargeCGUI::OnScroll(const Platform::PointerEventData& data)
{
    if (!open || data.scrollDelta == 0.0f) {
        return;
    }
    // The wheel turned up (towards the top of a list) zooms in.
    const float target = std::clamp(data.scrollDelta < 0.0f ? m_Scale * 2.0f : m_Scale * 0.5f, MinScale, MaxScale);
    // At x4 another step in asks for 8, is clamped back to 4 and so neither sounds nor starts a
    // zoom. The same holds for zooming out at x1.
    if (target != m_Scale) {
        Play(buttonSound);
        ZoomTo(target);
    }
}

bool EnlargeCGUI::OnBack()
{
    if (open) {
        // Stopping a pending tap wait first keeps it from starting a second Close beside this one.
        // The method returns true even when the viewer is not open.
        StopRoutine(m_DoubleClickListener);
        m_IsWaiting = false;
        m_DoubleClickListener = StartRoutine(Close());
    }
    return true;
}

Platform::Routine EnlargeCGUI::DoubleClickListener()
{
    co_await Platform::WaitSeconds{DoubleTapSeconds};
    m_IsWaiting = false;
    co_await Close();
}

Platform::Routine EnlargeCGUI::Close()
{
    if (m_Scale != 1.0f) {
        ZoomTo(1.0f);
        // The zoom runs as a routine of its own, so this waits out its duration before the screen
        // slides away.
        co_await Platform::WaitSeconds{ZoomSeconds};
    }
    Play(closeSound);
    // Cleared before the fade so that taps and wheel turns during the slide are ignored.
    open = false;
    UIMaster::Instance()->FadeOutUI(UINameConfig::EnlargeCGUI, UIAnimation::SlideRight, 0.25f);
}

void EnlargeCGUI::ChangeScale()
{
    Play(buttonSound);
    const float target = NextScale(m_Scale);
    if (target != m_Scale) {
        ZoomTo(target);
    }
}

void EnlargeCGUI::ZoomTo(float target)
{
    // A zoom still running would fight the new one for the picture's scale.
    StopRoutine(m_Zoom);
    m_Zoom = StartRoutine(LinearZoom(target, ZoomSeconds));
}

Platform::Routine EnlargeCGUI::LinearZoom(float target, float duration)
{
    if (m_ImageRect == nullptr) {
        m_Scale = target;
        co_return;
    }
    // From the picture's present scale: the same as m_Scale unless a zoom
    // was cut short.
    const float startScale = m_ImageRect->LocalScale().x;
    const Platform::Vector3 startPosition = m_ImageRect->LocalPosition();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Going from x1 to x2 in 0.25 s, an elapsed 0.125 s gives t = 0.5 and scale 1.5. The
        // position runs to zero over the same t, so a zoom in either direction also recentres a
        // panned picture.
        const float t = elapsed / duration;
        const float scale = Lerp(startScale, target, t);
        m_ImageRect->SetLocalScale({scale, scale, scale});
        m_ImageRect->SetLocalPosition(
            {Lerp(startPosition.x, 0.0f, t), Lerp(startPosition.y, 0.0f, t), Lerp(startPosition.z, 0.0f, t)});
        elapsed += static_cast<float>(GetWorld().Time().deltaTime);
        co_await Platform::NextFrame{};
    }
    // The loop ends without drawing t = 1, so the exact end values are set here; NextScale relies
    // on m_Scale being exact.
    m_Scale = target;
    m_ImageRect->SetLocalScale({target, target, target});
    m_ImageRect->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

bool EnlargeCGUI::LocalPoint(const Platform::PointerEventData& data, Platform::Vector2& point) const
{
    return m_ImageRect != nullptr && Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                         *m_ImageRect, data.position, data.pressEventCamera, point);
}

Platform::Vector2 EnlargeCGUI::Rotated(Platform::Vector2 point) const
{
    // The pointer's point is in the picture's own axes, while its position is in the parent's.
    // Turning the point by the picture's angle brings them together: at 90 degrees (1, 0) becomes
    // (0, 1).
    const float radians = m_ImageRect->LocalEulerAngles().z * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {point.x * c - point.y * s, point.x * s + point.y * c};
}

void EnlargeCGUI::OnBeginDrag(const Platform::PointerEventData& data)
{
    Platform::Vector2 point;
    if (!LocalPoint(data, point)) {
        return;
    }
    // Taking off the scaled grab point means that a first OnDrag at the same spot gives back the
    // present position, so the picture does not jump when grabbed.
    m_Offset = m_ImageRect->AnchoredPosition() - Rotated(point) * DragFactor;
}

void EnlargeCGUI::OnDrag(const Platform::PointerEventData& data)
{
    Platform::Vector2 point;
    if (!LocalPoint(data, point)) {
        return;
    }
    m_ImageRect->SetAnchoredPosition(m_Offset + Rotated(point) * DragFactor);
    Bound();
}

void EnlargeCGUI::OnEndDrag(const Platform::PointerEventData& /*data*/) { m_Offset = {0.0f, 0.0f}; }

bool EnlargeCGUI::Turned() const
{
    // Folding by 180 treats opposite turns alike: 270 becomes 90 and counts as turned, while 0 and
    // 180 do not.
    const float degrees = std::fmod(std::abs(m_ImageRect->LocalEulerAngles().z), 180.0f);
    return std::abs(degrees - 90.0f) < 45.0f;
}

void EnlargeCGUI::Bound()
{
    // A zoomed picture pans as far as it reaches past the screen's edges,
    // and no further; along a side that the screen still holds whole, it
    // stays centred.
    const auto rect = m_ImageRect->LocalRect();
    const auto screen = Transform().LocalRect();
    float across = std::abs(rect.width);
    float along = std::abs(rect.height);
    if (Turned()) {
        std::swap(across, along);
    }
    // A picture 1600 across at x2 on a screen 1600 wide may move (3200 - 1600) / 2 = 800 either
    // way. At x1 the limit is 0, which pins it to the centre.
    const float horizontal = std::max(0.0f, (m_Scale * across - std::abs(screen.width)) * 0.5f);
    const float vertical = std::max(0.0f, (m_Scale * along - std::abs(screen.height)) * 0.5f);
    auto position = m_ImageRect->LocalPosition();
    position.x = std::clamp(position.x, -horizontal, horizontal);
    position.y = std::clamp(position.y, -vertical, vertical);
    m_ImageRect->SetLocalPosition(position);
}

void EnlargeCGUI::Play(const std::shared_ptr<const Platform::AudioClip>& clip) const
{
    // Clips stay null when no SoundMaster existed in OnAwake, so both are tested and the viewer
    // works silently.
    if (auto* sounds = SoundMaster::Existing(); sounds != nullptr && clip != nullptr) {
        sounds->PlayEffect(clip);
    }
}

} // namespace Ossel
