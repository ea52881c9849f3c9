/*
 * Feeds the scroll list from StateMaster's Messages: the list asks for a count, heights and cells,
 * and these are read from there on demand. New entries come in through Update, which polls the
 * driver, and through OnPick, which answers a decision; both then send a ReloadUIEvent, which
 * HandleEvent turns into a reload. Heights and cells both sort out notices first, so they agree on
 * what a row is. Parchment sprites arrive by callback, and cells drawn before that are patched
 * later. The end performance is a routine governed by a flag.
 */
#include "screens/chat/fantasy/FancyScrollerUI.h"

#include "platform/log/Log.h"
#include "platform/routine/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/scroll/RecyclingScroller.h"
#include "runtime/bundles/ABMaster.h"
#include "runtime/core/PathConfig.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "screens/chat/BundleSprite.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/ReplyScript.h"
#include "screens/chat/TypingBubble.h"
#include "screens/chat/cells/ChatLineCount.h"
#include "screens/chat/cells/ChatNoticeUI.h"
#include "screens/chat/cells/FancyMessageUI.h"
#include "story/state/ProgressEventArgs.h"
#include "ui/DisplayConfig.h"
#include "ui/DisplayLanguage.h"
#include "ui/UIMaster.h"

#include <cmath>

namespace Ossel {

namespace {
Platform::DesktopVibrator g_DesktopVibrator;
// Shared by all lists and never null, which lets EndPerformance call through it unchecked. It does
// not own a vibrator set from outside, so that one has to live as long as it is in use here.
Platform::IVibrator* g_Vibrator = &g_DesktopVibrator;

// Gives 0 without a panel manager. The width feeds both the measured heights and the cells'
// SetData, so the two start from the same number.
float CanvasWidth()
{
    auto* panels = UIMaster::Instance();
    return panels != nullptr ? panels->CanvasResolution().first : 0.0f;
}

bool UsesSentTemplate(Larkspur::MessageType type)
{
    return type == Larkspur::MessageType::Sent || type == Larkspur::MessageType::AutoSent ||
           type == Larkspur::MessageType::Notification;
}

void Play(const std::shared_ptr<const Platform::AudioClip>& clip)
{
    if (auto* sound = SoundMaster::Existing(); sound != nullptr && clip != nullptr) {
        sound->PlayEffect(clip);
    }
}
} // namespace

// Null goes back to the desktop vibrator instead of clearing the pointer.
void FancyScrollerUI::SetVibrator(Platform::IVibrator* vibrator)
{
    g_Vibrator = vibrator != nullptr ? vibrator : &g_DesktopVibrator;
}

// A picture has a fixed height. Text takes 69 per wrapped line plus 140, so one line gives 209 and
// three give 347. The width to wrap at is the floored share of the canvas less 98. Until the font
// is there nothing can be measured, and the text counts as one line.
float FancyScrollerUI::MessageHeight(const Larkspur::Message& message, float canvasWidth, SystemLanguage language)
{
    if (message.CGId.has_value()) {
        return PictureCellHeight;
    }
    int lines = 1;
    if (auto font = ChatHandwritingFont()) {
        const float available = std::floor(canvasWidth * DisplayConfig::MaxBubbleWidthRange) - 98.0f;
        lines = ChatLineCount(message.Text, available, *font, WrapsAtWords(language), TextSize);
    }
    return 69.0f * static_cast<float>(lines) + 140.0f;
}

// Seeding with the index makes the draw repeatable: a message keeps its variant when its cell is
// recycled, without the choice being stored anywhere.
int FancyScrollerUI::BubbleVariant(int index)
{
    Platform::Random random(static_cast<std::uint64_t>(index));
    return random.Range(0, BubbleVariants);
}

void FancyScrollerUI::OnAwake()
{
    m_Bottom.Init(*this, ExpandRect);
    m_Scrollder = Object().GetComponentInChildren<Platform::RecyclingScroller>(true);
    Object().AddComponent<TypingBubble>().Attach(m_Scrollder);
    if (m_Scrollder == nullptr) {
        Platform::Log::Error("chat: {} has no scroll list; messages are not shown", Object().Name());
    } else {
        // Has to be set before Start, whose ReloadData asks the data source for the cells.
        m_Scrollder->SetDataSource(this);
    }
    LoadBubbles(ReceivedBundle, m_ReceiveBubble, BubbleVariants);
    LoadBubbles(SentBundle, m_SentBubble, BubbleVariants);
    // Picked replies have a single look, so slot 0 is the only one loaded and waited for.
    LoadBubbles(SelectionBundle, m_SlipBubble, 1);
    if (auto* sound = SoundMaster::Existing()) {
        messageRecieved = sound->EffectClip("Effects/FancyMessageRecieved");
    }
}

void FancyScrollerUI::Start()
{
    if (m_Scrollder != nullptr) {
        m_Scrollder->ReloadData();
    }
}

void FancyScrollerUI::OnEnable()
{
    EventHandler::Register(this, {EventID::OnSelectResult, EventID::OnReloadUI, EventID::OnShowBottom,
                                  EventID::OnSelectChoice, EventID::OnShowEndPerformance});
    StartRoutine(ResetIntensity());
}

void FancyScrollerUI::OnDisable() { EventHandler::Remove(this); }

// A strength left over from earlier lasts for the first half second after enabling and then drops
// to 0. A performance that is running at that moment gives one more beat and ends.
Platform::Routine FancyScrollerUI::ResetIntensity()
{
    co_await Platform::WaitSeconds{IntensityResetDelay};
    if (auto* panels = UIMaster::Instance()) {
        panels->ScreenEffectIntensity = 0;
    }
}

void FancyScrollerUI::LoadBubbles(const char* bundle, SpriteKind& kind, int loads)
{
    auto* bundles = ABMaster::Existing();
    if (bundles == nullptr) {
        Platform::Log::Warning("chat: no bundle loader; the fantasy bubbles have no parchment");
        return;
    }
    const Platform::Ref<FancyScrollerUI> self(this);
    for (int slot = 0; slot < loads; ++slot) {
        // The callback may outlive the list, and kind refers to one of the list's members, so self
        // is checked before kind is touched. A bundle that yields no sprite leaves the waiting
        // cells as they are.
        auto arrived = [self, &kind, slot](ABMaster::Bundle loaded) {
            auto sprite = self.Get() != nullptr ? SpriteFromBundle(loaded) : nullptr;
            if (sprite == nullptr) {
                return;
            }
            kind.Sprites.push_back(sprite);
            // Cells asked for this variant before it was here get it now.
            auto waiting = std::move(kind.Waiting[static_cast<std::size_t>(slot)]);
            kind.Waiting[static_cast<std::size_t>(slot)].clear();
            // Runs over the moved-out list, so a callback that asks for a sprite again cannot
            // change what is being iterated.
            for (const auto& arrival : waiting) {
                arrival(sprite);
            }
        };
        bundles->LoadAsset(SpriteBundleName(bundle), ResourcesEnum::Sprite, std::move(arrived));
    }
}

// Returns the sprite if it is there, otherwise queues a callback and returns null. The callback
// keeps the message index rather than the cell, because the cell may show another message by then;
// it searches the active views and changes only those still showing that index.
std::shared_ptr<Platform::Sprite> FancyScrollerUI::KindSprite(SpriteKind& kind, int variant, int index)
{
    if (static_cast<int>(kind.Sprites.size()) > variant) {
        return kind.Sprites[static_cast<std::size_t>(variant)];
    }
    const Platform::Ref<FancyScrollerUI> self(this);
    kind.Waiting[static_cast<std::size_t>(variant)].push_back(
        [self, index](const std::shared_ptr<Platform::Sprite>& sprite) {
            auto* list = self.Get();
            if (list == nullptr || list->m_Scrollder == nullptr) {
                return;
            }
            for (auto* view : list->m_Scrollder->ActiveViews()) {
                if (auto* cell = dynamic_cast<FancyMessageUI*>(view); cell != nullptr && cell->DataIndex() == index) {
                    cell->SetBubbleSprite(sprite);
                }
            }
        });
    return nullptr;
}

std::shared_ptr<Platform::Sprite> FancyScrollerUI::BubbleSprite(BubbleKind kind, int index)
{
    switch (kind) {
    case BubbleKind::Received:
        return KindSprite(m_ReceiveBubble, BubbleVariant(index), index);
    case BubbleKind::Sent:
        return KindSprite(m_SentBubble, BubbleVariant(index), index);
    case BubbleKind::None:
        break;
    }
    return nullptr;
}

void FancyScrollerUI::HandleEvent(const EventData& resp)
{
    switch (resp.eid) {
    case EventID::OnSelectResult:
        // The result's TextID is used directly as a position in Messages, and the jump is
        // immediate instead of a glide.
        if (const auto* result = dynamic_cast<const ResultSelectEvent*>(&resp); result != nullptr && m_Scrollder) {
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
            OnShowBottom(bottom->Show, bottom->UIName);
        }
        break;
    case EventID::OnSelectChoice:
        if (const auto* choice = dynamic_cast<const SelectChoiceEvent*>(&resp);
            choice != nullptr && choice->Args != nullptr) {
            // Option 0 is a valid first branch, so the test is whether there is an ID at all, not
            // what its value is.
            if (!choice->OptionID) {
                Platform::Log::Error("chat: a pick of decision {} names no option", choice->Args->ProgressIndex);
                break;
            }
            OnPick(*choice->Args, *choice->OptionID);
        }
        break;
    case EventID::OnShowEndPerformance:
        if (const auto* performance = dynamic_cast<const ShowEndPerformanceEvent*>(&resp)) {
            if (performance->Show) {
                StartEndPerformance();
            } else {
                // Only the flag is cleared. A routine in the middle of its pause sees it when the
                // pause is over and ends without another beat.
                m_IsInEndPerformance = false;
            }
        }
        break;
    default:
        break;
    }
}

int FancyScrollerUI::GetNumberOfCells(Platform::RecyclingScroller& /*scroller*/)
{
    const auto* driver = StateMaster::Existing();
    return driver != nullptr ? static_cast<int>(driver->Messages.size()) : 0;
}

float FancyScrollerUI::GetCellViewSize(Platform::RecyclingScroller& /*scroller*/, int dataIndex)
{
    const auto* driver = StateMaster::Existing();
    if (driver == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(driver->Messages.size())) {
        return 0.0f;
    }
    const auto& message = driver->Messages[static_cast<std::size_t>(dataIndex)];
    const float width = CanvasWidth();
    const SystemLanguage language = DisplayLanguage();
    // Notices are sorted out before anything else, as in GetCellView, so the height belongs to the
    // kind of cell that gets built.
    if (ChatNoticeUI::IsNotice(message)) {
        return ChatNoticeUI::Height(message, width, language);
    }
    // Pictures bypass the cache: it is keyed by text alone, and a picture message with the same
    // text as a plain one needs a different height.
    if (message.CGId.has_value()) {
        return MessageHeight(message, width, language);
    }
    const auto font = ChatHandwritingFont();
    const auto key = std::make_tuple(language, font.get(), width);
    // One key covers the whole cache. When the font arrives its pointer is no longer null, so
    // heights taken at one line are dropped and measured again; a new language or canvas width has
    // the same effect.
    if (key != m_HeightsFor) {
        m_TextHeights.clear();
        m_HeightsFor = key;
    }
    const auto known = m_TextHeights.find(message.Text);
    if (known != m_TextHeights.end()) {
        return known->second;
    }
    const float height = MessageHeight(message, width, language);
    m_TextHeights.emplace(message.Text, height);
    return height;
}

Platform::CellView* FancyScrollerUI::GetCellView(Platform::RecyclingScroller& scroller, int dataIndex,
                                                 int /*cellIndex*/)
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(driver->Messages.size())) {
        return nullptr;
    }
    auto& message = driver->Messages[static_cast<std::size_t>(dataIndex)];
    if (ChatNoticeUI::IsNotice(message)) {
        auto* notice = dynamic_cast<ChatNoticeUI*>(
            scroller.GetCellView(ChatNoticeUI::Identifier, [this](Platform::GameObject& content) {
                auto* panels = UIMaster::Instance();
                auto* made = panels != nullptr
                                 ? panels->InstantiateTemplate(
                                       std::string(PathConfig::UIPath) + UINameConfig::ChatNoticeUI, content)
                                 : nullptr;
                // Without a panel manager or a template a bare object takes its place, so the
                // scroller still gets a cell carrying its component.
                auto& cell = made != nullptr ? *made : GetWorld().CreateObject(UINameConfig::ChatNoticeUI, &content);
                return &cell.AddComponent<ChatNoticeUI>();
            }));
        if (notice != nullptr) {
            notice->SetData(message);
        }
        return notice;
    }
    if (message.Type == Larkspur::MessageType::Sent) {
        // Once shown here, the player's message reads as a picked reply.
        message.Sent = true;
    }
    const char* name =
        UsesSentTemplate(message.Type) ? UINameConfig::FancySentMessageUI : UINameConfig::FancyReceiveMessageUI;
    auto* view = dynamic_cast<FancyMessageUI*>(
        scroller.GetCellView(FancyMessageUI::Identifier, [this, name](Platform::GameObject& content) {
            auto* panels = UIMaster::Instance();
            auto* made = panels != nullptr
                             ? panels->InstantiateTemplate(std::string(PathConfig::UIPath) + name, content)
                             : nullptr;
            auto& cell = made != nullptr ? *made : GetWorld().CreateObject(name, &content);
            return &cell.AddComponent<FancyMessageUI>();
        }));
    if (view == nullptr) {
        return nullptr;
    }
    std::shared_ptr<Platform::Sprite> bubble;
    // Sent wins over the type, so the player's messages, marked just above, and the replies from
    // OnPick both get the slip. An AutoSent message without the mark uses the sent parchment, and
    // a Notification without it gets none.
    if (message.Sent) {
        bubble = m_SlipBubble.Sprites.empty() ? KindSprite(m_SlipBubble, 0, dataIndex) : m_SlipBubble.Sprites.front();
    } else if (message.Type == Larkspur::MessageType::Received) {
        bubble = BubbleSprite(BubbleKind::Received, dataIndex);
    } else if (message.Type == Larkspur::MessageType::AutoSent) {
        bubble = BubbleSprite(BubbleKind::Sent, dataIndex);
    }
    view->SetData(message, std::move(bubble), dataIndex, CanvasWidth());
    return view;
}

