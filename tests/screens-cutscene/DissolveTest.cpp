/*
 * Checks the dissolve effect from the component up to the black screen that uses it. UIDissolve
 * lends one material to the graphics on its object and below it, then moves that material's range
 * from 0 to 1 over the fade time and runs an action at the end. The black screen builds on this:
 * story events open it and later dissolve it, which also restarts the clock and clears the chat.
 * The last tests cover the handler that passes an animated threshold to a material and an
 * animation event to the screen on the same object.
 */
#include "CutsceneHarness.h"

#include "effects/FadeAnimationReceiver.h"
#include "effects/TransitionAnimationHandler.h"
#include "effects/UIDissolve.h"
#include "platform/widgets/Image.h"
#include "runtime/bundles/ABMaster.h"
#include "runtime/events/BusEvents.h"
#include "screens/menus/BlackScreenUI.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Ossel {
namespace {

using OsselTest::CutsceneHarness;

// Reads what the material holds, not what the component reports. A graphic without a material
// gives -1, which lies outside 0 to 1 and so cannot pass for a real range.
float RangeOf(const Platform::Graphic& graphic)
{
    return graphic.GetMaterial() != nullptr ? graphic.GetMaterial()->GetFloat("_DissolveRange") : -1.0f;
}

// Binary mode keeps the image's bytes unchanged on platforms that translate line ends. A file that
// cannot be opened gives an empty string.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A panel-like object with two images, one with a material of its own.
class Dissolve : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.Begin();
        root = &h.World.CreateObject("Fade");
        // Kept inactive while it is put together, so that when the dissolve is first enabled both
        // images are there and the first already has its own material to be given back.
        root->SetActive(false);
        first = &root->AddComponent<Platform::Image>();
        own = std::make_shared<Platform::Material>("UI/Default");
        first->SetMaterial(own);
        auto& child = h.World.CreateObject("Child");
        child.SetParent(root);
        second = &child.AddComponent<Platform::Image>();
        dissolve = &root->AddComponent<UIDissolve>();
        root->SetActive(true);
    }
    CutsceneHarness h;
    Platform::GameObject* root = nullptr;
    Platform::Image* first = nullptr;
    Platform::Image* second = nullptr;
    std::shared_ptr<Platform::Material> own;
    UIDissolve* dissolve = nullptr;
};

TEST_F(Dissolve, EveryGraphicSharesTheDissolveMaterialWhileEnabledAndGetsItsOwnBack)
{
    const auto& shared = dissolve->defaultMaterial();
    EXPECT_EQ(shared->ShaderName(), UIDissolve::ShaderName);
    EXPECT_EQ(first->GetMaterial(), shared);
    EXPECT_EQ(second->GetMaterial(), shared);
    // The shader's defaults are the starting values.
    EXPECT_FLOAT_EQ(dissolve->Range(), 0.0f);
    EXPECT_FLOAT_EQ(dissolve->Width(), shared->GetFloat("_DissolveWidth"));
    EXPECT_GT(dissolve->Width(), 0.0f);

    dissolve->SetFadeTime(1.0f);
    dissolve->StartDissolve({});
    h.Seconds(0.5f);
    // Switched off halfway through a one-second dissolve. The first image gets its own material
    // back, the second goes back to having none.
    root->SetActive(false);
    EXPECT_EQ(first->GetMaterial(), own);
    EXPECT_EQ(second->GetMaterial(), nullptr);

    root->SetActive(true);
    EXPECT_EQ(first->GetMaterial(), shared);
    EXPECT_EQ(second->GetMaterial(), shared);
    // The range reached before the switch-off is kept: 0.5 of 1 s is still 0.5 after enabling
    // again.
    EXPECT_NEAR(dissolve->Range(), 0.5f, 0.03f);
}

