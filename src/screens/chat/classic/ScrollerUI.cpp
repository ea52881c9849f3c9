/*
 * Feeds the message history to a recycling scroll list and decides when new messages enter it. The
 * list asks for the size and view of a cell by index, and both answers sort the index into unread
 * line, notice or message bubble in the same order. Update takes waiting messages in while the
 * reader is at the end, and otherwise shows a button with their count. Changes to the history are
 * followed by a ReloadUIEvent, which comes back through HandleEvent to OnReloadUI.
 */
#include "screens/chat/classic/ScrollerUI.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scroll/RecyclingScroller.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "runtime/core/PathConfig.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/TypingBubble.h"
#include "screens/chat/cells/ChatLineCount.h"
#include "screens/chat/cells/ChatNoticeUI.h"
#include "screens/chat/cells/MessageUI.h"
#include "screens/chat/cells/UnreadLineUI.h"
#include "ui/DisplayConfig.h"
#include "ui/DisplayLanguage.h"
#include "ui/UIMaster.h"

#include <cmath>
#include <string>

namespace Ossel {

namespace {
// Gives 0 without a panel manager. The width is part of the key of the height cache, so heights
// measured at 0 are dropped once the real width is known.
float CanvasWidth()
{
    auto* panels = UIMaster::Instance();
    return panels != nullptr ? panels->CanvasResolution().first : 0.0f;
}

bool IsSentSide(Larkspur::MessageType type)
{
    // Automatic messages use the same side and template as the player's own.
    return type == Larkspur::MessageType::Sent || type == Larkspur::MessageType::AutoSent;
}

// The message a message cell shows: while messages wait, the cells after
// the unread line show the message before their index.
const Larkspur::Message* MessageOfCell(const StateMaster& driver, int index)
{
    const int read = driver.ReadMessageCount();
    // With 10 read messages and more waiting, cell 9 shows message 9, cell 10 is the unread line
    // and cell 11 shows message 10. Callers test IsUnreadLine first, since this function would
    // give a message for the line's own index too.
    if (driver.UnreadMessageCount() > 0 && read >= 0 && index > read) {
        --index;
    }
    if (index < 0 || index >= static_cast<int>(driver.Messages.size())) {
        return nullptr;
    }
    return &driver.Messages[static_cast<std::size_t>(index)];
}

bool IsUnreadLine(const StateMaster& driver, int index)
{
    return driver.UnreadMessageCount() > 0 && index == driver.ReadMessageCount();
}

void PlayEffect(const std::shared_ptr<const Platform::AudioClip>& clip)
{
    if (auto* sound = SoundMaster::Existing(); sound != nullptr && clip != nullptr) {
        sound->PlayEffect(clip);
    }
}
} // namespace

// Has to agree with what the bubble really takes up, as the list places its cells by this number
// before any view exists. A picture without a caption has a fixed height and needs no font.
float ScrollerUI::MessageHeight(const Larkspur::Message& message, float canvasWidth)
{
    const SystemLanguage language = DisplayLanguage();
    const float p = BubblePadding(language);
    const bool picture = message.CGId.has_value();
    if (picture && message.Text.empty()) {
        return 2.0f * p + 396.0f;
    }
    // A picture bubble has narrower side padding than a text bubble, so its
    // caption wraps in a wider line.
    const float sides = picture ? MessageUI::PictureBubbleSides : 88.0f;
    // Without a font nothing can be measured, so the text counts as one line.
    int lines = 1;
    if (auto font = ChatPrintFont()) {
        const float available = std::floor(canvasWidth * DisplayConfig::MaxBubbleWidthRange) - sides;
        lines = ChatLineCount(message.Text, available, *font, WrapsAtWords(language));
    }
    // The extra height lies between lines, so there is one less of it than there are lines. Three
    // lines give 183 plus two extras; one line gives 61 and none.
    const float text = 61.0f * static_cast<float>(lines) + ExtraLineHeight(language) * static_cast<float>(lines - 1);
    return 2.0f * p + 56.0f + text + (picture ? MessageUI::PictureHeight : 0.0f);
}

void ScrollerUI::OnAwake()
{
    m_Bottom.Init(*this, ExpandRect);

    m_Scrollder = Object().GetComponentInChildren<Platform::RecyclingScroller>(true);
    Object().AddComponent<TypingBubble>().Attach(m_Scrollder);
    m_UnreadMessageButton = Object().Find("UnreadMessage");
    if (m_UnreadMessageButton != nullptr) {
        m_UnreadMessageCountText = m_UnreadMessageButton->GetComponentInChildren<Platform::Text>(true);
        if (auto* button = m_UnreadMessageButton->GetComponent<Platform::Button>()) {
            m_UnreadTap = button->OnClick().Connect([this] { OnUnreadButton(); });
        }
        // Hidden until Update finds waiting messages while the reader is further up.
        m_UnreadMessageButton->SetActive(false);
    } else {
        Platform::Log::Warning("chat: {} has no UnreadMessage button", Object().Name());
    }
    if (m_Scrollder == nullptr) {
        Platform::Log::Error("chat: {} has no scroll list; messages are not shown", Object().Name());
    } else {
        m_Scrollder->SetDataSource(this);
        // Starts the first of the two stages in FirstReturnStep; the second takes over from there.
        m_FirstReturn = m_Scrollder->ScrollingChanged().Connect(
            [this](Platform::RecyclingScroller&, float) { FirstReturnStep(true); });
    }

    const int skip =
        PlatformServices::Get().Preferences != nullptr ? PlatformServices::Get().Preferences->GetInt("skip", 0) : 0;
    if (auto* driver = StateMaster::Existing(); driver != nullptr && driver->State() != nullptr) {
        // The story waits between messages unless "skip" is set. Without a preference store it
        // reads as 0, so the story waits.
        driver->State()->SetWaitTime(skip == 0);
    }
}

void ScrollerUI::Start()
{
    if (auto* sound = SoundMaster::Existing()) {
        // Stays null without a sound master, and PlayEffect passes over a null clip.
        messageRecieved = sound->EffectClip("Effects/MessageRecieved");
    }
}

void ScrollerUI::OnEnable()
{
    EventHandler::Register(this, {EventID::OnSelectResult, EventID::OnShowBottom, EventID::OnReloadUI});
}

void ScrollerUI::OnDisable() { EventHandler::Remove(this); }

void ScrollerUI::HandleEvent(const EventData& resp)
{
    switch (resp.eid) {
    case EventID::OnSelectResult:
        if (const auto* result = dynamic_cast<const ResultSelectEvent*>(&resp); result != nullptr && m_Scrollder) {
            // A search result is placed at the top at once, with no glide through the messages
            // between.
            m_Scrollder->JumpToDataIndex(result->TextID, 0.0f, 0.0f, true, Platform::TweenType::Immediate);
        }
        break;
    case EventID::OnReloadUI:
        if (const auto* reload = dynamic_cast<const ReloadUIEvent*>(&resp)) {
            OnReloadUI(reload->JumpToEnd);
        }
        break;
    case EventID::OnShowBottom:
        if (const auto* bottom = dynamic_cast<const ShowBottomEvent*>(&resp)) {
            OnShowBottom(bottom->Show, bottom->UIName, bottom->JumpToEnd);
        }
        break;
    default:
        break;
    }
}

int ScrollerUI::GetNumberOfCells(Platform::RecyclingScroller& /*scroller*/)
{
    const auto* driver = StateMaster::Existing();
    return driver != nullptr ? static_cast<int>(driver->Messages.size()) : 0;
}

// The tests must keep the order used in GetCellView, or a cell would get the height of one kind
// and the view of another.
float ScrollerUI::GetCellViewSize(Platform::RecyclingScroller& /*scroller*/, int dataIndex)
{
    const auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return 0.0f;
    }
    if (IsUnreadLine(*driver, dataIndex)) {
        return UnreadLineHeight;
    }
    const auto* message = MessageOfCell(*driver, dataIndex);
    if (message == nullptr) {
        return 0.0f;
    }
    const float width = CanvasWidth();
    if (ChatNoticeUI::IsNotice(*message)) {
        return ChatNoticeUI::Height(*message, width, DisplayLanguage());
    }
    // Pictures go past the cache: it is keyed by text alone, and the same text is higher with a
    // picture above it.
    if (message->CGId.has_value()) {
        return MessageHeight(*message, width);
    }
    const auto font = ChatPrintFont();
    // Cached heights hold for one language, font and canvas width. A change in any of them empties
    // the cache, as lines may then wrap at other places.
    const auto key = std::make_tuple(DisplayLanguage(), font.get(), width);
    if (key != m_TextHeightsFor) {
        m_TextHeights.clear();
        m_TextHeightsFor = key;
    }
    // Equal texts share one entry, whoever sent them. The 0 is only a start value that is replaced
    // right away when the entry is new.
    auto [entry, added] = m_TextHeights.try_emplace(message->Text, 0.0f);
    if (added) {
        entry->second = MessageHeight(*message, width);
    }
    return entry->second;
}

