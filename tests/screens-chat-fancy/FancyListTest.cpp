/*
 * Drives the fantasy chat's message list through a harness that runs the panel manager and shipped
 * templates on a fixture story. Messages are raised as story events or by skipping game time; the
 * tests then step frames and inspect the message log, the recycled cells in view, the scroller and
 * the events sent. A cell can be looked up only while its row is in view, so scroll position and
 * elapsed frames matter before each lookup. Several checks follow an action without a frame in
 * between, which pins the effect to the call itself rather than to a later update.
 */
#include "screens-chat-fancy/FancyHarness.h"

#include "platform/core/Random.h"
#include "platform/device/Haptics.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"
#include "runtime/core/PlatformServices.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/cells/ChatLineCount.h"
#include "screens/chat/fantasy/FancyChoiceUI.h"
#include "ui/ReducedMotion.h"
#include "ui/UIMaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Ossel {
namespace {

using OsselTest::FancyHarness;

// Keeps the JumpToEnd flag of each reload event sent during its lifetime, in order, so a test can
// check how many reloads came and of which kind. It registers itself on construction, so creating
// it after Open() leaves out the reloads of the opening.
class ReloadRecorder : public IEventObserver {
public:
    ReloadRecorder() { EventHandler::Register(this, EventID::OnReloadUI); }
    ~ReloadRecorder() override { EventHandler::Remove(this); }
    void HandleEvent(const EventData& resp) override
    {
        Reloads.push_back(dynamic_cast<const ReloadUIEvent&>(resp).JumpToEnd);
    }
    std::vector<bool> Reloads;
};

// Takes the picture viewer's place in the panel manager and notes what it was shown with. The
// parameter must hold a std::string: any_cast throws for another type, a const char* included.
class RecordingViewer : public BaseUI {
public:
    std::vector<std::string> Shown;

protected:
    void OnShow(const std::any& param) override
    {
        Shown.push_back(param.has_value() ? std::any_cast<std::string>(param) : "<none>");
    }
};

// The row's left and right padding is what indents a bubble, so the tests read the indent from
// here. The reference points into the cell's layout group and follows later changes to it.
const Platform::Padding& Row(FancyMessageUI& cell)
{
    return cell.Object().GetComponent<Platform::HorizontalLayoutGroup>()->GetPadding();
}
float Lean(FancyMessageUI& cell) { return cell.Object().Find("Bubble")->Transform().LocalEulerAngles().z; }
Platform::Image& Parchment(FancyMessageUI& cell)
{
    return *cell.Object().Find("Bubble")->GetComponent<Platform::Image>();
}
Platform::Text& Words(FancyMessageUI& cell)
{
    return *cell.Object().Find("Bubble/Text")->GetComponent<Platform::Text>();
}

// The harness is built anew for each test but not opened, because some tests must hold back the
// bundles or swap the preferences before the list first shows.
class FancyListTest : public ::testing::Test {
protected:
    FancyHarness h;
};

TEST_F(FancyListTest, CellHeightsFollowTheHandwritingLinesAndPicturesTakeAFixedCell)
{
    h.Open();
    auto font = ChatHandwritingFont();
    ASSERT_NE(font, nullptr);
    // The bubble's text width on the canvas, at the bubble's size 50.
    const float available = std::floor(h.Panels().CanvasResolution().first * 0.66f) - 98.0f;
    // The text grows until the line counter itself reports three lines, so the case holds for
    // whatever width the canvas gives.
    std::string threeLines = "Across";
    while (ChatLineCount(threeLines, available, *font, true, 50.0f) < 3) {
        threeLines += " the river";
    }
    const std::string oneLine = "Hello";
    ASSERT_EQ(ChatLineCount(oneLine, available, *font, true, 50.0f), 1);

    struct Case {
        std::string text;
        std::optional<std::string> picture;
        float height;
    };
    // Two more lines add 138 to the height (347 - 209). The last case has three lines of text and
    // a picture, yet expects the same 480 as the picture alone: the picture decides, not the
    // words.
    const std::vector<Case> cases{{oneLine, std::nullopt, 209.0f},
                                  {threeLines, std::nullopt, 347.0f},
                                  {"", std::string("3"), 480.0f},
                                  {threeLines, std::string("3"), 480.0f}};
    for (const auto& c : cases) {
        h.Deliver(c.text, Larkspur::MessageType::Received, c.picture);
    }
    h.WorldFrames(3);
    ASSERT_EQ(h.Driver().Messages.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The size is asked of the list by data index, so rows that are out of view are checked as
        // well.
        EXPECT_FLOAT_EQ(h.List->GetCellViewSize(h.Scroller(), static_cast<int>(i)), cases[i].height) << i;
    }
}

TEST_F(FancyListTest, EachBubbleLeansAndIndentsByItsIndexAndKeepsItsLookWhenRebuilt)
{
    h.Open();
    for (int i = 0; i < 6; ++i) {
        h.Deliver("line " + std::to_string(i),
                  i % 2 == 0 ? Larkspur::MessageType::Received : Larkspur::MessageType::AutoSent);
    }
    h.WorldFrames(3);
    const float width = h.Panels().CanvasResolution().first;
    // What the bubble's share of 0.66 leaves over, to be split between the two sides. On a canvas
    // 1242 wide it would be floor(422.28) = 422.
    const float margin = std::floor(width - 0.66f * width);
    auto look = [&](int i) {
        auto* cell = h.Cell(i);
        EXPECT_NE(cell, nullptr) << i;
        // EXPECT_NE does not stop the lambda, so a missing cell yields an empty tuple instead of a
        // null dereference. The sprite is kept as a raw pointer, which makes the later comparison
        // one of identity.
        return cell == nullptr
                   ? std::tuple<float, float, float, const void*>{}
                   : std::tuple<float, float, float, const void*>{Lean(*cell), Row(*cell).left, Row(*cell).right,
                                                                  Parchment(*cell).GetSprite().get()};
    };
    std::vector<std::tuple<float, float, float, const void*>> first;
    std::set<float> tilts;
    for (int i = 0; i < 6; ++i) {
        const bool received = i % 2 == 0;
        Platform::Random draws(static_cast<std::uint64_t>(i));
        const float tilt = draws.Range(-5.0f, 5.0f);
        // Seeding again restarts the sequence: tilt and indent are each the first draw for the
        // index, not two draws in a row. Without this the expected indent would differ from the
        // cell's.
        draws.Seed(static_cast<std::uint64_t>(i));
        const float indent = static_cast<float>(draws.Range(68, 163));
        const auto [lean, left, right, sprite] = look(i);
        EXPECT_NEAR(lean, tilt, 1e-4f) << i;
        EXPECT_FLOAT_EQ(received ? left : right, indent) << i;
        // Both paddings add up to the margin. With a margin of 422 and an indent of 100, a
        // received bubble has 100 on the left and 322 on the right; a sent one mirrors that.
        EXPECT_FLOAT_EQ(received ? right : left, margin - indent) << i;
        EXPECT_EQ(
            sprite,
            h.List
                ->BubbleSprite(received ? FancyScrollerUI::BubbleKind::Received : FancyScrollerUI::BubbleKind::Sent, i)
                .get());
        EXPECT_NE(sprite, nullptr);
        tilts.insert(tilt);
        first.push_back(look(i));
    }
    // Guards against a tilt that ignores the index: six rows must give at least four different
    // angles.
    EXPECT_GT(tilts.size(), 3u);

    // Rebuilt into other views: scroll the cells out and back, then reload.
    for (int i = 0; i < 30; ++i) {
        h.Deliver("more " + std::to_string(i));
    }
    h.RunSeconds(1.0);
    // Proves that row 0 has lost its view, so the comparison below is made on a cell that was
    // bound again.
    ASSERT_EQ(h.Cell(0), nullptr);
    h.Scroller().SetScrollPosition(0.0f);
    // False means no jump to the end, so the first rows stay in view for the lookups.
    ReloadUIEvent(false).Send();
    h.WorldFrames(1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(look(i), first[static_cast<std::size_t>(i)]) << i;
    }
}

TEST_F(FancyListTest, PlayerMessagesBecomePickedRepliesOnceShownAndLateParchmentStillArrives)
{
    // The parchment bundles stay pending until Complete(), so the cells are first bound without
    // sprites.
    h.Open(false);
    h.Deliver("Hi", Larkspur::MessageType::Received);
    h.Deliver("typed", Larkspur::MessageType::Sent);
    h.Deliver("marked", Larkspur::MessageType::Sent, std::nullopt, true);
    h.WorldFrames(2);
    ASSERT_EQ(h.Driver().Messages.size(), 3u);
    // Showing a Sent message is what sets its flag; the received one beside it must stay
    // untouched.
    EXPECT_TRUE(h.Driver().Messages[1].Sent);
    EXPECT_TRUE(h.Driver().Messages[2].Sent);
    EXPECT_FALSE(h.Driver().Messages[0].Sent);
    EXPECT_EQ(Parchment(*h.Cell(0)).GetSprite(), nullptr);
    EXPECT_EQ(Parchment(*h.Cell(1)).GetSprite(), nullptr);
    EXPECT_FALSE(h.Cell(1)->Object().Find("Bubble/Rune")->ActiveSelf());
    EXPECT_TRUE(h.Cell(2)->Object().Find("Bubble/Rune")->ActiveSelf());

    h.Platform.Bundles.Complete();
    h.WorldFrames(2);
    // Checked for null first, since a missing sprite on both sides would make the comparisons
    // below pass. The cells get their sprites without a reload sent from here.
    ASSERT_NE(h.List->PickedReplySprite(), nullptr);
    EXPECT_EQ(Parchment(*h.Cell(1)).GetSprite(), h.List->PickedReplySprite());
    EXPECT_EQ(Parchment(*h.Cell(2)).GetSprite(), h.List->PickedReplySprite());
    const auto received = h.List->BubbleSprite(FancyScrollerUI::BubbleKind::Received, 0);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(Parchment(*h.Cell(0)).GetSprite(), received);
    EXPECT_NE(received, h.List->PickedReplySprite());
}

TEST_F(FancyListTest, ArrivalsComeInAtOnceGlidingOnlyWhenTheNewestWasInView)
{
    h.Open();
    ReloadRecorder bus;
    // Cleared by hand so that the check after the first message shows the flag being set again.
    h.Driver().State()->SetWaitTime(false);
    h.Skip(Larkspur::TimeSpan::FromSeconds(60));
    h.WorldFrames(1);
    EXPECT_TRUE(h.Driver().State()->WaitTime());
    ASSERT_EQ(h.Driver().Messages.size(), 1u);
    EXPECT_EQ(Words(*h.Cell(0)).GetText(), "Hello");
    EXPECT_EQ(Words(*h.Cell(0)).GetFont(), ChatHandwritingFont());
    EXPECT_EQ(bus.Reloads, std::vector<bool>{true});

    // Enough rows to push the first ones out of view, so that scrolling to the top really hides
    // the newest message.
    for (int i = 0; i < 25; ++i) {
        h.Deliver("filler " + std::to_string(i));
    }
    h.RunSeconds(1.0);
    // The fillers caused reloads of their own; only the one for the next message is of interest.
    bus.Reloads.clear();
    h.Scroller().SetScrollPosition(0.0f);
    h.WorldFrames(1);
    h.Deliver("while reading back");
    h.WorldFrames(1);
    // No unread button here: the message is in the list at once, the view stays.
    EXPECT_EQ(h.Driver().Messages.back().Text, "while reading back");
    EXPECT_FALSE(h.Driver().NewMessage());
    EXPECT_EQ(bus.Reloads, std::vector<bool>{false});
    EXPECT_EQ(h.Scroller().ScrollPosition(), 0.0f);

    ResultSelectEvent(12).Send();
    // Read straight after the event with no frame between, so the list must jump to row 12 rather
    // than glide there.
    EXPECT_EQ(h.Scroller().StartDataIndex(), 12);
}

TEST_F(FancyListTest, ReplyBubblesLeaveTheNewestMessagesInViewAndStepAsideForTheSettingsSheet)
{
    h.Open();
    // The game's canvas: the panels are placed for it.
    h.Panels().UIRoot()->Transform().SetSizeDelta({1242.0f, 2688.0f});
    // 9060 + 2 = 9062 seconds after the start, the moment the decision is shown.
    const double prompt = FancyHarness::ChapterEnd + FancyHarness::PromptWait;
    h.Skip(Larkspur::TimeSpan::FromSeconds(static_cast<std::int64_t>(prompt)));
    h.RunSeconds(1.0);
    auto* choice = dynamic_cast<FancyChoiceUI*>(h.Panels().GetUI(UINameConfig::FancyChoicePanel));
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->Options().size(), 2u);
    // The newest message, the question itself, sits above every bubble.
    auto* newest = h.Cell(static_cast<int>(h.Driver().Messages.size()) - 1);
    ASSERT_NE(newest, nullptr);
    // The rect's y is its lower edge and y grows upwards, so a reply bubble clears the message
    // when its y + height is at most this value.
    const float newestBottom = newest->Object().Find("Bubble")->Transform().WorldRect().y;
    for (auto* option : choice->Options()) {
        const auto bubble = option->Transform().WorldRect();
        EXPECT_LE(bubble.y + bubble.height, newestBottom) << option->TextString();
        EXPECT_TRUE(option->Object().ActiveInHierarchy());
    }

