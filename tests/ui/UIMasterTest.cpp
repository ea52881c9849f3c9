/*
 * Runs the panel manager inside a PanelHarness and checks what it creates, shows, fades, destroys
 * and sends when a special event id arrives. The fixture launches the harness afresh for each test
 * and points the global hook log at its own vector, so a test panel can report its lifecycle calls
 * in order. Events sent on the bus are caught by a recorder, and camera effects by a callback that
 * a test installs before raising the event. Time moves only when a test asks for it: WorldFrames
 * steps the world by single frames, 50 of them to a second, while Skip moves the story clock.
 */
#include "ui/PanelHarness.h"

#include "platform/prefs/MemoryPreferences.h"
#include "platform/widgets/AlphaGroup.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "ui/ReducedMotion.h"
#include "ui/UIMaster.h"
#include "ui/VolumetricLight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Ossel {
namespace {

using Larkspur::TimeSpan;
using OsselTest::PanelHarness;

// The manager builds panels from their type, so a panel cannot be handed a log; it writes through
// this pointer instead. It must be set before a HookPanel is shown, as the hooks dereference it
// unchecked.
std::vector<std::string>* g_Hooks = nullptr;

struct HookPanel : BaseUI, IEventObserver {
    void HandleEvent(const EventData&) override {}

protected:
    void OnInit() override { g_Hooks->push_back("init"); }
    void OnAwake() override { g_Hooks->push_back("awake"); }
    void OnEnable() override { g_Hooks->push_back("enable"); }
    // The parameter must hold a std::string or nothing: any_cast throws on another type, so tests
    // pass std::string("a") and not a bare literal, which would arrive as const char*.
    void OnShow(const std::any& param) override
    {
        g_Hooks->push_back(param.has_value() ? "show:" + std::any_cast<std::string>(param) : "show");
    }
    void OnHide() override { g_Hooks->push_back("hide"); }
};

struct Recorder : IEventObserver {
    std::vector<EventID> Seen;
    std::vector<int> Runes;
    std::vector<bool> Performances;
    // The id decides the downcast, so an event carrying one of these two ids must really be of the
    // matching event class.
    void HandleEvent(const EventData& e) override
    {
        Seen.push_back(e.eid);
        if (e.eid == EventID::OnTransferRune) {
            Runes.push_back(static_cast<const TransferRuneEvent&>(e).Intensity);
        }
        if (e.eid == EventID::OnShowEndPerformance) {
            Performances.push_back(static_cast<const ShowEndPerformanceEvent&>(e).Show);
        }
    }
};

class UIMasterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Hooks = &hooks;
        h.Launch();
    }
    void TearDown() override { g_Hooks = nullptr; }

    // Declared before the harness and so destroyed after it.
    std::vector<std::string> hooks;
    PanelHarness h;
};

