/*
 * Drives the chat's message list with story events and taps, then checks what the list, its cells
 * and the unread button show. A message goes in through the harness, frames are run so that cells,
 * glides and delayed moves catch up, and only then are the results read, so the frame calls
 * between steps matter. The fixture opens the panels before a test body starts, while the skip
 * test at the end builds its own harness because its preference has to be set first. One recorder
 * notes whether reloads ask for a jump to the end, another what the picture viewer is shown.
 */
#include "screens-chat-list/ListHarness.h"

#include "platform/render/ColorMath.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Text.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/language/LanguageMaster.h"
#include "screens/chat/cells/MessageUI.h"
#include "screens/chat/cells/UnreadLineUI.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Ossel {
namespace {

using OsselTest::ListHarness;

// Keeps one flag per reload event, in the order they arrive, so comparing the vector checks both
// how many reloads were sent and whether each asked for a jump. It hears only what is sent after
// its construction, which is why the tests create it just before the step they watch.
class ReloadRecorder : public IEventObserver {
public:
    ReloadRecorder() { EventHandler::Register(this, EventID::OnReloadUI); }
    void HandleEvent(const EventData& resp) override
    {
        // The cast is to a reference, so an event of another type under this id throws instead of
        // adding a wrong flag.
        Reloads.push_back(dynamic_cast<const ReloadUIEvent&>(resp).JumpToEnd);
    }
    std::vector<bool> Reloads;
};

// The picture viewer as the message cells see it: a panel with its own class.
class RecordingViewer : public BaseUI {
public:
    std::vector<std::string> Shown;

protected:
    void OnShow(const std::any& param) override
    {
        Shown.push_back(param.has_value() ? std::any_cast<std::string>(param) : "<none>");
    }
};

class MessageListTest : public ::testing::Test {
protected:
    void SetUp() override { h.Open(); }

    // Fills the list past its height and lets it settle at the bottom.
    void FillAndSettle()
    {
        // The thirty messages are raised without a frame between them. The second of frames
        // afterwards lets the list take them in and finish moving, so callers start from a still
        // list whose last cell, index 29, is in view.
        h.DeliverMany(30);
        h.RunSeconds(1.0);
        ASSERT_EQ(h.Driver().Messages.size(), 30u);
        ASSERT_TRUE(h.AtBottom());
    }

    // Searches only the views that are active now, so a cell that is scrolled out gives null. A
    // view of another class at that index gives null too, which lets a test tell an unread line
    // from a message.
    template <class T> T* VisibleCell(int dataIndex)
    {
        for (auto* view : h.List().ActiveViews()) {
            if (view->DataIndex() == dataIndex) {
                return dynamic_cast<T*>(view);
            }
        }
        return nullptr;
    }