Platform::CellView* ScrollerUI::GetCellView(Platform::RecyclingScroller& scroller, int dataIndex, int /*cellIndex*/)
{
    const auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return nullptr;
    }
    // Builds a function that makes the cell's object from the named template. When the template
    // can't be had, a plain object of that name takes its place, so the component still has
    // something to sit on.
    auto make = [this](const char* name) {
        return [this, name](Platform::GameObject& content) -> Platform::GameObject& {
            auto* panels = UIMaster::Instance();
            auto* made = panels != nullptr
                             ? panels->InstantiateTemplate(std::string(PathConfig::UIPath) + name, content)
                             : nullptr;
            return made != nullptr ? *made : GetWorld().CreateObject(name, &content);
        };
    };
    if (IsUnreadLine(*driver, dataIndex)) {
        auto create = make(UINameConfig::UnreadLineUI);
        auto* view = dynamic_cast<UnreadLineUI*>(
            scroller.GetCellView(UnreadLineUI::Identifier, [&create](Platform::GameObject& content) {
                return &create(content).AddComponent<UnreadLineUI>();
            }));
        if (view != nullptr) {
            view->SetData();
        }
        return view;
    }
    const auto* message = MessageOfCell(*driver, dataIndex);
    if (message == nullptr) {
        return nullptr;
    }
    if (ChatNoticeUI::IsNotice(*message)) {
        auto create = make(UINameConfig::ChatNoticeUI);
        auto* notice = dynamic_cast<ChatNoticeUI*>(
            scroller.GetCellView(ChatNoticeUI::Identifier, [&create](Platform::GameObject& content) {
                return &create(content).AddComponent<ChatNoticeUI>();
            }));
        if (notice != nullptr) {
            // Filled on each request and not only on creation, since the scroller may hand back a
            // view that showed something else before.
            notice->SetData(*message);
        }
        return notice;
    }
    auto create = make(IsSentSide(message->Type) ? UINameConfig::SentMessageUI : UINameConfig::ReceiveMessageUI);
    auto* view =
        dynamic_cast<MessageUI*>(scroller.GetCellView(MessageUI::Identifier, [&create](Platform::GameObject& content) {
            return &create(content).AddComponent<MessageUI>();
        }));
    if (view != nullptr) {
        view->SetData(*message, CanvasWidth(), DisplayLanguage());
    }
    return view;
}