void FancyScrollerUI::Update()
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return;
    }
    if (driver->State() != nullptr) {
        driver->State()->SetWaitTime(true);
    }
    if (!driver->NewMessage()) {
        return;
    }
    Play(messageRecieved);
    const int cells = m_Scrollder != nullptr ? m_Scrollder->NumberOfCells() : 0;
    // Decided before the new message is taken in, while the last visible index can still be held
    // against the old count. With 12 cells, a last index of 11 follows the new message, while 8
    // leaves the reader in place. An empty list follows too.
    const bool jumpToEnd = cells == 0 || (m_Scrollder != nullptr && m_Scrollder->EndDataIndex() == cells - 1);
    driver->AddUnreadMessage();
    ReloadUIEvent(jumpToEnd).Send();
}

// The story is answered first and the save comes last, so Messages already holds the reply when it
// is made. AddUnreadMessage runs before the reply is appended, so anything it adds stands above
// the reply. Without a clock the reply carries a default time; without a story state it is still
// appended and saved.
void FancyScrollerUI::OnPick(const Larkspur::DecisionEventArgs& args, std::int32_t optionId)
{
    const auto& branches = args.Decision.Branches;
    // Options run from 0 to one less than the number of branches: with two branches, 2 and -1 are
    // both refused before the value is used as an index.
    if (optionId < 0 || static_cast<std::size_t>(optionId) >= branches.size()) {
        Platform::Log::Error("chat: a pick names option {} of a decision with {} options", optionId, branches.size());
        return;
    }
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return;
    }
    auto* clock = TimeMaster::Existing();
    const Larkspur::DateTime now = clock != nullptr ? clock->GameTime() : Larkspur::DateTime{};
    if (driver->State() != nullptr) {
        driver->State()->TryRespond(now, args.ProgressIndex, optionId);
    }
    driver->AddUnreadMessage();
    Larkspur::Message reply;
    reply.Type = Larkspur::MessageType::Notification;
    reply.Time = now;
    reply.Text = ReplyText(branches[static_cast<std::size_t>(optionId)], DisplayLanguage());
    reply.Rune = args.Rune;
    reply.Sent = true;
    driver->Messages.push_back(std::move(reply));
    Play(messageRecieved);
    // A pick goes to the end wherever the reader was, unlike an arrival in Update.
    ReloadUIEvent(true).Send();
    driver->SaveAfterChoice();
}

