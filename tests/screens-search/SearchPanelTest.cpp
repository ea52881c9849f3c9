// The search panel from its shipped templates on the fixture story, whose
// opening chapter sends "Hello" at 60 s, "Still there?" at 31 min,
// "An hour later" at 91 min and "Choose a way" at 151 min.

#include "platform/scroll/RecyclingScroller.h"
#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/time/TimeMaster.h"
#include "screens/chat/SmoothSlide.h"
#include "screens/chat/cells/ResultUI.h"
#include "screens/chat/classic/RecordSearch.h"
#include "screens/chat/classic/SearchPanels.h"
#include "screens/chat/classic/SearchUI.h"
#include "ui/PanelHarness.h"

#include "screens/chat/classic/ScrollerUI.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <string>
#include <vector>

namespace OsselTest {
namespace {

using Larkspur::TimeSpan;

// Registers itself for OnSelectResult on construction and removes itself on destruction, so the
// event bus holds the pointer only while the recorder exists. It has to be made before the tap
// whose jump it is meant to catch.
struct JumpRecorder : Ossel::IEventObserver {
    JumpRecorder() { Ossel::EventHandler::Register(this, Ossel::EventID::OnSelectResult); }
    ~JumpRecorder() override { Ossel::EventHandler::Remove(this); }
    void HandleEvent(const Ossel::EventData& resp) override
    {
        // Keeps just the TextID and only for ResultSelectEvent; an event of another type leaves
        // the list as it is.
        if (const auto* result = dynamic_cast<const Ossel::ResultSelectEvent*>(&resp)) {
            Jumps.push_back(result->TextID);
        }
    }
    std::vector<int> Jumps;
};

// Runs each test with the search panel and both result cells made from template files, on top of
// the started game that PanelHarness supplies. Tests open the panel through Open, put text into
// its input, then compare Results() and the scroller's views with the story's own history.
class SearchPanelTest : public ::testing::Test, public PanelHarness {
protected:
    SearchPanelTest()
        : Assets(std::string(OSSEL_SOURCE_DIR) + "/content"),
          Library(std::string(OSSEL_SOURCE_DIR) + "/content", &Assets)
    {
        for (const char* name : {"SearchPanel", "ReceiveResultUI", "SentResultUI"}) {
            const std::string path = std::string("UI/") + name;
            // The factory is called later, when a panel or cell is first needed, so it takes its
            // own copy of path, which ends with this loop pass. It also uses Library through this,
            // so the fixture must still exist by then. A failed instantiation is handed on as
            // null.
            Templates[path] = [this, path](Platform::World& world) -> Platform::GameObject* {
                auto made = Library.Instantiate(path, world, nullptr);
                return made.ok() ? made.value() : nullptr;
            };
        }
        // An empty object is enough here: the tests only ask whether the settings panel is open
        // after a result is tapped.
        Templates["UI/SettingsPanel"] = [](Platform::World& world) { return &world.CreateObject("SettingsPanel"); };
    }

    // The game started, `played` of story time gone by, the panel opened
    // and its slide finished.
    Ossel::SearchUI& Open(TimeSpan played)
    {
        Launch();
        Skip(played);
        Ossel::RegisterSearchPanels(Panels());
        auto* panel = Panels().ShowUI<Ossel::SearchUI>(Ossel::UINameConfig::SearchPanel);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
        // method returns a reference.
        EXPECT_NE(panel, nullptr);
        WorldFrames(200);
        return *panel;
    }

    static void Type(Ossel::SearchUI& panel, const std::string& text)
    {
        auto& input = *panel.Input();
        input.ActivateInputField();
        // Sends one byte per input event, which suits ASCII only. A multi-byte UTF-8 character
        // would arrive in pieces, so tests with such text set it whole through SetText.
        for (const char c : text) {
            input.OnTextInput(std::string(1, c).c_str());
        }
    }

    static std::vector<std::string> ShownTexts(Ossel::SearchUI& panel)
    {
        std::vector<std::string> texts;
        for (auto* view : panel.Scroller()->ActiveViews()) {
            // A view without a bubble text still adds a marker, so the list has one entry per
            // active view and the marker shows up in the failure message.
            auto* text = view->Object().Find("Bubble/Text");
            texts.push_back(text != nullptr ? text->GetComponent<Platform::Text>()->GetText() : "<no text>");
        }
        return texts;
    }

