#pragma once

// ScrollerUI: the classic chat's message list ("ScrollerPanel"). Shows the
// story driver's messages in a recycling scroll list, one MessageUI per
// message, and keeps it in step with the story: while the newest message is
// in view, arriving messages are appended and the list glides to the bottom;
// while the player has scrolled back they wait, counted on the floating
// unread button ("UnreadMessage"), and a tap on it brings them in. The list
// shrinks from below while a bottom panel is open (OnShowBottom), jumps to a
// search result (OnSelectResult) and reloads on OnReloadUI.
//
// While messages wait, the cell at the driver's read count is the unread
// line and the cells after it show the message before their index.

#include "platform/core/Signal.h"
#include "platform/core/Vector2.h"
#include "platform/routine/Routine.h"
#include "platform/scroll/ScrollListDataSource.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/language/SystemLanguage.h"
#include "screens/chat/ListBottomShrink.h"
#include "story/state/Message.h"
#include "ui/BaseUI.h"

#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Platform {
class AudioClip;
class Font;
class GameObject;
class RecyclingScroller;
class Text;
} // namespace Platform

namespace Ossel {

class ScrollerUI : public BaseUI, public IEventObserver, public Platform::ScrollListDataSource {
public:
    static constexpr Platform::Vector2 ExpandRect{0.0f, -50.75f};
    static constexpr float UnreadLineHeight = 80.0f;

    void HandleEvent(const EventData& resp) override;

    int GetNumberOfCells(Platform::RecyclingScroller& scroller) override;
    float GetCellViewSize(Platform::RecyclingScroller& scroller, int dataIndex) override;
    Platform::CellView* GetCellView(Platform::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;

    // The height of the cell of one message (for a canvas `canvasWidth` wide).
    static float MessageHeight(const Larkspur::Message& message, float canvasWidth);

    // Glides to the newest message.
    void JumpToEnd();
    // The tap on the unread button.
    void OnUnreadButton();

    // Page Up / Page Down / Home / End scroll the chat.
    bool OnKey(Platform::Key key) override;
    Platform::RecyclingScroller* Scroller() const { return m_Scrollder; }
    Platform::GameObject* UnreadButton() const { return m_UnreadMessageButton; }
    const std::vector<std::string>& BottomPanels() const { return m_Bottom.OpenPanels(); }

protected:
    void OnAwake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnShowBottom(bool show, const std::string& uiName, bool jumpToEnd);
    void OnReloadUI(bool jumpToEnd);
    void FirstReturnStep(bool scrolledToRead);

    ListBottomShrink m_Bottom;
    Platform::RecyclingScroller* m_Scrollder = nullptr;
    Platform::GameObject* m_UnreadMessageButton = nullptr;
    Platform::Text* m_UnreadMessageCountText = nullptr;
    std::shared_ptr<const Platform::AudioClip> messageRecieved;
    // Heights of text cells by text: every arrival reloads the whole list, and
    // measuring each text again would grow with the history. Valid for one
    // language, font and canvas width.
    std::unordered_map<std::string, float> m_TextHeights;
    std::tuple<SystemLanguage, const Platform::Font*, float> m_TextHeightsFor{SystemLanguage::Unset, nullptr, 0.0f};
    Platform::Connection m_UnreadTap;
    Platform::Connection m_FirstReturn;
};

} // namespace Ossel
