/*
 * Fills a reusable chat row from one message and handles taps on its picture. Awake finds the
 * widgets in the template and must run before SetData, which sets text, time, paddings, order and
 * colours and then requests a picture by its id. The picture arrives later through ShowCG, and a
 * tap fetches it again and passes it to EnlargeCG. m_CGID ties these steps together: SetData
 * writes it, the callback compares it and the tap reads it. Widgets are checked for null before
 * use, so a template without one of them still gets the rest filled.
 */
#include "screens/chat/cells/MessageUI.h"

#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Text.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/PictureViewer.h"
#include "screens/chat/cells/ChatLineCount.h"
#include "screens/chat/cells/LSText.h"
#include "ui/DisplayConfig.h"
#include "ui/PanelChild.h"

#include <cmath>
#include <memory>
#include <span>

namespace Ossel {

namespace {
// Views are shared by both sides, so the side's colours are set on every
// fill rather than taken from the template the view was made from.
struct SideLook {
    Platform::Color Bubble;
    Platform::Color Ink;
    Platform::TextAnchor TimeAlignment;
};
// Maps channels of 0 to 255 onto 0 to 1 with full opacity, so 0x80 (128) becomes about 0.502.
constexpr Platform::Color Rgb(int r, int g, int b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}
// The colours of the two cell templates.
constexpr SideLook kReceivedLook{Rgb(0xFF, 0xFF, 0xFF), Rgb(0x1C, 0x1E, 0x21), Platform::TextAnchor::LowerLeft};
constexpr SideLook kSentLook{Rgb(0x2F, 0x80, 0xED), Rgb(0xFF, 0xFF, 0xFF), Platform::TextAnchor::LowerRight};

} // namespace

float BubblePadding(SystemLanguage language) { return WrapsAtWords(language) ? 12.0f : 32.0f; }

float ExtraLineHeight(SystemLanguage language) { return WrapsAtWords(language) ? 0.0f : 15.25f; }

// Offset 11 skips the ten date characters and the "T", so a time part of "09:03:27" gives "09:03".
// A string shorter than 11 characters would make substr throw.
std::string ShortTime(Larkspur::DateTime time)
{
    // "YYYY-MM-DDTHH:MM:SS": the hour and minute.
    return time.ToIsoString().substr(11, 5);
}

void MessageUI::Awake()
{
    auto& root = Object();
    if (auto* plain = FindPart<Platform::Text>(root, "Bubble/Text")) {
        // Replace destroys the plain text it is given, so only the widget it returns may be kept.
        m_ContentText = &LSText::Replace(*plain);
    }
    m_ContentImage = FindPart<Platform::RawImage>(root, "Bubble/RawImage");
    m_BubbleImage = FindPart<Platform::Image>(root, "Bubble");
    m_Time = FindPart<Platform::Text>(root, "TimePadding/Time");
    m_MessageLayoutGroup = root.GetComponent<Platform::HorizontalLayoutGroup>();
    m_BubbleLayoutGroup = FindPart<Platform::VerticalLayoutGroup>(root, "Bubble");
    m_ImageLayout = FindPart<Platform::LayoutElement>(root, "Bubble/RawImage");
}

void MessageUI::SetData(const Larkspur::Message& message, float canvasWidth, SystemLanguage language)
{
    SetCellIdentifier(Identifier);
    const float p = BubblePadding(language);
    // The margin on the side away from the speaker, which limits the bubble's width. With a range
    // of 0.75, a canvas 1000 wide would give floor(1000 - 750) - 181 = 69. Nothing clamps the
    // result, so a narrow canvas can make it negative.
    const float farMargin = std::floor(canvasWidth - DisplayConfig::MaxBubbleWidthRange * canvasWidth) - 181.0f;
    const bool words = WrapsAtWords(language);
    auto font = ChatPrintFont();

    // A reused view may still hold the size and texture of an earlier picture. Both are cleared
    // first, so the picture takes up no preferred size until ShowCG sets it.
    if (m_ImageLayout != nullptr) {
        m_ImageLayout->SetPreferredWidth(0.0f);
        m_ImageLayout->SetPreferredHeight(0.0f);
    }
    if (m_ContentImage != nullptr) {
        m_ContentImage->SetTexture(nullptr);
        m_ContentImage->SetEnabled(false);
    }
    if (m_ContentText != nullptr) {
        if (font != nullptr) {
            m_ContentText->SetFont(font);
        }
        m_ContentText->SetLineSpacing(words ? 1.0f : 1.25f);
        m_ContentText->SetText(message.Text);
        // Set in both directions, because a view that last showed a message without text has to
        // get its text widget back.
        m_ContentText->SetEnabled(!message.Text.empty());
    }
    if (m_Time != nullptr) {
        if (font != nullptr) {
            m_Time->SetFont(font);
        }
        m_Time->SetText(ShortTime(message.Time));
    }
    // Both paddings are edited as copies and written back at the end. What the switch does not
    // assign, such as the row's top and bottom, keeps the group's current value.
    Platform::Padding bubble = m_BubbleLayoutGroup != nullptr ? m_BubbleLayoutGroup->GetPadding() : Platform::Padding{};
    bubble.top = p;
    bubble.bottom = p;
    Platform::Padding row = m_MessageLayoutGroup != nullptr ? m_MessageLayoutGroup->GetPadding() : Platform::Padding{};
    auto* bubbleObject = m_BubbleLayoutGroup != nullptr ? &m_BubbleLayoutGroup->Object() : nullptr;

    // An id that is present but empty counts as no picture. Only the received case looks at this
    // flag.
    const bool hasPicture = message.CGId.has_value() && !message.CGId->empty();
    switch (message.Type) {
    case Larkspur::MessageType::Received:
        if (hasPicture) {
            // Stored before the request, so that the callback's comparison holds even if it runs
            // during the GetCG call.
            m_CGID = *message.CGId;
            if (m_ContentImage != nullptr) {
                m_ContentImage->SetEnabled(true);
            }
            if (auto* pictures = CGMaster::Existing()) {
                // The callback holds a Ref rather than a bare pointer, so a view that is gone
                // shows up as null. The id is copied because m_CGID changes with the next fill.
                Platform::Ref<MessageUI> self(this);
                const std::string wanted = m_CGID;
                pictures->GetCG(wanted, [self, wanted](const CGData& data) {
                    // The view may have been reused for another message meanwhile.
                    if (auto* view = self.Get(); view != nullptr && view->m_CGID == wanted) {
                        view->ShowCG(data);
                    }
                });
            }
            // A picture is shown without the bubble background. The text branch below and the sent
            // case switch the background on again for a reused view.
            if (m_BubbleImage != nullptr) {
                m_BubbleImage->SetEnabled(false);
            }
            // The whole side padding goes on the left, so a picture 605 wide takes up 630.
            bubble.left = PictureBubbleSides;
            bubble.right = 0.0f;
        } else {
            m_CGID.clear();
            if (m_BubbleImage != nullptr) {
                m_BubbleImage->SetEnabled(true);
            }
            bubble.left = 50.0f;
            bubble.right = 40.0f;
        }
        if (m_MessageLayoutGroup != nullptr) {
            m_MessageLayoutGroup->SetChildAlignment(Platform::TextAnchor::LowerLeft);
        }
        row.right = farMargin;
        row.left = 61.0f;
        if (bubbleObject != nullptr) {
            // Sibling order decides the order within the row: the bubble comes before the time
            // here and after it for sent messages.
            bubbleObject->SetAsFirstSibling();
        }
        break;
    case Larkspur::MessageType::Sent:
    case Larkspur::MessageType::AutoSent:
        // Messages of the player never show a picture, even if they carry an id. Clearing the id
        // makes a tap do nothing and also makes a late callback for the view's previous picture
        // fail its comparison.
        m_CGID.clear();
        if (m_MessageLayoutGroup != nullptr) {
            m_MessageLayoutGroup->SetChildAlignment(Platform::TextAnchor::LowerRight);
        }
        row.right = 61.0f;
        row.left = farMargin;
        bubble.left = 30.0f;
        bubble.right = 60.0f;
        if (bubbleObject != nullptr) {
            bubbleObject->SetAsLastSibling();
        }
        if (m_BubbleImage != nullptr) {
            m_BubbleImage->SetEnabled(true);
        }
        break;
    case Larkspur::MessageType::Notification:
        m_CGID.clear();
        break;
    }
    // AutoSent shares the look of Sent; a notification falls through to the received colours.
    const SideLook& look =
        message.Type == Larkspur::MessageType::Sent || message.Type == Larkspur::MessageType::AutoSent ? kSentLook
                                                                                                       : kReceivedLook;
    if (m_BubbleImage != nullptr) {
        m_BubbleImage->SetColor(look.Bubble);
    }
    if (m_ContentText != nullptr) {
        m_ContentText->SetColor(look.Ink);
    }
    if (m_Time != nullptr) {
        m_Time->SetAlignment(look.TimeAlignment);
    }
    if (m_BubbleLayoutGroup != nullptr) {
        m_BubbleLayoutGroup->SetPadding(bubble);
    }
    if (m_MessageLayoutGroup != nullptr) {
        m_MessageLayoutGroup->SetPadding(row);
    }
}

void MessageUI::ShowCG(const CGData& data)
{
    if (m_ContentImage != nullptr) {
        m_ContentImage->SetTexture(CGMaster::PictureOf(data));
        m_ContentImage->SetEnabled(true);
    }
    if (m_ImageLayout != nullptr) {
        m_ImageLayout->SetPreferredHeight(PictureHeight);
        m_ImageLayout->SetPreferredWidth(PictureWidth);
    }
}

void MessageUI::EnlargeCG(const CGData& data) { OpenPictureViewer(data.CGID); }

void MessageUI::OnPointerClick(const Platform::PointerEventData& /*data*/)
{
    auto* pictures = CGMaster::Existing();
    if (m_CGID.empty() || pictures == nullptr) {
        return;
    }
    Platform::Ref<MessageUI> self(this);
    // The id is not compared again here: the data names the picture that was tapped, so the right
    // one opens even if the view has been refilled in the meantime.
    pictures->GetCG(m_CGID, [self](const CGData& data) {
        if (auto* view = self.Get()) {
            view->EnlargeCG(data);
        }
    });
}

} // namespace Ossel