    ShowBottomEvent(true, UINameConfig::SettingsPanel, true).Send();
    for (auto* option : choice->Options()) {
        EXPECT_FALSE(option->Object().ActiveInHierarchy()) << option->TextString();
    }
    ShowBottomEvent(false, UINameConfig::SettingsPanel, false).Send();
    for (auto* option : choice->Options()) {
        EXPECT_TRUE(option->Object().ActiveInHierarchy()) << option->TextString();
    }

    // The pick lets the list down again.
    const float raised = h.List->Transform().WorldRect().height;
    choice->Options()[1]->Choose();
    h.RunSeconds(1.0);
    EXPECT_GT(h.List->Transform().WorldRect().height, raised);
}

TEST_F(FancyListTest, TappedReplyBubbleIsAppendedAnsweredAndSavedAtOnce)
{
    h.Open();
    const double prompt = FancyHarness::ChapterEnd + FancyHarness::PromptWait;
    h.Skip(Larkspur::TimeSpan::FromSeconds(static_cast<std::int64_t>(prompt)));
    h.WorldFrames(3);
    auto* choice = dynamic_cast<FancyChoiceUI*>(h.Panels().GetUI(UINameConfig::FancyChoicePanel));
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->Options().size(), 2u);
    const std::size_t before = h.Driver().Messages.size();
    // Emptied so that the data file found after the choice can only have been written by it.
    h.Platform.Storage.Files.clear();

    ReloadRecorder bus;
    choice->Options()[1]->Choose();
    // No frame has run since Choose(), so the append, the reload, the save and the story's
    // progress all have to happen within that call.
    ASSERT_EQ(h.Driver().Messages.size(), before + 1);
    const auto& reply = h.Driver().Messages.back();
    EXPECT_EQ(reply.Type, Larkspur::MessageType::Notification);
    EXPECT_EQ(reply.Text, "Go right");
    EXPECT_TRUE(reply.Sent);
    EXPECT_FALSE(reply.CGId.has_value());
    EXPECT_EQ(reply.Time, TimeMaster::Instance()->GameTime());
    EXPECT_EQ(bus.Reloads, std::vector<bool>{true});
    EXPECT_TRUE(h.Platform.Storage.Exists("/data.bin"));
    EXPECT_EQ(h.Platform.Prefs.GetInt("ReadMessageCount", -1), static_cast<int>(h.Driver().Messages.size()));
    const auto& progression = h.Driver().State()->Progression();
    // The first entry is the answered chapter with reply index 1 ("Right"); the second is chapter
    // 3, where that reply leads.
    ASSERT_EQ(progression.size(), 2u);
    EXPECT_EQ(progression[0]->ResponseIndex, 1);
    EXPECT_EQ(progression[1]->ChapterId, "3");

    h.RunSeconds(0.5);
    auto* cell = h.Cell(static_cast<int>(before));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Words(*cell).GetText(), "Go right");
    EXPECT_EQ(Words(*cell).GetColor(), FancyMessageUI::PickedInk);
    EXPECT_EQ(Parchment(*cell).GetSprite(), h.List->PickedReplySprite());
    // Half a second later there is still just one new message, so the story state does not deliver
    // the picked reply a second time.
    EXPECT_EQ(h.Driver().Messages.size(), before + 1);

    // A default choice carries no decision and appends nothing.
    SelectChoiceEvent(nullptr, nullptr, std::nullopt).Send();
    EXPECT_EQ(h.Driver().Messages.size(), before + 1);
}