// The second call must reuse the held panel: it adds "show:b" but no further init, awake or
// enable. Hiding closes the panel yet keeps it held, which is why GetUI still finds it.
TEST_F(UIMasterTest, ShowingTwiceCreatesOnceWithHooksInOrder)
{
    auto* first = h.Panels().ShowUI<HookPanel>("HookPanel", std::string("a"));
    auto* second = h.Panels().ShowUI<HookPanel>("HookPanel", std::string("b"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(hooks, (std::vector<std::string>{"init", "awake", "enable", "show:a", "show:b"}));
    EXPECT_EQ(first->UIName(), "HookPanel");
    EXPECT_EQ(first->Object().Parent(), h.Panels().UIRoot());
    EXPECT_TRUE(h.Panels().IsUIOpen("HookPanel"));
    h.Panels().HideUI("HookPanel");
    EXPECT_FALSE(h.Panels().IsUIOpen("HookPanel"));
    EXPECT_NE(h.Panels().GetUI("HookPanel"), nullptr);
    EXPECT_FALSE(h.Panels().IsUIOpen("NotHeld"));
}

TEST_F(UIMasterTest, DestroyAllThenShowBuildsAnew)
{
    h.Panels().ShowUI<HookPanel>("HookPanel");
    h.Panels().ShowUI("SettingsPanel");
    h.Panels().DestroyAllUI();
    EXPECT_EQ(h.Panels().GetUI("HookPanel"), nullptr);
    EXPECT_EQ(h.Panels().GetUI("SettingsPanel"), nullptr);
    // Dropping the first build's entries leaves a log that proves a full second build, starting
    // again at init.
    hooks.clear();
    h.Panels().ShowUI<HookPanel>("HookPanel");
    EXPECT_EQ(hooks, (std::vector<std::string>{"init", "awake", "enable", "show"}));
}

// The object is destroyed through the world, behind the manager's back, so the manager has to
// notice the dead panel itself and build a new one on the next show.
TEST_F(UIMasterTest, PanelDestroyedBySceneChangeCountsAsAbsent)
{
    auto* panel = h.Panels().ShowUI<HookPanel>("HookPanel");
    h.World.Destroy(panel->Object());
    EXPECT_EQ(h.Panels().GetUI("HookPanel"), nullptr);
    EXPECT_FALSE(h.Panels().IsUIOpen("HookPanel"));
    EXPECT_NE(h.Panels().ShowUI<HookPanel>("HookPanel"), nullptr);
}

// The template's own position must survive the move under the parent, and an unregistered name
// must give null without leaving a child behind, so the count stays at 1.
TEST_F(UIMasterTest, ElementTemplatesAreBuiltUnderTheirParentOrNotAtAll)
{
    h.Templates["UI/Cell"] = [](Platform::World& world) {
        auto& cell = world.CreateObject("Cell");
        cell.Transform().SetAnchoredPosition({12.0f, 34.0f});
        return &cell;
    };
    auto& parent = h.World.CreateObject("List");
    auto* cell = h.Panels().InstantiateTemplate("UI/Cell", parent);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Parent(), &parent);
    EXPECT_FLOAT_EQ(cell->Transform().AnchoredPosition().y, 34.0f);
    EXPECT_EQ(h.Panels().InstantiateTemplate("UI/Missing", parent), nullptr);
    EXPECT_EQ(parent.ChildCount(), 1u);
}

// The value 9 stands for an animation the manager has no case for. The log then ends at init,
// which shows that awake and enable belong to the first show and not to creation.
TEST_F(UIMasterTest, FadeInWithAnUnknownAnimationCreatesButDoesNotShow)
{
    h.Panels().FadeInUI<HookPanel>("HookPanel", static_cast<UIAnimation>(9), 0.25f);
    ASSERT_NE(h.Panels().GetUI("HookPanel"), nullptr);
    EXPECT_FALSE(h.Panels().IsUIOpen("HookPanel"));
    EXPECT_EQ(hooks, std::vector<std::string>{"init"});
}

// A fade of 0.1 s takes 5 frames: after 2 the alpha is partway, and after 7 it has arrived. The
// panel must count as shown from the start of the fade in, but as hidden once the fade out has
// ended.
TEST_F(UIMasterTest, FadeInAndOutRampTheAlphaGroup)
{
    h.Panels().FadeInUI<BaseUI>("FadePanel", UIAnimation::Fade, 0.1f);
    auto* panel = h.Panels().GetUI("FadePanel");
    auto* alpha = panel->GetComponent<Platform::AlphaGroup>();
    ASSERT_NE(alpha, nullptr);
    EXPECT_TRUE(panel->IsShow());
    h.WorldFrames(2);
    EXPECT_GT(alpha->Alpha(), 0.0f);
    EXPECT_LT(alpha->Alpha(), 1.0f);
    h.WorldFrames(5);
    EXPECT_FLOAT_EQ(alpha->Alpha(), 1.0f);
    h.Panels().FadeOutUI("FadePanel", UIAnimation::Fade, 0.1f);
    h.WorldFrames(7);
    EXPECT_FLOAT_EQ(alpha->Alpha(), 0.0f);
    EXPECT_FALSE(panel->IsShow());
}

TEST_F(UIMasterTest, SlideRightComesInFromTheRightAndGoesBack)
{
    h.Templates["UI/EnlargeCGUI"] = [](Platform::World& world) {
        auto& o = world.CreateObject("template");
        // Anchors stretched over the whole parent make the offsets distances from its edges, so
        // zero offsets at the end mean the panel is back in its resting place.
        o.Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        return &o;
    };
    h.Panels().FadeInUI<BaseUI>(UINameConfig::EnlargeCGUI, UIAnimation::SlideRight, 0.25f);
    auto& rect = h.Panels().GetUI(UINameConfig::EnlargeCGUI)->Object().Transform();
    // Checked before a frame has run: the panel must start off to the right at once, or it would
    // flash in its final place.
    EXPECT_GT(rect.LocalPosition().x, 1000.0f);
    h.WorldFrames(20);
    EXPECT_FLOAT_EQ(rect.LocalPosition().x, 0.0f);
    h.Panels().FadeOutUI(UINameConfig::EnlargeCGUI, UIAnimation::SlideRight, 0.25f);
    // The slide of 0.25 s lasts 12.5 frames, so 6 frames catch it on the way out and 14 more take
    // it past the end.
    h.WorldFrames(6);
    EXPECT_GT(rect.LocalPosition().x, 100.0f);
    h.WorldFrames(14);
    EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::EnlargeCGUI));
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, 0.0f);
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 0.0f);
}