    std::vector<std::string> HistoryTexts()
    {
        // Asks for up to ten messages from the start of the history. Tests use a message's index
        // in this list as its place in the story, counted from 0.
        std::int32_t start = 0;
        std::int32_t count = 10;
        std::vector<std::string> texts;
        for (const auto& message : Driver().State()->GetMessageRange(start, count)) {
            texts.push_back(message.Text);
        }
        return texts;
    }

    // Library is given the address of Assets, so Assets must stay declared first: members are
    // built in declaration order and destroyed in reverse.
    Platform::FolderAssets Assets;
    Platform::TemplateLibrary Library;
};

TEST_F(SearchPanelTest, TypedTextFindsTheMessagesSentSoFarTaggedInTheirBubbles)
{
    // 100 minutes lies between the messages at 91 and 151 minutes, so the history holds numbers 0,
    // 1 and 2. Only number 1, "Still there?", contains "there".
    auto& panel = Open(TimeSpan::FromMinutes(100));
    Type(panel, "there");
    ASSERT_EQ(panel.Results().size(), 1u);
    EXPECT_EQ(panel.Results()[0].ID, 1);
    EXPECT_EQ(HistoryTexts().at(1), "Still there?");
    ASSERT_EQ(ShownTexts(panel).size(), 1u);
    // The closing tag must stand between "there" and "?", which shows that the colour ends with
    // the match and does not run on to the end of the message.
    EXPECT_NE(ShownTexts(panel)[0].find("there</color>?"), std::string::npos) << ShownTexts(panel)[0];

    // The last line's wait has begun, but it is not sent until 151 min.
    panel.Input()->SetText("way");
    EXPECT_TRUE(panel.Results().empty());
    // 100 + 60 = 160 minutes, past the 151 at which "Choose a way" is sent, so the same search can
    // now find message 3.
    Skip(TimeSpan::FromMinutes(60));
    // The same input again: the search button runs the search anew.
    auto* button = panel.Object().Find("InputField/SearchButton");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Platform::Button>()->OnPointerClick({});
    ASSERT_EQ(panel.Results().size(), 1u);
    EXPECT_EQ(panel.Results()[0].ID, 3);

    panel.Input()->SetText("hello");
    EXPECT_TRUE(panel.Results().empty()) << "the search is exact about case";
}

TEST_F(SearchPanelTest, ManyResultsOpenAtTheNewestInStoryOrder)
{
    auto& panel = Open(TimeSpan::FromHours(3));
    panel.Input()->SetText("e");
    std::vector<int> ids;
    for (const auto& result : panel.Results()) {
        ids.push_back(result.ID);
    }
    // Works out the expected IDs from the history without using the search. An index here equals a
    // result's ID only while no notice comes before the match, since notices take no cell in the
    // chat list.
    std::vector<int> expected;
    const auto history = HistoryTexts();
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (history[i].find('e') != std::string::npos) {
            expected.push_back(static_cast<int>(i));
        }
    }
    // The first four messages each contain a small "e", so they alone meet this minimum.
    ASSERT_GE(expected.size(), 4u) << "the fixture should give a list longer than one screen's start";
    EXPECT_EQ(ids, expected);
    // The position is read after one frame has run; the last result's index as the end index means
    // the list stands at its newest entry.
    WorldFrames(1);
    EXPECT_EQ(panel.Scroller()->EndDataIndex(), static_cast<int>(ids.size()) - 1);
}

TEST_F(SearchPanelTest, ResultsPointAtTheirCellsInTheChatListWhichLeavesNoticesOut)
{
    // Left at the decision: the history is then Hello, Still there?, An hour
    // later, Choose a way, Go left (the reply), You went left, the notice
    // "A notice" (a banner, not in the list) and The end.
    Launch();
    // 9065 s is 151 min 5 s, five seconds after "Choose a way" was sent, so the decision is open
    // and still unanswered.
    Skip(TimeSpan::FromSeconds(9065));
    auto& state = *Driver().State();
    // Answers the newest progression entry, at index size - 1, with its first option, number 0.
    // The reply then appears in the history as "Go left".
    ASSERT_TRUE(state.TryRespond(Ossel::TimeMaster::Instance()->GameTime(),
                                 static_cast<std::int32_t>(state.Progression().size()) - 1, 0));
    Skip(TimeSpan::FromMinutes(2));
    Ossel::RegisterSearchPanels(Panels());
    auto& panel = *Panels().ShowUI<Ossel::SearchUI>(Ossel::UINameConfig::SearchPanel);
    ASSERT_EQ(HistoryTexts().at(6), "A notice");

    struct Case {
        const char* text;
        int cell;
    };
    // "The end" is message 7 in the history but cell 6, because the notice before it has no cell.
    // The notice itself, message 6, also gives 6, the cell that follows it. "Choose" and "went
    // left" come before the notice, so their history index and cell agree.
    for (const Case& c : {Case{"went left", 5}, Case{"The end", 6}, Case{"notice", 6}, Case{"Choose", 3}}) {
        panel.Input()->SetText(c.text);
        ASSERT_EQ(panel.Results().size(), 1u) << c.text;
        EXPECT_EQ(panel.Results()[0].ID, c.cell) << c.text;
    }
}

TEST_F(SearchPanelTest, PunctuationAloneKeepsTheResultsAndAnEmptyInputClearsThem)
{
    auto& panel = Open(TimeSpan::FromHours(3));
    Type(panel, "l");
    // The number found is remembered rather than fixed, since the test only needs it to be above
    // zero and unchanged after the punctuation.
    const auto found = panel.Results().size();
    ASSERT_GT(found, 0u);
    panel.Input()->SetText("。");
    EXPECT_EQ(panel.Results().size(), found);
    panel.Input()->SetText("");
    EXPECT_TRUE(panel.Results().empty());
    // Clearing has to reach the scroller too; an empty result list with cells still counted would
    // leave the two out of step.
    EXPECT_EQ(panel.Scroller()->NumberOfCells(), 0);
}

TEST_F(SearchPanelTest, TappingAResultSendsTheJumpAndClosesThePanel)
{
    JumpRecorder recorder;
    auto& panel = Open(TimeSpan::FromHours(3));
    // Only "An hour later" contains "later", so there is one cell to tap and the jump must carry
    // ID 2.
    panel.Input()->SetText("later");
    ASSERT_EQ(panel.Scroller()->ActiveViews().size(), 1u);
    auto* cell = dynamic_cast<Ossel::ResultUI*>(panel.Scroller()->ActiveViews()[0]);
    ASSERT_NE(cell, nullptr);

    cell->OnPointerClick({});
    EXPECT_EQ(recorder.Jumps, (std::vector<int>{2}));
    // Checked before any frame runs: the settings panel opens within the tap itself, while the
    // search panel is given 200 frames to slide away.
    EXPECT_TRUE(Panels().IsUIOpen(Ossel::UINameConfig::SettingsPanel));
    WorldFrames(200);
    EXPECT_FALSE(Panels().IsUIOpen(Ossel::UINameConfig::SearchPanel));
    // Reads the panel after it has closed, so this relies on a closed panel being kept rather than
    // destroyed.
    EXPECT_EQ(panel.Results().size(), 1u) << "results stay until the next search";
}

TEST_F(SearchPanelTest, SlidesUpFromBelowTheScreenAndBackDownOnReturn)
{
    auto& panel = Open(TimeSpan::FromMinutes(1));
    const auto shown = Ossel::PlanePosition(panel.Transform());
    // Local positions come back through the anchored position, a float
    // round trip near a thousand canvas units.
    EXPECT_NEAR(shown.x, Ossel::SearchUI::m_ExpandRect.x, 1e-3);
    EXPECT_NEAR(shown.y, Ossel::SearchUI::m_ExpandRect.y, 1e-3);
    auto* placeholder = panel.Object().Find("InputField/Placeholder");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetComponent<Platform::Text>()->GetText(), "Enter text…");