// Lines up the end of the last cell with the end of the view. An empty history is left alone
// because its last index would be -1.
void ScrollerUI::JumpToEnd()
{
    const auto* driver = StateMaster::Existing();
    if (m_Scrollder == nullptr || driver == nullptr || driver->Messages.empty()) {
        return;
    }
    m_Scrollder->JumpToDataIndex(static_cast<int>(driver->Messages.size()) - 1, 1.0f, 1.0f, true,
                                 Platform::TweenType::EaseOutExpo, 0.25f);
}

void ScrollerUI::Update()
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr || m_Scrollder == nullptr) {
        return;
    }
    if (driver->NewMessage()) {
        const int cells = m_Scrollder->NumberOfCells();
        // The last cell is out of view, so the reader is further up and the list must not move.
        // With 20 cells and a last visible index of 15, the message waits and the button shows
        // instead. An empty list counts as being at the end.
        if (cells >= 1 && m_Scrollder->EndDataIndex() != cells - 1) {
            if (m_UnreadMessageButton != nullptr && !m_UnreadMessageButton->ActiveSelf()) {
                m_UnreadMessageButton->SetActive(true);
            }
            const std::string count = std::to_string(driver->UnreadMessageCount());
            // The sound goes with a change of the number, so it plays once for each new count and
            // not on every frame.
            if (m_UnreadMessageCountText != nullptr && m_UnreadMessageCountText->GetText() != count) {
                PlayEffect(messageRecieved);
                SetChatText(*m_UnreadMessageCountText, count);
            }
            return;
        }
        PlayEffect(messageRecieved);
        // The message enters the history before the reload is sent, so the list already counts it
        // when it jumps to the end.
        driver->AddUnreadMessage();
        ReloadUIEvent(true).Send();
        return;
    }
    if (m_UnreadMessageButton != nullptr && m_UnreadMessageButton->ActiveSelf()) {
        if (m_UnreadMessageCountText != nullptr) {
            // Emptied so that the next count always differs from the text. Otherwise a later count
            // equal to the last one shown would appear without its sound.
            m_UnreadMessageCountText->SetText("");
        }
        m_UnreadMessageButton->SetActive(false);
    }
}