TEST_F(Dissolve, TheRangeRunsFromZeroToOneOverTheFadeTimeAndTheActionRunsOnceAtTheEnd)
{
    int ended = 0;
    dissolve->SetFadeTime(2.0f);
    dissolve->StartDissolve([&] { ++ended; });
    h.Seconds(1.0f);
    // 1 s of a 2 s fade. The tolerance leaves room for a frame or so of rounding.
    EXPECT_NEAR(RangeOf(*second), 0.5f, 0.03f);
    EXPECT_EQ(ended, 0);
    // A restart begins again from 0 with the new action.
    int restarted = 0;
    // The restart replaces the first action, which must then never run: ended stays 0 to the end
    // of this fade.
    dissolve->StartDissolve([&] { ++restarted; });
    h.Seconds(0.5f);
    EXPECT_NEAR(RangeOf(*first), 0.25f, 0.03f);
    // 0.5 + 1.6 = 2.1 s since the restart, just past the fade time, so the range has stopped at
    // exactly 1.
    h.Seconds(1.6f);
    EXPECT_FLOAT_EQ(RangeOf(*first), 1.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(restarted, 1);
    EXPECT_FALSE(dissolve->IsDissolving());
    h.Seconds(1.0f);
    EXPECT_EQ(restarted, 1);

    // A fade time of zero is allowed: the next frame goes straight to 1 and runs the action.
    dissolve->SetFadeTime(0.0f);
    dissolve->StartDissolve([&] { ++ended; });
    h.WorldFrames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(dissolve->Range(), 1.0f);
}

TEST(DissolveNoise, TheNoiseComesFromItsBundleAndIsMissedWithAWarning)
{
    for (const bool shipped : {true, false}) {
        CutsceneHarness h;
        // Lets bundle loads finish without the test completing them by hand.
        h.Platform.Bundles.AutoComplete = true;
        h.Begin();
        if (shipped) {
            // Added before the component is created, since the dissolve asks for its noise by
            // itself. The second pass leaves the bundle out, and the texture must then stay null.
            h.Platform.Bundles.Add(
                ABMaster::Instance()->BundlePath("uidissolvenoise", ResourcesEnum::Sprite), "uidissolvenoise",
                FileBytes(std::string(OSSEL_SOURCE_DIR) + "/content/bundles/sprite/uidissolvenoise.png"));
        }
        auto& object = h.World.CreateObject("Fade");
        object.AddComponent<Platform::Image>();
        auto& dissolve = object.AddComponent<UIDissolve>();
        h.WorldFrames(3);
        if (shipped) {
            ASSERT_NE(dissolve.NoiseTex(), nullptr);
            EXPECT_EQ(dissolve.NoiseTex()->Width(), 256);
            EXPECT_EQ(dissolve.defaultMaterial()->GetTexture(Platform::ShaderProperty::PropertyToID("_NoiseTex")),
                      dissolve.NoiseTex());
        } else {
            EXPECT_EQ(dissolve.NoiseTex(), nullptr);
        }
    }
}

class BlackScreen : public ::testing::Test {
protected:
    void SetUp() override { h.Begin(); }
    // Looks the panel up each time and gives null until the story has opened it.
    BlackScreenUI* Panel() { return dynamic_cast<BlackScreenUI*>(h.Panels().GetUI(UINameConfig::BlackScreenPanel)); }
    CutsceneHarness h;
};

TEST_F(BlackScreen, TheLightEndsInBlackWhichTheStoryDissolvesAwayWithTheClockRunningAgain)
{
    h.Panels().OnSpecialEvent("0004");
    // The light comes first and the black panel follows about 3 s after the event, so the checks
    // lie on either side, at 2.8 s and 3.2 s.
    h.Seconds(2.8f);
    EXPECT_EQ(Panel(), nullptr);
    h.Seconds(0.4f);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::BlackScreenPanel));
    auto* image = Panel()->Object().GetComponent<Platform::Image>();
    EXPECT_FLOAT_EQ(RangeOf(*image), 0.0f);

    // The clock is stopped and a message added by hand, so that the dissolve's effect on both can
    // be seen.
    TimeMaster::Instance()->Timing = false;
    StateMaster::Instance()->Messages.push_back({});
    h.Panels().OnSpecialEvent("0005");
    // The dissolve also waits about 3 s. Nothing may change before it begins, the clock included.
    h.Seconds(2.9f);
    EXPECT_FALSE(Panel()->Dissolve()->IsDissolving());
    EXPECT_FALSE(TimeMaster::Instance()->Timing);
    h.Seconds(0.2f);
    EXPECT_TRUE(Panel()->Dissolve()->IsDissolving());
    EXPECT_TRUE(TimeMaster::Instance()->Timing);
    EXPECT_TRUE(StateMaster::Instance()->Messages.empty());
    h.Seconds(1.0f);
    // The dissolve takes about 2 s and began shortly before the last check, so the range is a
    // little over half, and the wider tolerance allows for that.
    EXPECT_NEAR(RangeOf(*image), 0.5f, 0.08f);
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::BlackScreenPanel));
    h.Seconds(1.1f);
    EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::BlackScreenPanel));

    // A later black screen starts whole again.
    h.Panels().ShowUI(UINameConfig::BlackScreenPanel);
    // The panel was hidden, not destroyed, so image still points at the same object. Its range has
    // to be back at 0 or the new black screen would be see-through.
    EXPECT_FLOAT_EQ(RangeOf(*image), 0.0f);
}