    auto* back = panel.Object().Find("ReturnButton");
    ASSERT_NE(back, nullptr);
    back->GetComponent<Platform::Button>()->OnPointerClick({});
    // Two frames catch the slide on its way down; the 200 after it let it finish, and only then
    // must the panel count as closed.
    WorldFrames(2);
    EXPECT_LT(Ossel::PlanePosition(panel.Transform()).y, shown.y);
    WorldFrames(200);
    EXPECT_FALSE(Panels().IsUIOpen(Ossel::UINameConfig::SearchPanel));
    // Half the canvas height plus half the panel height puts the panel's top edge on the screen's
    // bottom edge. For a canvas 2000 high and a panel 1800 high this is -(1000 + 900) = -1900.
    const float below = -(Panels().CanvasResolution().second * 0.5f + panel.Transform().SizeDelta().y * 0.5f);
    EXPECT_NEAR(Ossel::PlanePosition(panel.Transform()).y, below, 1e-3);

    Panels().ShowUI(Ossel::UINameConfig::SearchPanel);
    // After one frame the panel must be strictly between its two rest positions, so it neither
    // stays below nor jumps straight to the top.
    WorldFrames(1);
    const float rising = Ossel::PlanePosition(panel.Transform()).y;
    EXPECT_GT(rising, below);
    EXPECT_LT(rising, shown.y);
}

