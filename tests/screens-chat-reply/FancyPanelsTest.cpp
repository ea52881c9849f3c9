/*
 * Drives the fancy choice bubbles and the fancy input bar on the reply harness, without the chat
 * scene. For the bubbles, a choice event sent on the bus fills the panel, taps or drag calls act
 * on a bubble, and the pick comes back over the bus, where a recorder keeps it. Each test then
 * compares picks, positions, materials or sprites after a set number of frames, so the timings are
 * part of what is checked.
 */
#include "screens-chat-reply/ReplyHarness.h"

#include "runtime/bundles/CGMaster.h"
#include "screens/chat/fantasy/FancyChoiceUI.h"
#include "screens/chat/fantasy/FancyInputUI.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using OsselTest::ReplyHarness;

// The picks the bus carried: option and the decision's option text.
class PickRecorder : public IEventObserver {
public:
    PickRecorder() { EventHandler::Register(this, EventID::OnSelectChoice); }
    void HandleEvent(const EventData& resp) override
    {
        // The asserts guard the dereferences below, but a failed one leaves only this handler and
        // the test runs on. With TwoWays, option 1 is stored as {1, "Go"}, so an index paired with
        // the wrong decision shows up.
        const auto* choice = dynamic_cast<const SelectChoiceEvent*>(&resp);
        ASSERT_NE(choice, nullptr);
        ASSERT_NE(choice->Args, nullptr);
        ASSERT_TRUE(choice->OptionID.has_value());
        Picks.emplace_back(*choice->OptionID,
                           choice->Args->Decision.Branches.at(static_cast<std::size_t>(*choice->OptionID)).Text);
    }
    std::vector<std::pair<int, std::string>> Picks;
};

Larkspur::DecisionEventArgs TwoWays()
{
    // Both branches end in the same "2", so only the index and the text tell them apart.
    Larkspur::DecisionEventArgs args;
    for (const char* text : {"Stay", "Go"}) {
        args.Decision.Branches.push_back(
            {text, Larkspur::Storyboard::Response({{text, Larkspur::TimeSpan::Zero()}}, {}), "2"});
    }
    return args;
}

class FancyChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The harness registers no template for this panel, so it must be added before ShowUI asks
        // for it. Its rectangle is the drop area of the drag test.
        h.Templates["UI/FancyScrollerPanel"] = [](Platform::World& world) {
            auto& list = world.CreateObject("FancyScrollerPanel");
            list.Transform().SetSizeDelta({1000.0f, 800.0f});
            list.Transform().SetAnchoredPosition({0.0f, 400.0f});
            return &list;
        };
        h.Start();
        list = h.Panels().ShowUI<BaseUI>(UINameConfig::FancyScrollerPanel);
        panel = h.Panels().ShowUI<FancyChoiceUI>(UINameConfig::FancyChoicePanel);
        ASSERT_NE(panel, nullptr);
        // The event carries the address of args and a pick reads it back through Args, so args is
        // a fixture member that lives as long as the test. The options must exist as soon as Send
        // returns, with no frame in between.
        CreateChoiceEvent(&args).Send();
        ASSERT_EQ(panel->Options().size(), 2u);
    }

    FancyOptionUI& Bubble(std::size_t k) { return *panel->Options()[k]; }
    Platform::Vector2 Centre(const Platform::Component& c) const { return c.Transform().WorldRect().Center(); }

    ReplyHarness h;
    Larkspur::DecisionEventArgs args = TwoWays();
    BaseUI* list = nullptr;
    FancyChoiceUI* panel = nullptr;
};

TEST_F(FancyChoiceTest, BubblesDissolveInThenATapPicksOneAndTheRestGoQuietly)
{
    EXPECT_EQ(Bubble(0).TextString(), "Stay");
    EXPECT_EQ(Bubble(1).TextString(), "Go");
    EXPECT_FLOAT_EQ(h.Position(Bubble(0)).y, 504.5f - 248.0f);
    EXPECT_FLOAT_EQ(h.Position(Bubble(1)).y, 504.5f - 544.0f);
    // Read before any frame runs: the material exists only while the bubble dissolves, and is gone
    // 1.1 s later.
    ASSERT_NE(Bubble(0).DissolveMaterial(), nullptr);
    EXPECT_EQ(Bubble(0).DissolveMaterial()->GetFloat("_Direction"), 1.0f);
    EXPECT_EQ(Bubble(1).DissolveMaterial()->GetFloat("_Direction"), 0.0f);

    h.RunSeconds(0.5);
    // Half a second brings the threshold to about 0.5; the tolerance leaves room for whole frames.
    EXPECT_NEAR(Bubble(0).DissolveMaterial()->GetFloat("_Threshold"), 0.5f, 0.03f);
    h.RunSeconds(0.6);
    EXPECT_EQ(Bubble(0).DissolveMaterial(), nullptr);

    // The recorder registers in its constructor, so it has to exist before the tap.
    PickRecorder picks;
    h.Tap(&Bubble(1).Object());
    h.WorldFrames(2);
    EXPECT_EQ(picks.Picks, (std::vector<std::pair<int, std::string>>{{1, "Go"}}));
    EXPECT_TRUE(panel->Options().empty());
    EXPECT_FALSE(panel->IsShow());
}