void FancyScrollerUI::OnReloadUI(bool jumpToEnd)
{
    if (m_Scrollder == nullptr) {
        return;
    }
    // Read before the reload and put back after it, so a plain reload keeps the reader's place and
    // a jump glides from there.
    const float position = m_Scrollder->ScrollPosition();
    m_Scrollder->ReloadData();
    m_Scrollder->SetScrollPosition(position);
    if (jumpToEnd) {
        JumpToEnd(Platform::TweenType::Linear, 0.25f);
    }
}

void FancyScrollerUI::JumpToEnd(Platform::TweenType tween, float seconds)
{
    const auto* driver = StateMaster::Existing();
    // An empty list would make the target index -1, so it is left alone.
    if (m_Scrollder == nullptr || driver == nullptr || driver->Messages.empty()) {
        return;
    }
    m_Scrollder->JumpToDataIndex(static_cast<int>(driver->Messages.size()) - 1, 1.0f, 1.0f, true, tween, seconds);
}

void FancyScrollerUI::OnShowBottom(bool show, const std::string& uiName)
{
    if (show) {
        // The jump is handed over as a callback, which leaves its timing to ListBottomShrink.
        m_Bottom.Open(uiName, [this] { JumpToEnd(Platform::TweenType::EaseOutExpo, 0.25f); });
        return;
    }
    // Grows back under the reader's eyes without moving what they read.
    m_Bottom.Close(uiName);
}