TEST_F(FancyListTest, ReducedMotionKeepsBubblesStillAndPlainThroughTheEndPerformance)
{
    Platform::MemoryPreferences prefs;
    prefs.SetInt(ReducedMotion::PrefKey, 1);
    auto& services = PlatformServices::Get();
    // The services object is shared by the whole process while the test's preferences are a local,
    // so the former store is remembered to be put back at the end.
    Platform::IPreferenceStore* const before = services.Preferences;
    services.Preferences = &prefs;
    Platform::RecordingVibrator vibrator;
    // The vibrator is held statically, and the harness, being a fixture member, outlives this
    // local recorder; hence the reset to null at the end.
    FancyScrollerUI::SetVibrator(&vibrator);
    h.Open();
    for (int i = 0; i < 3; ++i) {
        h.Deliver("trembling " + std::to_string(i));
    }
    h.WorldFrames(2);
    auto* cell = h.Cell(1);
    ASSERT_NE(cell, nullptr);
    const auto rest = cell->Transform().AnchoredPosition();

    h.Panels().OnSpecialEvent("9003");
    EXPECT_TRUE(h.List->IsInEndPerformance());
    // The beat still comes (the phone's vibration); nothing on screen moves or flickers.
    EXPECT_EQ(vibrator.Count(), 1);
    for (int frame = 0; frame < 120; ++frame) {
        EXPECT_EQ(cell->Transform().AnchoredPosition(), rest) << "frame " << frame;
        EXPECT_EQ(Words(*cell).GetFont(), ChatHandwritingFont()) << "frame " << frame;
        h.WorldFrames(1);
    }
    // The first beat came with the event itself. The 120 frames take in the next one at 1.5
    // seconds and end before the one at 3.
    EXPECT_EQ(vibrator.Count(), 2);
    h.Panels().OnSpecialEvent("0003");
    FancyScrollerUI::SetVibrator(nullptr);
    services.Preferences = before;
}