// A zero size must not be remembered as the answer: the first query gives 0 by 0, and the next has
// to read the size set in between.
TEST_F(UIMasterTest, CanvasResolutionIsMeasuredAgainWhileZero)
{
    h.Panels().UIRoot()->Transform().SetSizeDelta({0.0f, 0.0f});
    EXPECT_EQ(h.Panels().CanvasResolution(), std::make_pair(0.0f, 0.0f));
    h.Panels().UIRoot()->Transform().SetSizeDelta({1080.0f, 1920.0f});
    EXPECT_EQ(h.Panels().CanvasResolution(), std::make_pair(1080.0f, 1920.0f));
    EXPECT_EQ(UIMaster::KeyboardHeight, 800.0f);
}

TEST_F(UIMasterTest, ReducedMotionStartsNoCameraEffectAndSkipsTheLightShafts)
{
    Platform::MemoryPreferences prefs;
    prefs.SetInt(ReducedMotion::PrefKey, 1);
    auto& services = PlatformServices::Get();
    // The store is a local object, so the former pointer is put back before it goes. The checks in
    // between are EXPECTs, which let a failing test still reach that line; an ASSERT would return
    // early.
    Platform::IPreferenceStore* const before = services.Preferences;
    services.Preferences = &prefs;
    std::vector<ScreenEffect> effects;
    h.Panels().SetCameraEffects([&](ScreenEffect e) { effects.push_back(e); });
    for (const char* id : {"9000", "9001"}) {
        h.Panels().OnSpecialEvent(id);
    }
    EXPECT_TRUE(effects.empty());
    // The light shafts lead to the black screen: it comes at once, without them.
    h.Panels().OnSpecialEvent("9004");
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::BlackScreenPanel));

    // The same id with the setting off must shake the camera, which proves that the empty list
    // above came from the setting and not from a dead callback.
    prefs.SetInt(ReducedMotion::PrefKey, 0);
    h.Panels().OnSpecialEvent("9000");
    EXPECT_EQ(effects, std::vector<ScreenEffect>{ScreenEffect::Shaking});
    services.Preferences = before;
}

// The first digit of a four-character id becomes the intensity and the rest picks the action:
// "3002" stores 3 and sends a rune transfer. Ids of another length are ignored, so "123" and
// "12345" still show the 7 left by "7000"; the order of the rows matters.
TEST_F(UIMasterTest, SpecialEventsReachTheBusAsTheirActionSays)
{
    struct Case {
        std::string Id;
        int Intensity;
        std::vector<EventID> Events;
    };
    const std::vector<Case> cases = {
        {"3002", 3, {EventID::OnTransferRune}},
        {"0003", 0, {EventID::OnShowEndPerformance}},
        {"2003", 2, {EventID::OnShowEndPerformance}},
        {"0006", 0, {EventID::OnUpdateName}},
        {"7000", 7, {}},
        {"123", 7, {}},
        {"12345", 7, {}},
        {"9009", 9, {}},
    };
    Recorder bus;
    // No row expects the dissolve event; it is watched so that sending it by mistake would fail
    // the comparison.
    EventHandler::Register(&bus, {EventID::OnTransferRune, EventID::OnShowEndPerformance, EventID::OnUpdateName,
                                  EventID::OnDissolveOutBlackScreen});
    std::vector<ScreenEffect> effects;
    h.Panels().SetCameraEffects([&](ScreenEffect e) { effects.push_back(e); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        bus.Seen.clear();
        h.Panels().OnSpecialEvent(c.Id);
        EXPECT_EQ(h.Panels().ScreenEffectIntensity, c.Intensity);
        EXPECT_EQ(bus.Seen, c.Events);
    }
    EXPECT_EQ(bus.Runes, std::vector<int>{3});
    // The intensity decides the flag: "0003" sends false and "2003" sends true.
    EXPECT_EQ(bus.Performances, (std::vector<bool>{false, true}));
    EXPECT_EQ(effects, std::vector<ScreenEffect>{ScreenEffect::Shaking});
    // The rune transfer opened the cutscene screen once.
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::CutscenePanel));
    // "0006" with no "Name" variable changed nothing.
    EXPECT_EQ(h.Driver().State()->GlobalVariables().count("Name"), 0u);
    // "0016" creates the variable as true, after which "0006" finds it and can turn it false.
    h.Panels().OnSpecialEvent("0016");
    EXPECT_TRUE(h.Driver().State()->GlobalVariables().at("Name"));
    h.Panels().OnSpecialEvent("0006");
    EXPECT_FALSE(h.Driver().State()->GlobalVariables().at("Name"));
    h.Panels().OnSpecialEvent("0001");
    EXPECT_EQ(effects.back(), ScreenEffect::Interference);
}