    ListHarness h;
};

TEST_F(MessageListTest, StoryMessagesAreAppendedAtOnceToAnEmptyListAndTheListJumpsToTheEnd)
{
    ReloadRecorder bus;
    EXPECT_EQ(h.List().NumberOfCells(), 0);
    // The skip brings the story to its first message, 60 s in, without running that many frames.
    // The single frame after it lets the driver and the list react.
    h.Skip(Larkspur::TimeSpan::FromSeconds(60));
    h.WorldFrames(1);
    ASSERT_EQ(h.Driver().Messages.size(), 1u);
    EXPECT_EQ(h.Driver().Messages[0].Text, "Hello");
    // No message is left waiting: with nothing to scroll back through, the arrival goes straight
    // into the driver's list.
    EXPECT_FALSE(h.Driver().NewMessage());
    EXPECT_EQ(h.List().NumberOfCells(), 1);
    ASSERT_EQ(bus.Reloads, std::vector<bool>{true});
    auto* cell = VisibleCell<MessageUI>(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Object().Find("Bubble/Text")->GetComponent<Platform::Text>()->GetText(), "Hello");
    EXPECT_EQ(cell->Object().Find("TimePadding/Time")->GetComponent<Platform::Text>()->GetText(), "09:01");
}

TEST_F(MessageListTest, WhileTheNewestMessageIsInViewArrivalsGlideTheListToTheBottom)
{
    FillAndSettle();
    const float before = h.List().ScrollPosition();
    h.Deliver("one more");
    h.WorldFrames(1);
    EXPECT_EQ(h.Driver().Messages.back().Text, "one more");
    // Read after a single frame, while the glide is still under way. The half second that follows
    // is long enough for it to end.
    EXPECT_TRUE(h.List().IsTweening());
    h.RunSeconds(0.5);
    EXPECT_GT(h.List().ScrollPosition(), before);
    EXPECT_TRUE(h.AtBottom());
    // The glide ended where a jump to the newest message's bottom lands.
    const float glided = h.List().ScrollPosition();
    // Index 30 is the newest message: thirty from the fill take 0 to 29, and one more was
    // delivered. Jumping there must leave the position unchanged.
    h.List().JumpToDataIndex(30, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(h.List().ScrollPosition(), glided);
    EXPECT_FALSE(h.Scroller->UnreadButton()->ActiveSelf());
}

TEST_F(MessageListTest, ScrolledBackArrivalsWaitOnTheUnreadButtonUntilItIsTapped)
{
    FillAndSettle();
    // Position 0 is the top of the list. It takes the newest message out of view, which is the
    // condition that makes later arrivals wait.
    h.List().SetScrollPosition(0.0f);
    h.WorldFrames(1);
    ASSERT_FALSE(h.AtBottom());

    // The button is still hidden here, so the lookup passes true to find the text below an
    // inactive object.
    auto* count = h.Scroller->UnreadButton()->GetComponentInChildren<Platform::Text>(true);
    for (int i = 1; i <= 3; ++i) {
        h.Deliver("waiting " + std::to_string(i));
        h.WorldFrames(2);
        EXPECT_TRUE(h.Scroller->UnreadButton()->ActiveSelf());
        EXPECT_EQ(count->GetText(), std::to_string(i));
    }
    // The three arrivals are held back: the driver still lists the thirty old messages, and the
    // player's scroll position has not moved.
    EXPECT_EQ(h.Driver().Messages.size(), 30u);
    EXPECT_EQ(h.List().ScrollPosition(), 0.0f);

    // A reload while they wait: the cell at the read count is the unread
    // line, the later cells show the message before their index, and the
    // number of cells does not grow.
    ReloadUIEvent(false).Send();
    // With 30 messages listed and 3 waiting, the read count is 27. Cells 0 to 26 keep their own
    // messages, cell 27 is the unread line, and cell 28 shows message 27.
    EXPECT_EQ(h.List().NumberOfCells(), 30);
    const int read = h.Driver().ReadMessageCount();
    EXPECT_EQ(read, 27);
    EXPECT_FLOAT_EQ(h.Scroller->GetCellViewSize(h.List(), read), ScrollerUI::UnreadLineHeight);
    // Jumping to the cell after the line brings both into view, as VisibleCell finds only active
    // views.
    h.List().JumpToDataIndex(read + 1, 1.0f, 1.0f);
    auto* line = VisibleCell<UnreadLineUI>(read);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Object().Find("Text")->GetComponent<Platform::Text>()->GetText(),
              "\u2014You have 3 unread messages\u2014");
    auto* after = VisibleCell<MessageUI>(read + 1);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Object().Find("Bubble/Text")->GetComponent<Platform::Text>()->GetText(),
              h.Driver().Messages[static_cast<std::size_t>(read)].Text);
    // Back to the top, so that the tap below has a distance to glide over.
    h.List().SetScrollPosition(0.0f);
    h.WorldFrames(1);