TEST_F(FancyListTest, EndPerformanceMakesBubblesTrembleAndFlickerIntoRunesOnEachBeat)
{
    Platform::RecordingVibrator vibrator;
    FancyScrollerUI::SetVibrator(&vibrator);
    h.Open();
    for (int i = 0; i < 3; ++i) {
        h.Deliver("trembling " + std::to_string(i));
    }
    h.WorldFrames(2);
    // Showing the list clears the intensity half a second later.
    h.Panels().ScreenEffectIntensity = 5;
    h.List->Hide();
    h.List->Show({});
    h.RunSeconds(0.6);
    EXPECT_EQ(h.Panels().ScreenEffectIntensity, 0);
    auto* cell = h.Cell(1);
    ASSERT_NE(cell, nullptr);
    const auto rest = cell->Transform().AnchoredPosition();

    h.Panels().OnSpecialEvent("9003");
    EXPECT_TRUE(h.List->IsInEndPerformance());
    EXPECT_EQ(vibrator.Count(), 1);
    EXPECT_TRUE(cell->IsVibrating());
    EXPECT_EQ(Words(*cell).GetFont(), ChatRuneFont());
    // Were both fonts the same, the flicker checks around this line could not tell runes from
    // handwriting.
    EXPECT_NE(ChatRuneFont(), ChatHandwritingFont());
    float furthest = 0.0f;
    for (int frame = 0; frame < 12; ++frame) {
        const auto at = cell->Transform().AnchoredPosition() - rest;
        const float away = std::sqrt(at.x * at.x + at.y * at.y);
        // The shake stays within 9 units of the resting place; the small extra allows for rounding
        // in the square root.
        EXPECT_LE(away, 9.0f + 1e-3f);
        furthest = std::max(furthest, away);
        h.WorldFrames(1);
    }
    // The bound above would also hold for a bubble that never moved, so at least one frame must
    // show some distance.
    EXPECT_GT(furthest, 0.0f);
    EXPECT_EQ(Words(*cell).GetFont(), ChatHandwritingFont());
    // At least a second of the shake's own waits.
    h.RunSeconds(1.05);
    EXPECT_FALSE(cell->IsVibrating());
    EXPECT_EQ(cell->Transform().AnchoredPosition(), rest);
    // The beat comes every 13.5 / 9 seconds.
    h.RunSeconds(0.25);
    EXPECT_EQ(vibrator.Count(), 2);
    EXPECT_TRUE(cell->IsVibrating());

    h.Panels().OnSpecialEvent("0003");
    EXPECT_FALSE(h.List->IsInEndPerformance());
    // Long enough for two more beats at 1.5 seconds each, so an unchanged count shows that the
    // performance has really stopped.
    h.RunSeconds(4.0);
    EXPECT_EQ(vibrator.Count(), 2);
    EXPECT_FALSE(cell->IsVibrating());
    EXPECT_EQ(cell->Transform().AnchoredPosition(), rest);
    FancyScrollerUI::SetVibrator(nullptr);
}

