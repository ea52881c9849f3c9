/*
 * Fills and animates one reusable bubble of the fantasy chat. SetData first clears what the
 * previous message left, then lays out the new one; a picture is requested by its id and arrives
 * through ShowCG, which starts a routine that holds its size. The id in m_CGID ties these
 * together: it rejects late pictures, keeps a late parchment off a picture and tells a tap what to
 * open. The vibrate event starts two separate routines, a shake and a rune flash, each guarded by
 * its own flag so that it does not overlap itself.
 */
#include "screens/chat/cells/FancyMessageUI.h"

#include "platform/routine/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Text.h"
#include "runtime/events/EventHandler.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/PictureViewer.h"
#include "ui/DisplayConfig.h"
#include "ui/PanelChild.h"
#include "ui/ReducedMotion.h"
#include "ui/UIMaster.h"

#include <cmath>

namespace Ossel {

namespace {
// Without a UIMaster the strength is 0, which ends Shake at its first check.
int Intensity()
{
    auto* panels = UIMaster::Instance();
    return panels != nullptr ? panels->ScreenEffectIntensity : 0;
}
} // namespace

// A fresh generator for each call makes the result depend on the seed alone, not on how many
// bubbles were filled before.
float FancyMessageUI::Tilt(int seed)
{
    Platform::Random random(static_cast<std::uint64_t>(seed));
    return random.Range(-MaxTilt, MaxTilt);
}

int FancyMessageUI::Indent(int seed)
{
    Platform::Random random(static_cast<std::uint64_t>(seed));
    return random.Range(MinIndent, MaxIndent);
}

// One generator shared by all bubbles, kept apart from the seeded ones so that shaking cannot
// change a message's tilt or indent.
Platform::Random& FancyMessageUI::ShakeRandom()
{
    static Platform::Random shake;
    return shake;
}

void FancyMessageUI::Awake()
{
    auto& cell = Object();
    m_ContentText = FindPart<Platform::Text>(cell, "Bubble/Text");
    m_ContentImage = FindPart<Platform::RawImage>(cell, "Bubble/RawImage");
    m_BubbleImage = FindPart<Platform::Image>(cell, "Bubble");
    m_BubbleLayoutGroup = FindPart<Platform::VerticalLayoutGroup>(cell, "Bubble");
    m_ImageLayout = FindPart<Platform::LayoutElement>(cell, "Bubble/RawImage");
    m_MessageLayoutGroup = cell.GetComponent<Platform::HorizontalLayoutGroup>();
    m_Rune = cell.Find("Bubble/Rune");
    if (m_ContentImage != nullptr) {
        // The picture's own material is what ShowCG later puts on the bubble behind it.
        m_MaskMaterial = m_ContentImage->GetMaterial();
    }
    if (auto* bubble = cell.Find("Bubble")) {
        // Read here, before a fill turns the bubble. SetData adds to this value rather than to the
        // current angle, so tilts do not pile up: a template lean of 2 with a tilt of -3 gives -1
        // on every refill.
        m_TemplateTilt = bubble->Transform().LocalEulerAngles().z;
    }
}

void FancyMessageUI::OnEnable()
{
    m_IsVibrating = false;
    m_IsTransferred = false;
    EventHandler::Register(this, EventID::OnVibrateMessage);
}

void FancyMessageUI::OnDisable()
{
    m_IsVibrating = false;
    m_IsTransferred = false;
    EventHandler::Remove(this);
}

// A null font is ignored and the text keeps the one it has, so callers can pass a font that may
// not be loaded.
void FancyMessageUI::SetFont(std::shared_ptr<Platform::Font> font)
{
    if (m_ContentText != nullptr && font != nullptr) {
        m_ContentText->SetFont(std::move(font));
    }
}

void FancyMessageUI::SetData(const Larkspur::Message& message, std::shared_ptr<Platform::Sprite> bubble, int seed,
                             float canvasWidth)
{
    SetCellIdentifier(Identifier);
    // The part of the row a bubble may not use. It is split between the left and right padding
    // below, so the widest bubble is the same for every indent.
    const float margin = std::floor(canvasWidth - DisplayConfig::MaxBubbleWidthRange * canvasWidth);
    const bool hasPicture = message.CGId.has_value() && !message.CGId->empty();

    // Ends the size routine of an earlier picture at its next check; the zero sizes below then
    // stay, and the hidden picture asks for no room.
    isCGnow = false;
    if (m_ImageLayout != nullptr) {
        m_ImageLayout->SetPreferredWidth(0.0f);
        m_ImageLayout->SetPreferredHeight(0.0f);
    }
    if (m_ContentImage != nullptr) {
        m_ContentImage->SetTexture(nullptr);
        m_ContentImage->SetEnabled(false);
    }
    if (m_ContentText != nullptr) {
        m_ContentText->SetLineSpacing(1.0f);
        m_ContentText->SetText(message.Text);
        m_ContentText->SetEnabled(!message.Text.empty());
        m_ContentText->SetColor(message.Type == Larkspur::MessageType::Notification ? PickedInk : Ink);
    }
    // Set on each fill, which also takes back the rune font if a flash was under way.
    SetFont(ChatHandwritingFont());
    if (m_BubbleImage != nullptr) {
        m_BubbleImage->SetMaterial(nullptr);
        m_BubbleImage->SetSprite(hasPicture ? nullptr : std::move(bubble));
        // A picture sits on a plain parchment tone, so words under it stay readable.
        m_BubbleImage->SetColor(hasPicture ? PictureBacking : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    if (auto* bubbleObject = m_BubbleImage != nullptr ? &m_BubbleImage->Object() : nullptr) {
        auto angles = bubbleObject->Transform().LocalEulerAngles();
        angles.z = m_TemplateTilt + Tilt(seed);
        bubbleObject->Transform().SetLocalEulerAngles(angles);
    }
    const float indent = static_cast<float>(Indent(seed));

    Platform::Padding inner = m_BubbleLayoutGroup != nullptr ? m_BubbleLayoutGroup->GetPadding() : Platform::Padding{};
    inner.top = 42.0f;
    inner.bottom = 42.0f;
    inner.left = 50.0f;
    inner.right = 50.0f;
    // Starts from the row's present padding because only left and right are replaced; top and
    // bottom stay as they are.
    Platform::Padding row = m_MessageLayoutGroup != nullptr ? m_MessageLayoutGroup->GetPadding() : Platform::Padding{};
    Platform::TextAnchor alignment = Platform::TextAnchor::LowerLeft;

    if (message.Type == Larkspur::MessageType::Received) {
        m_CGID.clear();
        // A view that showed a marked reply before must not keep its mark.
        if (m_Rune != nullptr) {
            m_Rune->SetActive(false);
        }
        if (hasPicture) {
            // Must be set before GetCG, because the callback compares it with the id it asked for.
            // The callback holds a Ref, whose Get may give null, rather than a bare pointer to the
            // view.
            m_CGID = *message.CGId;
            inner = {0.0f, 0.0f, 0.0f, 0.0f};
            if (auto* pictures = CGMaster::Existing()) {
                Platform::Ref<FancyMessageUI> self(this);
                const std::string wanted = m_CGID;
                pictures->GetCG(wanted, [self, wanted](const CGData& data) {
                    // The view may show another message by now.
                    if (auto* view = self.Get(); view != nullptr && view->m_CGID == wanted) {
                        view->ShowCG(data);
                    }
                });
            }
        }
        // With a margin of 300 and an indent of 100, a received row gets 100 on the left and 200
        // on the right; the player's row below mirrors this with 200 and 100.
        row.left = indent;
        row.right = margin - indent;
    } else {
        m_CGID.clear();
        if (m_Rune != nullptr) {
            // An automatically sent reply shows no mark even when its message has the rune flag.
            // Setting the state both ways also clears a mark left by an earlier message.
            m_Rune->SetActive(message.Rune && message.Type != Larkspur::MessageType::AutoSent);
            // The template may have been built before the rune face arrived.
            if (auto* mark = m_Rune->GetComponent<Platform::Text>(); mark != nullptr && mark->GetFont() == nullptr) {
                if (auto rune = ChatRuneFont()) {
                    mark->SetFont(std::move(rune));
                }
            }
        }
        alignment = Platform::TextAnchor::LowerRight;
        row.right = indent;
        row.left = margin - indent;
    }
    if (m_MessageLayoutGroup != nullptr) {
        m_MessageLayoutGroup->SetChildAlignment(alignment);
        m_MessageLayoutGroup->SetPadding(row);
    }
    if (m_BubbleLayoutGroup != nullptr) {
        m_BubbleLayoutGroup->SetPadding(inner);
    }
}

// Does nothing while the view has a picture id, as the parchment would replace the plain backing.
void FancyMessageUI::SetBubbleSprite(std::shared_ptr<Platform::Sprite> bubble)
{
    if (m_BubbleImage != nullptr && m_CGID.empty()) {
        m_BubbleImage->SetSprite(std::move(bubble));
    }
}

void FancyMessageUI::ShowCG(const CGData& data)
{
    if (m_ContentImage != nullptr) {
        m_ContentImage->SetTexture(CGMaster::PictureOf(data));
        m_ContentImage->SetEnabled(true);
    }
    if (m_BubbleImage != nullptr) {
        m_BubbleImage->SetMaterial(m_MaskMaterial);
    }
    isCGnow = true;
    if (IsActiveAndEnabled()) {
        StartRoutine(KeepPictureSize());
    }
}

Platform::Routine FancyMessageUI::KeepPictureSize()
{
    // The layout of a reused view may have sized the picture for the text it
    // showed before; the size is set again every frame while it shows one.
    while (isCGnow && IsActiveAndEnabled()) {
        if (m_ImageLayout != nullptr) {
            m_ImageLayout->SetPreferredHeight(PictureHeight);
            m_ImageLayout->SetPreferredWidth(PictureWidth);
        }
        co_await Platform::NextFrame{};
    }
}

// A bubble without a picture id ignores the tap. The viewer opens from the callback, so only once
// the picture has been handed over.
void FancyMessageUI::OnPointerClick(const Platform::PointerEventData& /*data*/)
{
    auto* pictures = CGMaster::Existing();
    if (m_CGID.empty() || pictures == nullptr) {
        return;
    }
    pictures->GetCG(m_CGID, [](const CGData& data) { OpenPictureViewer(data.CGID); });
}

void FancyMessageUI::HandleEvent(const EventData& resp)
{
    if (resp.eid != EventID::OnVibrateMessage || !IsActiveAndEnabled()) {
        return;
    }
    // The resting place is taken only when no shake is running; a second event in mid-shake would
    // otherwise record a displaced position, and the bubble would settle there.
    if (!m_IsVibrating) {
        m_OriginAnchoredPos = Transform().AnchoredPosition();
        m_IsVibrating = true;
        StartRoutine(Shake());
    }
    if (!m_IsTransferred) {
        // Raised before the routine starts, since under reduced motion the routine has no wait and
        // lowers the flag straight away. The flash is shorter than the shake, so another event can
        // flash the words again while the bubble still trembles.
        m_IsTransferred = true;
        StartRoutine(FlashRunes());
    }
}

// Moves the bubble to random points around its resting place until ShakeSeconds have passed, then
// puts it back. Time is counted from the requested waits, not from the clock.
Platform::Routine FancyMessageUI::Shake()
{
    float elapsed = 0.0f;
    // Reduced motion: the beat still counts (the vibration), the bubble stays put.
    if (ReducedMotion::On()) {
        co_await Platform::WaitSeconds{ShakeSeconds};
        elapsed = ShakeSeconds;
    }
    while (elapsed < ShakeSeconds) {
        // Read again at each step, so a change of strength takes effect during the shake. The
        // check below also keeps the division by strength from meeting zero.
        const int intensity = Intensity();
        if (intensity <= 0) {
            // The story took the strength away (the performance ended): the
            // bubble settles at once rather than staying displaced.
            break;
        }
        auto& random = ShakeRandom();
        Platform::Vector2 point;
        // Draws from a square and repeats until the point lies in the unit circle, so no direction
        // is favoured and the offset is never longer than the strength. The point (0.9, 0.9) gives
        // 1.62 and is drawn again.
        do {
            point = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        } while (point.x * point.x + point.y * point.y > 1.0f);
        const float strength = static_cast<float>(intensity);
        const Platform::Vector2 offset{point.x * strength, point.y * strength};
        Transform().SetAnchoredPosition(m_OriginAnchoredPos + offset);
        // A stronger shake is also faster: strength 5 moves up to 5 units every 0.1 seconds,
        // strength 10 up to 10 units every 0.05.
        const float wait = 0.5f / strength;
        co_await Platform::WaitSeconds{wait};
        elapsed += wait;
    }
    Transform().SetAnchoredPosition(m_OriginAnchoredPos);
    m_IsVibrating = false;
}

Platform::Routine FancyMessageUI::FlashRunes()
{
    if (!ReducedMotion::On()) {
        // If the rune font is not there, SetFont leaves the handwriting in place and only the wait
        // remains.
        SetFont(ChatRuneFont());
        co_await Platform::WaitSeconds{RuneFlashSeconds};
    }
    SetFont(ChatHandwritingFont());
    m_IsTransferred = false;
}

} // namespace Ossel