void FancyScrollerUI::StartEndPerformance()
{
    m_IsInEndPerformance = true;
    // A start while an earlier beat still waits replaces it, so the bubbles
    // never beat twice as often.
    StopRoutine(m_Performance);
    // The handle is kept so that the next start can stop this routine.
    m_Performance = StartRoutine(EndPerformance());
}

// Beats first and reads the strength afterwards, so a performance started at strength 0 still
// gives one beat. The pause is 13.5 seconds divided by the strength, which is read anew after each
// beat: 3 gives 4.5 seconds and 9 gives 1.5.
Platform::Routine FancyScrollerUI::EndPerformance()
{
    while (m_IsInEndPerformance) {
        VibrateMessageEvent().Send();
        g_Vibrator->Vibrate();
        auto* panels = UIMaster::Instance();
        const int intensity = panels != nullptr ? panels->ScreenEffectIntensity : 0;
        // This also keeps a zero or negative strength out of the division below.
        if (intensity <= 0) {
            // Without strength the beat never comes again; a new start of
            // the performance begins anew.
            co_return;
        }
        co_await Platform::WaitSeconds{PerformanceBeat / static_cast<float>(intensity)};
    }
}

bool FancyScrollerUI::OnKey(Platform::Key key) { return m_Scrollder != nullptr && m_Scrollder->ScrollByKey(key); }

} // namespace Ossel