TEST_F(FancyListTest, BottomPanelsShrinkTheListAndTheLastToCloseRestoresItWithoutScrolling)
{
    h.Open();
    for (int i = 0; i < 30; ++i) {
        h.Deliver("filler " + std::to_string(i));
    }
    h.RunSeconds(1.0);
    const auto size = h.List->Transform().SizeDelta();
    auto y = [&] { return h.List->Transform().LocalPosition().y; };
    EXPECT_FLOAT_EQ(y(), -80.0f);

    ShowBottomEvent(true, UINameConfig::SettingsPanel, false).Send();
    h.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(y(), -80.0f);
    // Nothing moved after 0.3 seconds but the list has by 0.5, so the shrinking waits a moment
    // after the panel opens.
    h.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(y(), 320.0f);
    // The position rises by 400, half of the 800 taken from the height. With a centred pivot that
    // keeps the top edge in place and lifts only the bottom.
    EXPECT_FLOAT_EQ(h.List->Transform().SizeDelta().y, size.y - 800.0f);
    h.RunSeconds(0.5);
    EXPECT_EQ(h.Scroller().EndDataIndex(), 29);

    // The second panel opens before the first one closes, so the set of open panels is never empty
    // and the list stays shrunk.
    ShowBottomEvent(true, UINameConfig::LanguagePanel, false).Send();
    ShowBottomEvent(false, UINameConfig::SettingsPanel, true).Send();
    h.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(y(), 320.0f);
    // A position away from the end, so that any scrolling caused by the restore would show.
    h.Scroller().SetScrollPosition(400.0f);
    ShowBottomEvent(false, UINameConfig::LanguagePanel, true).Send();
    // Unlike the shrinking, the restore is complete as soon as the event returns. The half second
    // after it is there to catch a scroll that starts late.
    EXPECT_FLOAT_EQ(y(), -80.0f);
    EXPECT_FLOAT_EQ(h.List->Transform().SizeDelta().y, size.y);
    h.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(h.Scroller().ScrollPosition(), 400.0f);
    EXPECT_FALSE(h.Scroller().IsTweening());
    EXPECT_TRUE(h.List->BottomPanels().empty());
}

TEST_F(FancyListTest, TappedPictureOpensTheViewer)
{
    h.Open();
    // Registered before the tap, so the panel manager creates the recorder and not the real
    // viewer.
    h.Panels().RegisterPanel<RecordingViewer>(UINameConfig::EnlargeCGUI);
    h.Deliver("", Larkspur::MessageType::Received, std::string("3"));
    h.WorldFrames(4);
    auto* cell = h.Cell(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->CGID(), "3");
    EXPECT_TRUE(cell->IsCGNow());
    // A picture cell draws no parchment behind the picture.
    EXPECT_EQ(Parchment(*cell).GetSprite(), nullptr);
    cell->OnPointerClick({});
    h.RunSeconds(0.5);
    auto* viewer = dynamic_cast<RecordingViewer*>(h.Panels().GetUI(UINameConfig::EnlargeCGUI));
    ASSERT_NE(viewer, nullptr);
    // Only the latest showing counts, so the test does not depend on how many times the panel was
    // shown while opening.
    EXPECT_EQ(viewer->Shown.back(), "3");
    EXPECT_TRUE(viewer->IsShow());
}

} // namespace
} // namespace Ossel