    // Created only now, so the reload sent by hand above is not counted with the one the tap
    // causes.
    ReloadRecorder bus;
    h.Scroller->UnreadButton()->GetComponent<Platform::Button>()->OnClick().Emit();
    // The tap reloads once without a jump to the end, since the list is to glide to the new
    // messages instead. The three that waited then join the thirty, which makes 33, with the first
    // new one at index 30 and the newest at 32.
    EXPECT_EQ(bus.Reloads, std::vector<bool>{false});
    ASSERT_EQ(h.Driver().Messages.size(), 33u);
    EXPECT_EQ(h.Driver().Messages.back().Text, "waiting 3");
    EXPECT_TRUE(h.List().IsTweening());
    h.RunSeconds(0.3);
    // The glide brings the new messages into view, the first of them and
    // the newest.
    EXPECT_LE(h.List().StartDataIndex(), 30);
    EXPECT_EQ(h.List().EndDataIndex(), 32);
    EXPECT_FALSE(h.Scroller->UnreadButton()->ActiveSelf());
    EXPECT_EQ(count->GetText(), "");
}

TEST_F(MessageListTest, BottomPanelsShrinkTheListAfterADelayAndTheLastToCloseGrowsItAtOnce)
{
    const auto size = h.Scroller->Transform().SizeDelta();
    auto place = [&] {
        const auto p = h.Scroller->Transform().LocalPosition();
        return Platform::Vector2{p.x, p.y};
    };
    EXPECT_FLOAT_EQ(place().y, -50.75f);

    // The shrink waits: 0.3 s after the event nothing has moved, and by 0.5 s it is done. The
    // height loses 800 and the position rises by half of that, from -50.75 to 349.25, which holds
    // the top edge still when the pivot is centred.
    ShowBottomEvent(true, UINameConfig::ChoicePanel, false).Send();
    h.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(place().y, -50.75f);
    h.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(place().y, 349.25f);
    EXPECT_FLOAT_EQ(h.Scroller->Transform().SizeDelta().y, size.y - 800.0f);

    // A panel that reports itself open twice is kept once, so the set holds two names. One close
    // per panel is then enough, and closing the choice panel leaves the list shrunk because the
    // settings panel is still open.
    ShowBottomEvent(true, UINameConfig::SettingsPanel, false).Send();
    ShowBottomEvent(true, UINameConfig::SettingsPanel, false).Send();
    EXPECT_EQ(h.Scroller->BottomPanels().size(), 2u);
    ShowBottomEvent(false, UINameConfig::ChoicePanel, true).Send();
    h.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(place().y, 349.25f);

    // Closing the last one while a shrink is still pending cancels it.
    ShowBottomEvent(true, UINameConfig::ChoicePanel, false).Send();
    ShowBottomEvent(false, UINameConfig::ChoicePanel, false).Send();
    ShowBottomEvent(false, UINameConfig::SettingsPanel, false).Send();
    EXPECT_FLOAT_EQ(place().y, -50.75f);
    EXPECT_FLOAT_EQ(h.Scroller->Transform().SizeDelta().y, size.y);
    // Runs past the delay, so a shrink that had survived the closing would show up here.
    h.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(place().y, -50.75f);
    EXPECT_FALSE(h.List().IsTweening());
}