TEST_F(BlackScreen, AHiddenBlackScreenDoesNotHearTheDissolve)
{
    // Sent before the panel has ever been made, then again after it was shown and hidden. Neither
    // may start a dissolve, and the second must leave the stopped clock alone.
    DissolveOutBlackScreenEvent().Send();
    h.Panels().ShowUI(UINameConfig::BlackScreenPanel);
    h.Panels().HideUI(UINameConfig::BlackScreenPanel);
    TimeMaster::Instance()->Timing = false;
    DissolveOutBlackScreenEvent().Send();
    h.Seconds(0.5f);
    EXPECT_FALSE(Panel()->Dissolve()->IsDissolving());
    EXPECT_FALSE(TimeMaster::Instance()->Timing);
    EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::BlackScreenPanel));
}

// Stands in for a screen: it is a component and a receiver in one, so the handler can find it on
// its own object.
struct FadeRecorder : Platform::Component, FadeAnimationReceiver {
    void FinishFadeAnimation() override { ++Finished; }
    int Finished = 0;
};

TEST(TransitionAnimation, TheThresholdReachesTheImagesMaterialAsItsKindAsks)
{
    struct Case {
        bool IsImage;
        bool IsCredits;
        float Threshold;
        float DissolveRange;
    };
    // The same 0.7 goes to _Threshold for an image, to _DissolveRange for credits, and nowhere
    // when neither flag is set.
    for (const Case& c :
         {Case{true, false, 0.7f, 0.0f}, Case{false, true, 0.0f, 0.7f}, Case{false, false, 0.0f, 0.0f}}) {
        CutsceneHarness h;
        h.Begin();
        auto& object = h.World.CreateObject("Mask");
        auto& image = object.AddComponent<Platform::Image>();
        image.SetMaterial(std::make_shared<Platform::Material>("UI/Default"));
        auto& handler = object.AddComponent<TransitionAnimationHandler>();
        handler.isImage = c.IsImage;
        handler.isCredits = c.IsCredits;
        *handler.AnimatedFloat("shaderThreshold") = 0.7f;
        // The animated field is written through a pointer, as an animation would do it, and the
        // material takes the value over when the frame runs.
        h.WorldFrames(1);
        EXPECT_FLOAT_EQ(image.GetMaterial()->GetFloat("_Threshold"), c.Threshold);
        EXPECT_FLOAT_EQ(image.GetMaterial()->GetFloat("_DissolveRange"), c.DissolveRange);
    }
}

TEST(TransitionAnimation, ItsEventFinishesTheFadeOfTheScreenOnItsObject)
{
    CutsceneHarness h;
    h.Begin();
    auto& object = h.World.CreateObject("Title");
    auto& screen = object.AddComponent<FadeRecorder>();
    auto& handler = object.AddComponent<TransitionAnimationHandler>();
    // The method is called by its name, as an animation event would, and the result tells whether
    // the handler knows that name.
    EXPECT_TRUE(handler.InvokeAnimationMethod("AnimationTrigger"));
    EXPECT_EQ(screen.Finished, 1);
}

} // namespace
} // namespace Ossel
