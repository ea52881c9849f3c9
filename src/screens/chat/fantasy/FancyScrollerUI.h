#pragma once

// FancyScrollerUI: the fantasy chat's message list ("FancyScrollerPanel").
// Shows the story driver's messages in a recycling scroll list, one
// FancyMessageUI per message, taking every arrival in at once (there is no
// unread button here) and keeping the story's real-time pauses. A reply the
// player picks (OnSelectChoice) is appended at once, answered to the story
// and saved, without a typing display. The list shrinks from below while a
// bottom panel is open (OnShowBottom), jumps to a search result
// (OnSelectResult), reloads on OnReloadUI, and during the end performance
// (OnShowEndPerformance) makes every bubble tremble and the device vibrate,
// faster the stronger the story's effect intensity.
//
// The parchment sprites come from three sprite bundles: three variants of
// the received and the sent bubble, drawn per message from a generator
// seeded with its index, and one for picked replies.

#include "platform/core/Vector2.h"
#include "platform/device/Haptics.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scroll/ScrollListDataSource.h"
#include "platform/scroll/ScrollListLayout.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/language/SystemLanguage.h"
#include "screens/chat/ListBottomShrink.h"
#include "story/state/Message.h"
#include "ui/BaseUI.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Platform {
class AudioClip;
class Font;
class RecyclingScroller;
} // namespace Platform

namespace Larkspur {
struct DecisionEventArgs;
}

namespace Ossel {

class FancyScrollerUI : public BaseUI, public IEventObserver, public Platform::ScrollListDataSource {
public:
    static constexpr Platform::Vector2 ExpandRect{0.0f, -80.0f};
    static constexpr float PictureCellHeight = 480.0f;
    static constexpr float TextSize = 50.0f;
    static constexpr float PerformanceBeat = 13.5f;
    static constexpr float IntensityResetDelay = 0.5f;
    static constexpr int BubbleVariants = 3;
    static constexpr const char* ReceivedBundle = "End_Chapter_Message_Recieved_3";
    static constexpr const char* SentBundle = "End_Chapter_Message_Sent";
    static constexpr const char* SelectionBundle = "End_Chapter_Selection";

    enum class BubbleKind { None, Received, Sent };

    // The height of the cell of a message (canvas `canvasWidth` wide).
    static float MessageHeight(const Larkspur::Message& message, float canvasWidth, SystemLanguage language);
    // The variant (0 to 2) of the parchment of the message at `index`.
    static int BubbleVariant(int index);

    // The vibration of the end performance (the desktop has none).
    static void SetVibrator(Platform::IVibrator* vibrator);

    void HandleEvent(const EventData& resp) override;

    int GetNumberOfCells(Platform::RecyclingScroller& scroller) override;
    float GetCellViewSize(Platform::RecyclingScroller& scroller, int dataIndex) override;
    Platform::CellView* GetCellView(Platform::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;

    // The parchment of the message at `index` of this kind; null (and the
    // cell showing that index is given it on arrival) while still loading.
    std::shared_ptr<Platform::Sprite> BubbleSprite(BubbleKind kind, int index);
    // The parchment of picked replies; null while loading.
    std::shared_ptr<Platform::Sprite> PickedReplySprite() const
    {
        return m_SlipBubble.Sprites.empty() ? nullptr : m_SlipBubble.Sprites.front();
    }

    // Page Up / Page Down / Home / End scroll the chat.
    bool OnKey(Platform::Key key) override;
    Platform::RecyclingScroller* Scroller() const { return m_Scrollder; }
    const std::vector<std::string>& BottomPanels() const { return m_Bottom.OpenPanels(); }
    bool IsInEndPerformance() const { return m_IsInEndPerformance; }

protected:
    void OnAwake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using SpriteArrival = std::function<void(const std::shared_ptr<Platform::Sprite>&)>;
    struct SpriteKind {
        std::vector<std::shared_ptr<Platform::Sprite>> Sprites;
        // The callbacks waiting for each variant (m_LoadBubble1 ... 6).
        std::array<std::vector<SpriteArrival>, BubbleVariants> Waiting;
    };

    void LoadBubbles(const char* bundle, SpriteKind& kind, int loads);
    void OnPick(const Larkspur::DecisionEventArgs& args, std::int32_t optionId);
    void OnShowBottom(bool show, const std::string& uiName);
    void OnReloadUI(bool jumpToEnd);
    void StartEndPerformance();
    void JumpToEnd(Platform::TweenType tween, float seconds);
    std::shared_ptr<Platform::Sprite> KindSprite(SpriteKind& kind, int variant, int index);
    Platform::Routine EndPerformance();
    Platform::Routine ResetIntensity();

    bool m_IsInEndPerformance = false;
    Platform::RecyclingScroller* m_Scrollder = nullptr;
    ListBottomShrink m_Bottom;
    SpriteKind m_ReceiveBubble;
    SpriteKind m_SentBubble;
    SpriteKind m_SlipBubble;
    std::shared_ptr<const Platform::AudioClip> messageRecieved;
    Platform::RoutineHandle m_Performance;
    // Text heights by text: every arrival reloads the whole list. Valid for
    // one language, font and canvas width.
    std::unordered_map<std::string, float> m_TextHeights;
    std::tuple<SystemLanguage, const Platform::Font*, float> m_HeightsFor{SystemLanguage::Unset, nullptr, 0.0f};
};

} // namespace Ossel