void ScrollerUI::OnUnreadButton()
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr || m_Scrollder == nullptr) {
        return;
    }
    // Taken before the waiting messages are added: with 20 messages before and 23 after, index 20
    // is the first new one.
    const int firstNew = static_cast<int>(driver->Messages.size());
    driver->AddUnreadMessage();
    // False keeps the reload from starting its own glide to the end, which would work against the
    // jump below.
    ReloadUIEvent(false).Send();
    // After the reload, which would stop a running glide: the first of the
    // new messages comes to the top of the list, so all of them that fit
    // are in view (the glide stops at the list's end when they are few).
    if (firstNew < static_cast<int>(driver->Messages.size())) {
        m_Scrollder->JumpToDataIndex(firstNew, 0.0f, 0.0f, true, Platform::TweenType::Linear, 0.25f);
    }
}

void ScrollerUI::OnReloadUI(bool jumpToEnd)
{
    if (m_Scrollder == nullptr) {
        return;
    }
    // The place is saved and put back around the reload, so the reader keeps it, and a jump to the
    // end sets out from there.
    const float position = m_Scrollder->ScrollPosition();
    m_Scrollder->ReloadData();
    m_Scrollder->SetScrollPosition(position);
    if (jumpToEnd) {
        JumpToEnd();
    }
}

void ScrollerUI::OnShowBottom(bool show, const std::string& uiName, bool jumpToEnd)
{
    if (show) {
        // JumpToEnd is handed over as a callback, so m_Bottom decides when it runs. The event's
        // own jump flag counts only on closing, and only if Close returns true.
        m_Bottom.Open(uiName, [this] { JumpToEnd(); });
        return;
    }
    if (m_Bottom.Close(uiName) && jumpToEnd) {
        JumpToEnd();
    }
}

// Follows the reader's first trip up to the read messages and back. The first stage waits until
// the top visible cell is at or before the read count, the second until the last message is in
// view. With 10 read of 15 messages, that means a first index of 10 or less and then a last index
// of 14 or more.
void ScrollerUI::FirstReturnStep(bool scrolledToRead)
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr || m_Scrollder == nullptr) {
        return;
    }
    if (scrolledToRead) {
        if (m_Scrollder->StartDataIndex() <= driver->ReadMessageCount()) {
            // m_FirstReturn now holds the connection of the second stage, so later scrolling is
            // tested against the end of the list.
            m_FirstReturn = m_Scrollder->ScrollingChanged().Connect(
                [this](Platform::RecyclingScroller&, float) { FirstReturnStep(false); });
        }
        return;
    }
    const int last = static_cast<int>(driver->Messages.size()) - 1;
    if (m_Scrollder->EndDataIndex() >= last) {
        // Disconnected first, so that scrolling caused by the reload or the jump does not run this
        // step again.
        m_FirstReturn.Disconnect();
        m_Scrollder->ReloadData();
        m_Scrollder->JumpToDataIndex(last, 1.0f, 1.0f, true, Platform::TweenType::Immediate);
    }
}

// Without a list the key is reported as not used.
bool ScrollerUI::OnKey(Platform::Key key) { return m_Scrollder != nullptr && m_Scrollder->ScrollByKey(key); }

} // namespace Ossel