TEST_F(MessageListTest, PictureBubbleShowsThePictureAndAReusedViewShowsTextAgain)
{
    // An id with empty text makes a bubble of the picture alone. The id has to be "3", the picture
    // bundle the harness provides, and the extra frames give the load time to finish.
    h.Deliver("", Larkspur::MessageType::Received, "3");
    h.WorldFrames(4);
    ASSERT_EQ(h.Driver().Messages.size(), 1u);
    EXPECT_FLOAT_EQ(h.Scroller->GetCellViewSize(h.List(), 0), 420.0f);
    auto* cell = VisibleCell<MessageUI>(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->CGID(), "3");
    auto* picture = cell->Object().Find("Bubble/RawImage");
    EXPECT_NE(picture->GetComponent<Platform::RawImage>()->GetTexture(), nullptr);
    EXPECT_FLOAT_EQ(picture->GetComponent<Platform::LayoutElement>()->PreferredWidth(), 605.0f);
    EXPECT_FLOAT_EQ(picture->GetComponent<Platform::LayoutElement>()->PreferredHeight(), 340.0f);
    EXPECT_FALSE(cell->Object().Find("Bubble")->GetComponent<Platform::Image>()->Enabled());

    Larkspur::Message text;
    text.Text = "back to words";
    // Calling SetData on the live cell does what the list does when it reuses a view. What the
    // picture changed has to be undone: the id, the bubble's own image, the preferred width and
    // the texture.
    cell->SetData(text, 1080.0f, SystemLanguage::English);
    EXPECT_TRUE(cell->CGID().empty());
    EXPECT_TRUE(cell->Object().Find("Bubble")->GetComponent<Platform::Image>()->Enabled());
    EXPECT_FLOAT_EQ(picture->GetComponent<Platform::LayoutElement>()->PreferredWidth(), 0.0f);
    EXPECT_EQ(picture->GetComponent<Platform::RawImage>()->GetTexture(), nullptr);

    Larkspur::Message sent;
    sent.Type = Larkspur::MessageType::Sent;
    sent.Text = "mine";
    cell->SetData(sent, 1080.0f, SystemLanguage::English);
    const auto* row = cell->Object().GetComponent<Platform::HorizontalLayoutGroup>();
    EXPECT_EQ(row->ChildAlignment(), Platform::TextAnchor::LowerRight);
    // The far margin: 1080 less two thirds of it (367.2), rounded down, less 181.
    EXPECT_FLOAT_EQ(row->GetPadding().left, 186.0f);
    EXPECT_FLOAT_EQ(row->GetPadding().right, 61.0f);
    // The bubble becomes the last child, which puts it at the right end of a row laid out from
    // left to right.
    EXPECT_EQ(cell->Object().Children().back()->Name(), "Bubble");
    // The view came from the received template and now looks like a fresh
    // view of the sent one.
    auto sentTemplate = nlohmann::json::parse(OsselTest::ReadFile(h.Content + "/UI/SentMessageUI.json"));
    // The template is read by position, so reordering the children or components in the JSON means
    // changing these indexes as well.
    const auto& bubble = sentTemplate["children"][0];
    ASSERT_EQ(bubble["name"], "Bubble");
    EXPECT_EQ(cell->Object().Find("Bubble")->GetComponent<Platform::Image>()->GetColor(),
              *Platform::ParseHexColor(bubble["components"][0]["color"].get<std::string>()));
    EXPECT_EQ(cell->Object().Find("Bubble/Text")->GetComponent<Platform::Text>()->GetColor(),
              *Platform::ParseHexColor(bubble["children"][1]["components"][0]["color"].get<std::string>()));
}

TEST_F(MessageListTest, CaptionedPictureBubbleHoldsThePictureAndTheWholeCaption)
{
    // The bubble takes the cell's height, so a cell sized for the picture
    // alone cuts the caption off after its first line.
    h.Deliver("he let me take a photo. he's proud of his hat and of the feather on it, the longest in town",
              Larkspur::MessageType::Received, "3");
    h.WorldFrames(4);
    auto* cell = VisibleCell<MessageUI>(0);
    ASSERT_NE(cell, nullptr);
    // Lays the cell out now, so that the heights read below belong to the present text and
    // picture.
    Platform::LayoutRebuilder::Rebuild(cell->Object());
    const auto height = [cell](const char* path) { return cell->Object().Find(path)->Transform().LocalRect().height; };
    const auto* caption = cell->Object().Find("Bubble/Text")->GetComponent<Platform::Text>();
    const float wrapped = caption->GetLayoutSizes().preferredHeight;
    EXPECT_GT(wrapped, 100.0f) << "the caption wraps onto a second line";
    EXPECT_FLOAT_EQ(height("Bubble/RawImage"), MessageUI::PictureHeight);
    EXPECT_GE(height("Bubble/Text"), wrapped - 0.5f);
}

