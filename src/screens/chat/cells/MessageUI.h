#pragma once

// MessageUI: the view of one chat message in the classic list: a bubble
// ("Bubble", with "Bubble/Text" and the picture "Bubble/RawImage") and its
// time ("TimePadding/Time"), in a row laid out left for received messages
// and right for the player's. Views are reused for other messages, so
// SetData sets every layout property for every message type. Tapping a
// picture bubble opens the picture viewer.

#include "platform/input/PointerHandlers.h"
#include "platform/scroll/CellView.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/language/SystemLanguage.h"
#include "story/state/Message.h"

#include <memory>
#include <string>

namespace Platform {
class Image;
class LayoutElement;
class RawImage;
class Texture;
class HorizontalLayoutGroup;
class VerticalLayoutGroup;
class Text;
} // namespace Platform

namespace Ossel {

class LSText;

class MessageUI : public Platform::CellView, public Platform::IPointerClickHandler {
public:
    static constexpr const char* Identifier = "Message";
    static constexpr float PictureWidth = 605.0f;
    static constexpr float PictureHeight = 340.0f;
    // The left and right padding of a picture bubble together.
    static constexpr float PictureBubbleSides = 25.0f;

    // Fills the view from one message for a canvas `canvasWidth` wide.
    void SetData(const Larkspur::Message& message, float canvasWidth, SystemLanguage language);
    // Shows a loaded picture in the bubble (the picture collection's callback).
    void ShowCG(const CGData& data);
    // Opens the picture viewer on the picture (the collection's callback).
    void EnlargeCG(const CGData& data);

    void OnPointerClick(const Platform::PointerEventData& data) override;

    const std::string& CGID() const { return m_CGID; }

protected:
    void Awake() override;

private:
    std::string m_CGID;
    LSText* m_ContentText = nullptr;
    Platform::RawImage* m_ContentImage = nullptr;
    Platform::Image* m_BubbleImage = nullptr;
    Platform::Text* m_Time = nullptr;
    Platform::HorizontalLayoutGroup* m_MessageLayoutGroup = nullptr;
    Platform::VerticalLayoutGroup* m_BubbleLayoutGroup = nullptr;
    Platform::LayoutElement* m_ImageLayout = nullptr;
};

// The vertical padding of a bubble and the extra height of each further
// line: 12 and 0 for English, French and German, 32 and 15.25 otherwise.
float BubblePadding(SystemLanguage language);
float ExtraLineHeight(SystemLanguage language);

// The short time-of-day label of a message time ("09:03").
std::string ShortTime(Larkspur::DateTime time);

} // namespace Ossel
