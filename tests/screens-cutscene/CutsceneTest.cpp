/*
 * Plays the magic circle cutscene on simulated time, from the story's rune event through the
 * tapping to the load of the next scene. A rune event opens the panel, the cutscene's start stops
 * the game clock and sends the runes inward, and the charging that follows takes taps. Those taps
 * feed two separate counts: one releases the story's pending performances, the other fills the
 * rings. Once no performance is pending, the finale raises the light, speeds up the rings and
 * swaps the panels. Runes, the spiral path and the ending case are tested on harnesses of their
 * own.
 */
#include "CutsceneHarness.h"

#include "common/LogCapture.h"
#include "platform/widgets/Text.h"
#include "runtime/events/BusEvents.h"
#include "runtime/sound/SoundMaster.h"
#include "screens/menus/FloatingRuneUI.h"
#include "ui/VolumetricLight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Ossel {
namespace {

using OsselTest::CutsceneHarness;

// Runes() lists hidden runes too, so the shown ones are counted by their active flag.
int ShownRunes(const CutsceneUI& cutscene)
{
    const auto& runes = cutscene.Runes();
    return static_cast<int>(
        std::count_if(runes.begin(), runes.end(), [](const FloatingRuneUI* r) { return r->Object().ActiveSelf(); }));
}

// The angle is signed: a ring turning the other way reads below zero, which the tests use to tell
// directions apart.
float RingAngle(const CutsceneUI& cutscene, const char* ring)
{
    return cutscene.Object().Find(std::string("MagicCircle/") + ring)->Transform().LocalEulerAngles().z;
}

// Performances the story still waits for. Looked up anew on each call, so it follows the taps.
std::size_t Pending() { return StateMaster::Instance()->State()->Performances().size(); }

// Up to the cutscene's start and through the runes' flight into the charging.
class Cutscene : public ::testing::Test {
protected:
    void SetUp() override { h.Begin(); }
    void RunIntoCharging()
    {
        // The cutscene starts ten seconds in. Half a second later the panel exists, and another
        // 4.5 s covers the runes' flight, after which the animator has reached "Charge" and taps
        // begin to count.
        h.Seconds(10.5f);
        ASSERT_NE(h.Cutscene(), nullptr);
        h.Seconds(4.5f);
        ASSERT_EQ(h.CircleAnimator()->GetCurrentAnimatorStateInfo().name, "Charge");
    }
    CutsceneHarness h;
};

TEST_F(Cutscene, TheStorysRuneEventOpensTheCircleWithItsRunesAndTheCutsceneStopsTheClock)
{
    // Late enough for the rune event, early enough that the cutscene has not started: the panel is
    // open while the clock still runs.
    h.Seconds(6.0f);
    auto* cutscene = h.Cutscene();
    ASSERT_NE(cutscene, nullptr);
    EXPECT_TRUE(cutscene->IsShow());
    EXPECT_EQ(cutscene->Runes().size(), 9u);
    EXPECT_EQ(ShownRunes(*cutscene), 9);
    EXPECT_TRUE(TimeMaster::Instance()->Timing);
    EXPECT_EQ(h.CircleAnimator()->GetCurrentAnimatorStateInfo().name, "Preload");
    // Taps before the cutscene starts release nothing.
    h.Tap(4);
    EXPECT_EQ(cutscene->Count(), 0);
    EXPECT_EQ(Pending(), 3u);

    LogCapture log;
    // With the 6 s before and the four frames spent on taps, this lands shortly after the start at
    // ten seconds.
    h.Seconds(4.4f);
    // The start counts as the first tap; nothing is released by it.
    EXPECT_FALSE(TimeMaster::Instance()->Timing);
    EXPECT_EQ(cutscene->Count(), 1);
    EXPECT_EQ(Pending(), 3u);
    EXPECT_EQ(h.CircleAnimator()->GetCurrentAnimatorStateInfo().name, "Fuse");
    // Taken during "Fuse", so that the core's turn is measured from here and not from zero like
    // the other rings.
    const float coreBefore = RingAngle(*cutscene, "Core");
    h.Seconds(4.0f);
    EXPECT_TRUE(log.Contains("FuseComplete"));
    EXPECT_EQ(ShownRunes(*cutscene), 0);
    EXPECT_FALSE(cutscene->HasMoveActions());
    // Charging: neighbouring rings turn in opposite directions.
    h.Seconds(1.0f);
    EXPECT_GT(RingAngle(*cutscene, "Core"), coreBefore + 10.0f);
    EXPECT_LT(RingAngle(*cutscene, "Inner"), -10.0f);
    EXPECT_GT(RingAngle(*cutscene, "Center"), 10.0f);
    EXPECT_LT(RingAngle(*cutscene, "Outer"), -10.0f);
    EXPECT_NEAR(RingAngle(*cutscene, "Center"), -RingAngle(*cutscene, "Outer"), 0.01f);
}

TEST_F(Cutscene, TapsReleaseThePerformancesAndTheFinaleLeadsIntoTheFantasyScene)
{
    RunIntoCharging();
    auto* cutscene = h.Cutscene();
    // The first performance needs 3, and the start already counted as 1. This tap makes 2, the
    // next makes 3, releases it and sets the count back to 0.
    h.Tap(1);
    EXPECT_EQ(Pending(), 3u);
    h.Tap(1);
    EXPECT_EQ(Pending(), 2u);
    EXPECT_EQ(cutscene->Count(), 0);
    h.Tap(4);
    EXPECT_EQ(Pending(), 2u);
    // The story marks cutscene "1" as passed when the last performance has gone, so one tap short
    // of that the variable must not exist.
    EXPECT_FALSE(StateMaster::Instance()->State()->GlobalVariables().contains("1"));
    h.Tap(1);
    // The last two go with the fifth tap, and the story is past the cutscene.
    EXPECT_EQ(Pending(), 0u);
    EXPECT_TRUE(StateMaster::Instance()->State()->GlobalVariables().at("1"));
    // 1 + 1 + 4 + 1 taps. The start, though counted as a tap, does not vibrate.
    EXPECT_EQ(h.Vibrator.Count(), 7);
    // Further taps still charge but no longer count towards performances.
    h.Tap(2);
    EXPECT_EQ(cutscene->Count(), 0);
    // Counts the taps of the charging itself, 7 + 2 = 9, whether or not they released anything.
    EXPECT_EQ(cutscene->BrightenCount(), 9);

    // The light rises and the rings speed up.
    h.Seconds(2.5f);
    auto* light = h.Panels().SpecialEffectCamera()->GetComponent<VolumetricLight>();
    EXPECT_FLOAT_EQ(light->LightFactor, 3.62f);
    EXPECT_NEAR(light->SamplerScale, 10.0f, 0.01f);
    EXPECT_GT(cutscene->AngularSpeed(), 50.0f);
    // An extra message, so that the empty list at the end proves the finale cleared it.
    StateMaster::Instance()->Messages.push_back({});
    std::vector<std::string> loads;
    auto loaded = h.World.Scenes().SceneLoaded().Connect([&](const std::string& name) { loads.push_back(name); });
    // Part of the way through the finale: the background is half brightened and the scene must not
    // have loaded yet.
    h.Seconds(8.0f);
    auto* background = cutscene->Object().Find("BackGround")->GetComponent<Platform::Image>();
    EXPECT_GT(background->GetColor().r, 0.4f);
    EXPECT_LT(background->GetColor().r, 0.8f);
    EXPECT_TRUE(loads.empty());
    h.Seconds(2.5f);

    EXPECT_EQ(loads, std::vector<std::string>{CutsceneUI::NextScene});
    // The panel is gone with the scene change, so the cutscene pointer must not be used from here
    // on.
    EXPECT_EQ(h.Panels().GetUI(UINameConfig::CutscenePanel), nullptr);
    EXPECT_TRUE(StateMaster::Instance()->Messages.empty());
    EXPECT_EQ(h.Achievements.Reports, 1);
    EXPECT_TRUE(TimeMaster::Instance()->Timing);
    std::vector<std::string> opened;
    // Destroyed panels can still be among the children, so they are passed over. What remains must
    // match FancyPanels in order as well as in content.
    for (auto* child : h.Panels().UIRoot()->Children()) {
        if (!child->IsDestroyed()) {
            opened.push_back(child->Name());
        }
    }
    const auto& fancy = CutsceneUI::FancyPanels();
    EXPECT_EQ(opened, std::vector<std::string>(fancy.begin(), fancy.end()));
}

TEST_F(Cutscene, TheFinaleWaitsForTheMusicToSwitch)
{
    // Fetched before the cutscene begins. The previous test never asks for the sound manager, and
    // its light rises without a callback being run.
    auto* sound = SoundMaster::Instance();
    RunIntoCharging();
    auto* cutscene = h.Cutscene();
    h.Tap(7);
    ASSERT_EQ(Pending(), 0u);
    ASSERT_EQ(sound->FadeCompleteCallback.size(), 1u);
    // Longer than the 2.5 s in which the light came up in the previous test, yet speed and light
    // must still have their starting values.
    h.Seconds(3.0f);
    EXPECT_FLOAT_EQ(cutscene->AngularSpeed(), CutsceneUI::StartAngularSpeed);
    EXPECT_FLOAT_EQ(h.Panels().SpecialEffectCamera()->GetComponent<VolumetricLight>()->LightFactor, 0.0f);

    // The sound manager calls back once the new section is scheduled.
    auto callbacks = std::move(sound->FadeCompleteCallback);
    for (auto& callback : callbacks) {
        callback();
    }
    h.WorldFrames(2);
    EXPECT_FLOAT_EQ(h.Panels().SpecialEffectCamera()->GetComponent<VolumetricLight>()->LightFactor, 3.62f);
    EXPECT_GT(cutscene->AngularSpeed(), CutsceneUI::StartAngularSpeed);
}

TEST_F(Cutscene, EveryNineteenTapsLightTheNextRingAndAnIdleChargeEbbs)
{
    RunIntoCharging();
    auto* cutscene = h.Cutscene();
    auto* animator = h.CircleAnimator();
    // A ring takes 19 taps, so 18 leave the charge at 18/19, about 0.947, and the ring unlit. The
    // 19th lights "Inner" and starts the tap count again at 0.
    h.Tap(18);
    EXPECT_NEAR(cutscene->Progress(), 18.0f / 19.0f, 1e-5f);
    EXPECT_FALSE(animator->GetBool("Inner"));
    h.Tap(1);
    EXPECT_TRUE(animator->GetBool("Inner"));
    EXPECT_EQ(cutscene->BrightenCount(), 0);
    // The animator hears the charge a frame later.
    h.WorldFrames(1);
    EXPECT_NEAR(animator->GetFloat("Progress"), 1.0f, 1e-5f);

    h.Tap(10);
    const float tapped = 10.0f / 19.0f;
    EXPECT_NEAR(cutscene->Progress(), tapped, 1e-5f);
    // The charge holds through 2.5 s without a tap. By 4.6 s it has lost 0.2, from about 0.526 to
    // 0.326.
    h.Seconds(2.5f);
    EXPECT_NEAR(cutscene->Progress(), tapped, 1e-5f);
    h.Seconds(2.1f);
    EXPECT_NEAR(cutscene->Progress(), tapped - 0.2f, 1e-4f);
    // The next tap brings the charge straight back to the taps.
    h.Tap(1);
    h.WorldFrames(1);
    EXPECT_NEAR(cutscene->Progress(), 11.0f / 19.0f, 1e-5f);

    // 10 + 1 + 8 = 19 taps for the second ring. After the third ring there is none left to fill,
    // so the count stays at 19 and goes on to 22.
    h.Tap(8);
    EXPECT_TRUE(animator->GetBool("Center"));
    h.Tap(19);
    EXPECT_TRUE(animator->GetBool("Outer"));
    EXPECT_EQ(cutscene->BrightenCount(), 19);
    h.Tap(3);
    EXPECT_EQ(cutscene->BrightenCount(), 22);
    h.Seconds(1.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "OuterLit");
}

TEST(CutsceneRunes, HowManyRunesShowFollowsTheIntensity)
{
    struct Case {
        int Runes;
        int Intensity;
        int Shown;
    };
    // The cases fit runes * intensity / 9 rounded up: 10 runes at intensity 4 give 4.44, so 5
    // show, while 9 runes show as many as the intensity.
    for (const Case& c : {Case{9, 1, 1}, Case{10, 1, 2}, Case{9, 0, 0}, Case{9, 9, 9}, Case{10, 4, 5}}) {
        CutsceneHarness h;
        // Must be set before the panel is made, as it edits the template's new copy. The template
        // brings 9 runes, so the loop adds one for the cases with 10.
        h.EditTemplate = [&](Platform::GameObject& panel) {
            auto* runes = panel.Find("Runes");
            while (static_cast<int>(runes->ChildCount()) < c.Runes) {
                auto& extra = h.World.CreateObject("Rune");
                extra.AddComponent<Platform::Text>();
                extra.SetParent(runes);
            }
        };
        h.Begin();
        auto* cutscene = h.Panels().ShowUI<CutsceneUI>(UINameConfig::CutscenePanel);
        ASSERT_NE(cutscene, nullptr);
        EXPECT_EQ(ShownRunes(*cutscene), 0);
        TransferRuneEvent(c.Intensity).Send();
        EXPECT_EQ(ShownRunes(*cutscene), c.Shown) << c.Runes << " runes, intensity " << c.Intensity;
        // The shown runes are the first ones in the list, with no gaps.
        for (std::size_t i = 0; i < cutscene->Runes().size(); ++i) {
            EXPECT_EQ(cutscene->Runes()[i]->Object().ActiveSelf(), static_cast<int>(i) < c.Shown);
        }
    }
}

TEST(CutsceneRunes, ARuneSpiralsFromItsPlaceIntoTheCentre)
{
    // The radius shrinks evenly while the angle makes one full turn. Halfway from 90 degrees the
    // radius is 50 and the angle 270, giving (0, -50). A quarter of the way from 0 degrees it is
    // 75 at 90, giving (0, 75).
    EXPECT_NEAR(FloatingRuneUI::SpiralPoint(100.0f, 90.0f, 0.0f).y, 100.0f, 1e-3f);
    const auto half = FloatingRuneUI::SpiralPoint(100.0f, 90.0f, 0.5f);
    EXPECT_NEAR(half.x, 0.0f, 1e-3f);
    EXPECT_NEAR(half.y, -50.0f, 1e-3f);
    const auto quarter = FloatingRuneUI::SpiralPoint(100.0f, 0.0f, 0.25f);
    EXPECT_NEAR(quarter.x, 0.0f, 1e-3f);
    EXPECT_NEAR(quarter.y, 75.0f, 1e-3f);
    // Progress beyond 1 is held at 1. Without that, 1.7 would carry the rune out the other side to
    // a distance of 70.
    const auto end = FloatingRuneUI::SpiralPoint(100.0f, 200.0f, 1.7f);
    EXPECT_NEAR(std::hypot(end.x, end.y), 0.0f, 1e-3f);
}

TEST(CutsceneAtEnding, ShowingItAtTheEndingHidesItAndLeavesUnlessARestartIsOffered)
{
    for (const bool restartOffered : {false, true}) {
        CutsceneHarness h;
        h.Begin();
        // Both preferences have to be in place before the panel is shown, because showing it is
        // what decides between staying and leaving.
        h.Platform.Prefs.SetInt("atEnding", 1);
        h.Platform.Prefs.SetInt("showRestart", restartOffered ? 1 : 0);
        std::vector<std::string> loads;
        auto loaded = h.World.Scenes().SceneLoaded().Connect([&](const std::string& name) { loads.push_back(name); });
        h.Panels().ShowUI<CutsceneUI>(UINameConfig::CutscenePanel);
        h.WorldFrames(2);
        EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::CutscenePanel));
        if (restartOffered) {
            // Hidden but still kept by the panel manager, with no scene loaded. Without the
            // restart offer the panel is removed and the next scene loads.
            EXPECT_NE(h.Cutscene(), nullptr);
            EXPECT_TRUE(loads.empty());
            EXPECT_EQ(h.Achievements.Reports, 0);
        } else {
            EXPECT_EQ(h.Cutscene(), nullptr);
            EXPECT_EQ(loads, std::vector<std::string>{CutsceneUI::NextScene});
            EXPECT_EQ(h.Achievements.Reports, 1);
        }
    }
}

} // namespace
} // namespace Ossel