TEST_F(MessageListTest, TappingAPictureSlidesTheViewerInFromTheRightOnTop)
{
    h.Panels().RegisterPanel<RecordingViewer>(UINameConfig::EnlargeCGUI);
    h.Deliver("no picture here");
    h.Deliver("", Larkspur::MessageType::Received, "3");
    h.WorldFrames(4);
    // Cell 0 has no picture, so tapping it must open nothing. It is tried first, while a viewer
    // that appears could only have come from this tap.
    VisibleCell<MessageUI>(0)->OnPointerClick({});
    h.WorldFrames(2);
    EXPECT_EQ(h.Panels().GetUI(UINameConfig::EnlargeCGUI), nullptr);

    VisibleCell<MessageUI>(1)->OnPointerClick({});
    auto* viewer = dynamic_cast<RecordingViewer*>(h.Panels().GetUI(UINameConfig::EnlargeCGUI));
    ASSERT_NE(viewer, nullptr);
    // The last child of the root is drawn over its siblings, so this is the check for being on
    // top.
    EXPECT_EQ(&viewer->Object(), h.Panels().UIRoot()->Children().back());
    h.WorldFrames(1);
    EXPECT_GT(viewer->Transform().LocalPosition().x, 0.0f);
    h.RunSeconds(0.3);
    EXPECT_TRUE(viewer->IsShow());
    EXPECT_FLOAT_EQ(viewer->Transform().LocalPosition().x, 0.0f);
    ASSERT_FALSE(viewer->Shown.empty());
    EXPECT_EQ(viewer->Shown.back(), "3");
}

TEST_F(MessageListTest, CellHeightsFollowTheLanguageAndTheEstimatedLines)
{
    Larkspur::Message one;
    one.Text = "Hi";
    Larkspur::Message picture;
    picture.CGId = "3";
    // One line in English: 2 * 12 + 56 + 61 = 141. Japanese has 32 in place of 12, which gives
    // 181, and the picture's height grows by the same 40, from 420 to 460.
    EXPECT_FLOAT_EQ(ScrollerUI::MessageHeight(one, 1080.0f), 2 * 12 + 56 + 61);
    EXPECT_FLOAT_EQ(ScrollerUI::MessageHeight(picture, 1080.0f), 420.0f);
    h.Deliver("Hi");
    h.WorldFrames(1);
    EXPECT_FLOAT_EQ(h.Scroller->GetCellViewSize(h.List(), 0), 2 * 12 + 56 + 61);
    LanguageMaster::Instance()->Language = SystemLanguage::Japanese;
    h.WorldFrames(3);
    // Heights measured in another language are not reused.
    EXPECT_FLOAT_EQ(h.Scroller->GetCellViewSize(h.List(), 0), 2 * 32 + 56 + 61);
    EXPECT_FLOAT_EQ(ScrollerUI::MessageHeight(picture, 1080.0f), 460.0f);
    EXPECT_FLOAT_EQ(ScrollerUI::MessageHeight(one, 1080.0f), 2 * 32 + 56 + 61);
}

} // namespace
} // namespace Ossel

namespace Ossel {
namespace {

// Uses no fixture, because SetUp would have opened the panels before the preference could be set.
// Each value gets a fresh harness, and only a skip value of 0 leaves the story waiting.
TEST(MessageListSkipTest, TheListSetsTheStoryWaitingFromTheSkipPreference)
{
    for (const int skip : {0, 1}) {
        SCOPED_TRACE(skip);
        OsselTest::ListHarness h;
        h.Platform.Prefs.SetInt("skip", skip);
        h.Open();
        EXPECT_EQ(h.Driver().State()->WaitTime(), skip == 0);
    }
}

} // namespace
} // namespace Ossel
