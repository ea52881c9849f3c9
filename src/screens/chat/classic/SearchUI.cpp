/*
 * Turns typed text into a scrolling list of matching messages. A change of the input or a tap on
 * the search button runs Search, which reads the history, keeps the matches in m_Data, rewrites
 * their IDs as cells of the chat's list and reloads the scroller. The scroller's callbacks for
 * count, height and view read that same m_Data, so a change to it has to be followed by
 * ReloadData. Opening and closing move the same rect, so each stops the routines under way before
 * it starts its own slide.
 */
#include "screens/chat/classic/SearchUI.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scroll/RecyclingScroller.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "runtime/core/PathConfig.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "screens/chat/SmoothSlide.h"
#include "screens/chat/cells/ResultUI.h"
#include "screens/chat/classic/RecordSearch.h"
#include "screens/chat/classic/ScrollerUI.h"
#include "ui/DisplayLanguage.h"
#include "ui/UIMaster.h"

#include <array>
#include <string_view>

namespace Ossel {

namespace {
std::pair<float, float> Canvas()
{
    // With no panel manager the size is zero, and callers go on with it: heights are then measured
    // for a width of 0.
    auto* panels = UIMaster::Instance();
    return panels != nullptr ? panels->CanvasResolution() : std::pair<float, float>{0.0f, 0.0f};
}

bool IsSentSide(Larkspur::MessageType type)
{
    return type == Larkspur::MessageType::Sent || type == Larkspur::MessageType::AutoSent;
}

// Every message of the story's history up to the game time now. The count
// takes in the line whose wait has begun, not yet sent: it is left out, so
// the search never shows a message before it arrives.
std::vector<Larkspur::Message> HistoryUpToNow()
{
    const auto* driver = StateMaster::Existing();
    const auto* clock = TimeMaster::Existing();
    if (driver == nullptr || driver->State() == nullptr || clock == nullptr) {
        Platform::Log::Warning("search: no story running; nothing to search");
        return {};
    }
    const Larkspur::DateTime now = clock->GameTime();
    std::int32_t start = 0;
    std::int32_t count = driver->State()->GetMessageCount(now);
    auto messages = driver->State()->GetMessageRange(start, count);
    while (!messages.empty() && messages.back().Time > now) {
        messages.pop_back();
    }
    return messages;
}

// The chat's lists leave notices out (they show as banners), so a result's
// cell there is its history index less the notices before it; a notice
// itself points at the message that follows it.
void ToChatListIndexes(std::vector<DetailedMessage>& results, const std::vector<Larkspur::Message>& history)
{
    // A single cursor walks the results alongside the history, so they must come in rising ID
    // order without repeats; one out of order would hold the cursor, leaving itself and those
    // after it with history indexes. For message, notice, message, all matched, the IDs 0, 1, 2
    // become 0, 1, 1.
    std::int32_t notices = 0;
    std::size_t next = 0;
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(history.size()) && next < results.size(); ++index) {
        if (results[next].ID == index) {
            results[next++].ID = index - notices;
        }
        // Counted after the result at this index is rewritten, so that a notice is not subtracted
        // from its own index.
        if (history[static_cast<std::size_t>(index)].Type == Larkspur::MessageType::Notification) {
            ++notices;
        }
    }
}
} // namespace

const char* SearchUI::PlaceholderText(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::German:
        return "Gib eine Nachricht ein...";
    case SystemLanguage::Japanese:
        return "テキストを入力する…";
    case SystemLanguage::ChineseSimplified:
        return "输入文字…";
    case SystemLanguage::ChineseTraditional:
        return "輸入文字…";
    default:
        return "Enter text…";
    }
}

bool SearchUI::IsIgnoredInput(const std::string& input)
{
    // Marks too common to be worth a search of the whole history.
    static constexpr std::array<std::string_view, 12> kIgnored{"。", "！", "，", "…",  "……", "？",
                                                               "；", "“",  "”",  "（", "）", "、"};
    // Only an input equal to one whole entry is ignored: "。" is, while "。a" is searched. Empty
    // input is not in the list, so it gets past this check and Search can clear the results.
    for (const auto mark : kIgnored) {
        if (input == mark) {
            return true;
        }
    }
    return false;
}

void SearchUI::OnAwake()
{
    m_Rect = &Transform();
    m_Input = Object().GetComponentInChildren<Platform::InputField>(true);
    m_TextScroller = Object().GetComponentInChildren<Platform::RecyclingScroller>(true);
    if (auto* placeholder = Object().Find("InputField/Placeholder")) {
        m_searchText = placeholder->GetComponent<Platform::Text>();
    }
    if (auto* back = Object().Find("ReturnButton")) {
        m_ReturnButton = back->GetComponent<Platform::Button>();
    }
    if (m_Input != nullptr) {
        // Looked up under the input field, not under the whole panel, where the lookup could find
        // the return button instead.
        m_SearchButton = m_Input->Object().GetComponentInChildren<Platform::Button>(true);
        m_InputChanged = m_Input->OnValueChanged().Connect([this](const std::string&) { Search(); });
    } else {
        Platform::Log::Error("search: {} has no input field; nothing can be searched", Object().Name());
    }
    if (m_SearchButton != nullptr) {
        m_SearchTap = m_SearchButton->OnClick().Connect([this] { Search(); });
    }
    if (m_ReturnButton != nullptr) {
        m_ReturnTap = m_ReturnButton->OnClick().Connect([this] { Close(); });
    } else {
        Platform::Log::Warning("search: {} has no ReturnButton", Object().Name());
    }
    if (m_TextScroller != nullptr) {
        m_TextScroller->SetDataSource(this);
    } else {
        Platform::Log::Error("search: {} has no scroll list; results are not shown", Object().Name());
    }
    EventHandler::Register(this, EventID::OnSelectResult);
}