TEST_F(UIMasterTest, DissolveWaitsThreeSecondsThenSavesAfterFifteenMore)
{
    Recorder bus;
    EventHandler::Register(&bus, EventID::OnDissolveOutBlackScreen);
    // Stopped by hand so that the last check proves the sequence itself starts the clock again.
    TimeMaster::Instance()->Timing = false;
    h.Panels().OnSpecialEvent("0005");
    // Three seconds are 150 frames, so nothing may be sent after 149 and the event must come with
    // the next. The save follows 750 frames, or 15 s, later.
    h.WorldFrames(149);
    EXPECT_TRUE(bus.Seen.empty());
    h.WorldFrames(1);
    EXPECT_EQ(bus.Seen, std::vector<EventID>{EventID::OnDissolveOutBlackScreen});
    EXPECT_FALSE(h.Platform.Storage.Exists("/data.bin"));
    h.WorldFrames(750);
    EXPECT_TRUE(h.Platform.Storage.Exists("/data.bin"));
    EXPECT_TRUE(TimeMaster::Instance()->Timing);
}

TEST_F(UIMasterTest, VolumetricLightRampsForThreeSecondsThenShowsTheBlackScreen)
{
    h.Panels().OnSpecialEvent("5004");
    EXPECT_EQ(h.Panels().ScreenEffectIntensity, 5);
    // A Ref reads as null once its object is destroyed, which lets the test see the camera being
    // replaced. The light is a plain pointer and may be read only while that camera lives.
    Platform::Ref<Platform::GameObject> camera(h.Panels().SpecialEffectCamera());
    auto* light = camera->GetComponent<VolumetricLight>();
    h.WorldFrames(75);
    EXPECT_NEAR(light->LightFactor, 10.0f, 0.5f);
    EXPECT_NEAR(light->SamplerScale, 30.0f, 1.5f);
    EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::BlackScreenPanel));
    // Three seconds, and a frame or two for the step it started in.
    h.WorldFrames(78);
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::BlackScreenPanel));
    EXPECT_EQ(camera.Get(), nullptr);
    EXPECT_NE(h.Panels().SpecialEffectCamera(), nullptr);
}

// A restart replaces the story state, so the second false arrives only if the manager also listens
// to the new one.
TEST_F(UIMasterTest, StorySpecialEventReachesThePanelManagerAfterAJump)
{
    Recorder bus;
    EventHandler::Register(&bus, EventID::OnShowEndPerformance);
    h.Skip(TimeSpan::FromSeconds(60 + 1800 + 3600 + 3600 + 2 + 30));
    // The default led to chapter 3, whose special event 0013 comes 11 s in.
    h.Skip(TimeSpan::FromSeconds(12));
    EXPECT_EQ(bus.Performances, std::vector<bool>{false});
    h.Driver().RestartGame();
    h.Skip(TimeSpan::FromSeconds(60 + 1800 + 3600 + 3600 + 2 + 30 + 12));
    EXPECT_EQ(bus.Performances, (std::vector<bool>{false, false}));
}

// Built without the fixture because it compares two starts: the first asks about notifications,
// the relaunch goes to the splash screens.
TEST(UIMasterStartTest, StartUpPanelsAreShownBeforeTheManagersStart)
{
    PanelHarness h;
    h.Launch();
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::NotificationConfirmation));
    h.Relaunch();
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::SplashScreenPanel));
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::CorvelSplash));
    EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::NotificationConfirmation));
}

TEST(UIMasterThemeTest, FantasyThemeIgnoresRuneTransfer)
{
    PanelHarness h;
    h.Launch();
    // Losing focus saves this variable, and the relaunch reads it back and chooses the theme from
    // it.
    h.Driver().State()->Data().GlobalVariables["1"] = true;
    h.Game->OnApplicationFocus(false);
    h.Relaunch();
    ASSERT_EQ(h.Panels().GetTheme(), Theme::Fantasy);
    Recorder bus;
    EventHandler::Register(&bus, EventID::OnTransferRune);
    h.Panels().OnSpecialEvent("3002");
    // The intensity is still taken from the id; just the rune transfer and its cutscene screen are
    // dropped.
    EXPECT_EQ(h.Panels().ScreenEffectIntensity, 3);
    EXPECT_TRUE(bus.Seen.empty());
    EXPECT_EQ(h.Panels().GetUI(UINameConfig::CutscenePanel), nullptr);
}

} // namespace
} // namespace Ossel