TEST_F(FancyChoiceTest, DraggedBubblePicksOnlyWhenDroppedOnTheMessageList)
{
    PickRecorder picks;
    auto& bubble = Bubble(0);
    const auto origin = h.Position(bubble);
    Platform::PointerEventData drag;
    drag.position = Centre(bubble);
    bubble.OnBeginDrag(drag);
    // The pointer starts at the bubble's centre and moves by (30, 120); the bubble must move by
    // the same amount.
    drag.position = drag.position + Platform::Vector2{30.0f, 120.0f};
    bubble.OnDrag(drag);
    EXPECT_FLOAT_EQ(h.Position(bubble).x, origin.x + 30.0f);
    EXPECT_FLOAT_EQ(h.Position(bubble).y, origin.y + 120.0f);

    const auto area = list->Transform().WorldRect();
    // This release lies exactly on the list's y edge, centred in x, and does not count as a drop
    // on the list: the bubble is back at its old height at once and nothing is picked.
    drag.position = {area.x + area.width / 2.0f, area.y};
    bubble.OnEndDrag(drag);
    EXPECT_FLOAT_EQ(h.Position(bubble).y, origin.y);
    EXPECT_TRUE(picks.Picks.empty());

    // The centre is read again because the failed drop moved the bubble back.
    drag.position = Centre(bubble);
    bubble.OnBeginDrag(drag);
    drag.position = area.Center();
    bubble.OnDrag(drag);
    bubble.OnEndDrag(drag);
    EXPECT_EQ(picks.Picks, (std::vector<std::pair<int, std::string>>{{0, "Stay"}}));
}

TEST(FancyInputTest, AlbumButtonShowsTheLatestPictureAndTheBarSlidesWithSettings)
{
    ReplyHarness h;
    std::ifstream picture(std::string(OSSEL_SOURCE_DIR) + "/content/bundles/cg/1.png", std::ios::binary);
    // The picture is in the bundles before the start, yet the album stays empty until the unlock
    // below.
    h.Platform.Bundles.Add("Android/cg/1.data", "1", std::string(std::istreambuf_iterator<char>(picture), {}));
    h.Start();
    auto* bar = h.Panels().ShowUI<FancyInputUI>(UINameConfig::FancyInputPanel);
    ASSERT_NE(bar, nullptr);
    auto* album = bar->Object().Find("Album")->GetComponent<Platform::Image>();
    EXPECT_EQ(album->GetSprite(), nullptr);

    CGMaster::Instance()->UnlockCG("1");
    h.WorldFrames(3);
    ASSERT_NE(album->GetSprite(), nullptr);
    EXPECT_EQ(album->GetSprite()->texture->Width(), 1280);
    EXPECT_EQ(album->GetSprite()->pivot.x, 0.0f);
    EXPECT_EQ(album->GetSprite()->pivot.y, 0.0f);

    auto* settings = bar->Object().Find("Option");
    h.Tap(settings);
    // The slide needs time, so the exact resting position is compared only after it has ended.
    h.RunSeconds(2.5);
    EXPECT_FLOAT_EQ(h.Position(*bar).y, FancyInputUI::ShrinkRect.y);
    EXPECT_EQ(settings->GetComponent<Platform::Image>()->GetSprite(),
              bar->ReplaceSprite(ChatInputBar::SettingsActiveSprite));
    h.Tap(settings);
    h.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(h.Position(*bar).y, FancyInputUI::ExpandRect.y);
    // Closed again, the button returns to the fancy bar's own sprite.
    EXPECT_EQ(settings->GetComponent<Platform::Image>()->GetSprite(),
              bar->ReplaceSprite(FancyInputUI::FancySettingsSprite));
}

} // namespace
} // namespace Ossel