TEST_F(SearchPanelTest, CellsAndPlaceholderFollowTheLanguage)
{
    struct Case {
        Ossel::SystemLanguage language;
        float padding, lineSpacing;
        std::string placeholder;
    };
    const std::vector<Case> cases{
        {Ossel::SystemLanguage::German, 12.0f, 1.0f, "Gib eine Nachricht ein..."},
        {Ossel::SystemLanguage::Japanese, 32.0f, 1.25f, "テキストを入力する…"},
    };
    // By 40 minutes "Hello" and "Still there?" have been sent, one match for each of the two
    // searches in the loop.
    auto& panel = Open(TimeSpan::FromMinutes(40));
    for (const auto& c : cases) {
        Ossel::LanguageMaster::Instance()->Language = c.language;
        // Shown again after each language change, although already open, because the placeholder
        // is expected to be up to date after ShowUI.
        Panels().ShowUI(Ossel::UINameConfig::SearchPanel);
        EXPECT_EQ(panel.Object().Find("InputField/Placeholder")->GetComponent<Platform::Text>()->GetText(),
                  c.placeholder);
        // The word differs between the rounds, so the input really changes and the cell is checked
        // for a new result under the new language.
        panel.Input()->SetText(c.language == Ossel::SystemLanguage::German ? "Hello" : "Still");
        WorldFrames(1);
        ASSERT_EQ(panel.Scroller()->ActiveViews().size(), 1u);
        auto& cell = panel.Scroller()->ActiveViews()[0]->Object();
        auto* bubble = cell.Find("Bubble")->GetComponent<Platform::VerticalLayoutGroup>();
        EXPECT_EQ(bubble->GetPadding().top, c.padding);
        EXPECT_EQ(bubble->GetPadding().bottom, c.padding);
        EXPECT_EQ(cell.Find("Bubble/Text")->GetComponent<Platform::Text>()->LineSpacing(), c.lineSpacing);
        // One line: the harness has no print font to wrap with.
        EXPECT_EQ(panel.GetCellViewSize(*panel.Scroller(), 0), 2.0f * c.padding + 56.0f + 61.0f);
    }
}

TEST_F(SearchPanelTest, CellsAreMeasuredWithoutTheColourTags)
{
    const std::string content = std::string(OSSEL_SOURCE_DIR) + "/content";
    std::ifstream reference(content + "/bundles/font/nunito_sans/nunitosans-regular.fontref");
    std::string fontPath;
    // The reference file's first line holds the path of the real font file, which is opened
    // exactly as written there.
    std::getline(reference, fontPath);
    std::ifstream file(fontPath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_FALSE(bytes.empty()) << "font file missing: " << fontPath;
    // The font has to be in the bundles before the panel opens and measures. Without a font there
    // is no wrapping, and tagged and plain text could not differ in height.
    Platform.Bundles.Add("Android/font/nunito_sans/nunitosans-regular.data", "nunito_sans/nunitosans-regular", bytes);

    auto& panel = Open(TimeSpan::FromHours(2));
    panel.Input()->SetText("r");
    ASSERT_GE(panel.Results().size(), 2u);
    const float width = Panels().CanvasResolution().first;
    for (std::size_t i = 0; i < panel.Results().size(); ++i) {
        // Result cells never show pictures ("An hour later" has one).
        auto plain = panel.Results()[i].Message;
        plain.CGId.reset();
        // Copied after the picture is cleared but before the tags are removed, so the two messages
        // differ in nothing but the tags.
        const auto tagged = plain;
        plain.Text = Ossel::RecordSearch::RemoveTags(plain.Text);
        EXPECT_EQ(panel.GetCellViewSize(*panel.Scroller(), static_cast<int>(i)),
                  Ossel::ScrollerUI::MessageHeight(plain, width))
            << plain.Text;
        // Keeps the check above meaningful: if tags did not change the height, a panel that
        // measured them by mistake would pass as well.
        EXPECT_GT(Ossel::ScrollerUI::MessageHeight(tagged, width), Ossel::ScrollerUI::MessageHeight(plain, width))
            << "the tags would have added a line to " << plain.Text;
    }
}

} // namespace
} // namespace OsselTest
