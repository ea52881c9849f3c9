#pragma once

// FancyMessageUI: one bubble of the fantasy chat: handwriting on a parchment
// sprite, tilted a few degrees and indented by an amount drawn from a
// generator seeded with the message's index, so a message keeps its look
// however often its view is rebuilt. Received bubbles lean on the left,
// the player's on the right; a picked reply may carry a rune mark. During
// the end performance (OnVibrateMessage) the bubble trembles for a second
// and its words flicker into runes. Tapping a picture opens the viewer.
//
// Children: "Bubble" (image and vertical layout), "Bubble/Text",
// "Bubble/RawImage" (picture), "Bubble/Rune" (mark); the row's horizontal
// layout is on the cell itself.

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/core/Vector2.h"
#include "platform/input/PointerHandlers.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scroll/CellView.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/events/IEventObserver.h"
#include "story/state/Message.h"

#include <memory>
#include <string>

namespace Platform {
class Font;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class LayoutElement;
class RawImage;
class Text;
class VerticalLayoutGroup;
} // namespace Platform

namespace Ossel {

class FancyMessageUI : public Platform::CellView, public IEventObserver, public Platform::IPointerClickHandler {
public:
    static constexpr const char* Identifier = "Message";
    static constexpr float PictureWidth = 605.0f;
    static constexpr float PictureHeight = 340.0f;
    static constexpr float MaxTilt = 5.0f;
    static constexpr int MinIndent = 68;
    static constexpr int MaxIndent = 163;
    static constexpr float ShakeSeconds = 1.0f;
    static constexpr float RuneFlashSeconds = 0.2f;
    // The faded ink of a picked reply.
    static constexpr Platform::Color PickedInk{0.3867925f, 0.3335156f, 0.3192863f, 1.0f};
    // The ink of every other bubble.
    static constexpr Platform::Color Ink{0.2313726f, 0.1647059f, 0.1019608f, 1.0f};
    // Behind a picture, which has no parchment sprite.
    static constexpr Platform::Color PictureBacking{0.91f, 0.85f, 0.71f, 1.0f};

    // The degrees a bubble leans and the row indent of the message with
    // this seed (its index).
    static float Tilt(int seed);
    static int Indent(int seed);

    // Fills the view for a canvas `canvasWidth` wide; `bubble` is the
    // parchment (ignored for pictures; null leaves the bubble bare).
    void SetData(const Larkspur::Message& message, std::shared_ptr<Platform::Sprite> bubble, int seed,
                 float canvasWidth);
    // Shows a loaded picture (the picture collection's callback).
    void ShowCG(const CGData& data);
    // The sprite arrived after the view was filled.
    void SetBubbleSprite(std::shared_ptr<Platform::Sprite> bubble);

    void HandleEvent(const EventData& resp) override;
    void OnPointerClick(const Platform::PointerEventData& data) override;

    const std::string& CGID() const { return m_CGID; }
    bool IsVibrating() const { return m_IsVibrating; }
    bool IsTransferred() const { return m_IsTransferred; }
    bool IsCGNow() const { return isCGnow; }

    // The shake's random points come from here (a test may seed it).
    static Platform::Random& ShakeRandom();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine Shake();
    Platform::Routine FlashRunes();
    Platform::Routine KeepPictureSize();
    void SetFont(std::shared_ptr<Platform::Font> font);

    std::string m_CGID;
    bool m_IsVibrating = false;
    bool m_IsTransferred = false;
    Platform::Text* m_ContentText = nullptr;
    Platform::RawImage* m_ContentImage = nullptr;
    Platform::Image* m_BubbleImage = nullptr;
    Platform::HorizontalLayoutGroup* m_MessageLayoutGroup = nullptr;
    Platform::VerticalLayoutGroup* m_BubbleLayoutGroup = nullptr;
    Platform::LayoutElement* m_ImageLayout = nullptr;
    std::shared_ptr<Platform::Material> m_MaskMaterial;
    Platform::Vector2 m_OriginAnchoredPos;
    Platform::GameObject* m_Rune = nullptr;
    bool isCGnow = false;
    // The bubble's lean as its template sets it; the tilt adds to it. Views
    // are shared by both bubble templates, so they lean alike.
    float m_TemplateTilt = 0.0f;
};

} // namespace Ossel