void SearchUI::OnPanelDestroy() { EventHandler::Remove(this); }

void SearchUI::OnShow(const std::any& /*param*/)
{
    // A slide-out still running from Close would otherwise go on moving the rect and, at its end,
    // hide the panel just opened.
    StopAllRoutines();
    if (m_searchText != nullptr) {
        // Set on each showing rather than once in OnAwake, so a language changed in between takes
        // effect.
        m_searchText->SetText(PlaceholderText(DisplayLanguage()));
    }
    PlaceAt(*m_Rect, HiddenPosition());
    StartRoutine(SmoothSlide(*m_Rect, m_ExpandRect, 0.2f));
}

Platform::Vector2 SearchUI::HiddenPosition() const
{
    // Half the canvas height plus half the panel's own, downwards: for a canvas 1000 high and a
    // panel 800 high, y is -(500 + 400) = -900. It is worked out on each call, so it follows a
    // changed canvas.
    return {0.0f, -(Canvas().second * 0.5f + m_Rect->SizeDelta().y * 0.5f)};
}

void SearchUI::HandleEvent(const EventData& resp)
{
    if (resp.eid == EventID::OnSelectResult) {
        Close();
    }
}

void SearchUI::Close()
{
    // Hidden, the panel is already out of sight and the sheet left alone.
    if (!Object().ActiveInHierarchy()) {
        return;
    }
    // Ends a slide-in that has not finished, or an earlier slide-out when Close comes twice; two
    // slides at once would both move the rect.
    StopAllRoutines();
    if (auto* panels = UIMaster::Instance()) {
        panels->ShowUI(UINameConfig::SettingsPanel);
    }
    StartRoutine(SlideOut());
}

Platform::Routine SearchUI::SlideOut()
{
    // The panel is hidden only after the slide has ended; hiding first would leave no movement to
    // see. If OnShow stops this routine midway, HideUI is not reached and the panel stays up.
    co_await SmoothSlide(*m_Rect, HiddenPosition(), 0.1f);
    if (auto* panels = UIMaster::Instance()) {
        panels->HideUI(UIName());
    }
}

void SearchUI::Search()
{
    const std::string input = m_Input != nullptr ? m_Input->GetText() : std::string();
    // Returning before m_Data is touched keeps the earlier results on screen, unlike empty input,
    // which clears them.
    if (IsIgnoredInput(input)) {
        return;
    }
    if (input.empty()) {
        m_Data.clear();
    } else {
        // Both calls must get the same snapshot: the result IDs are positions in this vector, and
        // a second read could already hold newer messages.
        const auto history = HistoryUpToNow();
        m_Data = RecordSearch::ExactSearch(input, history);
        ToChatListIndexes(m_Data, history);
    }
    if (m_TextScroller == nullptr) {
        return;
    }
    m_TextScroller->ReloadData();
    // The history runs from oldest to newest, so the last result is the newest match. With no
    // results the index would be -1, hence the check.
    if (!m_Data.empty()) {
        m_TextScroller->JumpToDataIndex(static_cast<int>(m_Data.size()) - 1, 1.0f, 1.0f, true,
                                        Platform::TweenType::Immediate);
    }
}

int SearchUI::GetNumberOfCells(Platform::RecyclingScroller& /*scroller*/) { return static_cast<int>(m_Data.size()); }

float SearchUI::GetCellViewSize(Platform::RecyclingScroller& /*scroller*/, int dataIndex)
{
    if (dataIndex < 0 || dataIndex >= static_cast<int>(m_Data.size())) {
        return 0.0f;
    }
    // Measured on a copy, because m_Data must keep the tags that GetCellView hands on for display.
    // Tags are markup rather than visible text and would make the cell too tall if counted; CGId
    // is cleared so that the height comes from the message's text.
    Larkspur::Message measured = m_Data[static_cast<std::size_t>(dataIndex)].Message;
    measured.Text = RecordSearch::RemoveTags(std::move(measured.Text));
    measured.CGId.reset();
    return ScrollerUI::MessageHeight(measured, Canvas().first);
}

Platform::CellView* SearchUI::GetCellView(Platform::RecyclingScroller& scroller, int dataIndex, int /*cellIndex*/)
{
    if (dataIndex < 0 || dataIndex >= static_cast<int>(m_Data.size())) {
        return nullptr;
    }
    const auto& result = m_Data[static_cast<std::size_t>(dataIndex)];
    const char* name = IsSentSide(result.Message.Type) ? UINameConfig::SentResultUI : UINameConfig::ReceiveResultUI;
    // The lambda runs only when the scroller needs a new cell. If there is no panel manager or the
    // template cannot be made, a bare object takes its place, so the cell still gets a ResultUI.
    auto* view = dynamic_cast<ResultUI*>(
        scroller.GetCellView(ResultUI::Identifier, [this, name](Platform::GameObject& content) -> Platform::CellView* {
            auto* panels = UIMaster::Instance();
            auto* made = panels != nullptr
                             ? panels->InstantiateTemplate(std::string(PathConfig::UIPath) + name, content)
                             : nullptr;
            auto& object = made != nullptr ? *made : GetWorld().CreateObject(name, &content);
            return &object.AddComponent<ResultUI>();
        }));
    if (view != nullptr) {
        // Done for recycled cells as well as new ones, since a recycled cell still shows the
        // result it held before.
        view->SetData(result, Canvas().first, DisplayLanguage());
    }
    return view;
}

} // namespace Ossel
