/*
 * Checks the two players of animation clips. An Animator runs a state machine whose transitions
 * wait for parameters or an exit time, while an Animation plays clips by name. Both are moved on
 * by hand with Advance, write clip values into components or child transforms, and call methods by
 * the names in the clips' events. The Recorder on the same object receives those calls and one
 * animated float, so the tests can compare both with exact times.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationMethods.h"
#include "platform/animation/Animator.h"
#include "platform/scene/World.h"
#include "platform/widgets/AlphaGroup.h"

namespace Platform {
namespace {

// Records animation events and what the animator said when they came.
class Recorder : public Component, public AnimationMethods {
public:
    explicit Recorder(Animator* animator = nullptr) : animator_(animator)
    {
        // These names are what clips refer to: events use the method name, and a binding reaches
        // the float as float.shaderThreshold.
        RegisterAnimationMethod("OnAnimationStart", [this] { Note("start"); });
        RegisterAnimationMethod("OnAnimationComplete", [this] { Note("complete"); });
        RegisterAnimatedFloat("shaderThreshold", &threshold);
    }
    std::vector<std::string> calls;
    float threshold = 0;

private:
    // Adds the state that is current at the moment of the call, giving entries such as
    // start@Preload+transition; without an animator only the bare word is stored.
    void Note(const std::string& what)
    {
        std::string entry = what;
        if (animator_) {
            entry += "@" + animator_->GetCurrentAnimatorStateInfo(0).name;
            if (animator_->IsInTransition(0)) entry += "+transition";
        }
        calls.push_back(entry);
    }
    Animator* animator_;
};

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, const std::string& property, float from,
                                    float to)
{
    auto clip = std::make_shared<AnimationClip>(name);
    // The empty path binds to the animated object itself; a name such as Bar would pick a child.
    clip->AddBinding({"", property, AnimationCurve({{0, from}, {length, to}})});
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        object.AddComponent<AlphaGroup>();
        animator = &object.AddComponent<Animator>();
        // Comes after the Animator because the Recorder keeps a pointer to it.
        recorder = &object.AddComponent<Recorder>(animator);
        controller = std::make_shared<AnimatorController>();
        controller->AddParameter({"Go", AnimatorController::ParameterType::Trigger});
        controller->AddParameter({"Inner", AnimatorController::ParameterType::Bool});
        controller->AddParameter({"Progress", AnimatorController::ParameterType::Float});
        controller->AddState({"Preload", Clip("Preload", 1, "alpha", 0, 1)});
        controller->AddState({"Fuse", Clip("Fuse", 2, "alpha", 0.2f, 0.2f)});
        controller->AddState({"Out", Clip("Out", 1, "float.shaderThreshold", 0, 1)});
        // Go starts this fade at once, with no exit time to wait for, and it lasts 0.5 s.
        controller->AddTransition({"Preload", "Fuse", {{"Go"}}, false, 1, 0.5f});
        // Needs both Inner and half of Fuse's 2 s clip, so it cannot start before 1 s; a duration
        // of 0 switches without a fade.
        controller->AddTransition({"Fuse", "Out", {{"Inner", AnimatorController::ConditionMode::If}}, true, 0.5f, 0});
        for (const auto& clip : controller->AnimationClips()) {
            clip->AddEvent({clip->Length(), "OnAnimationComplete"});
            clip->AddEvent({0, "OnAnimationStart"});
        }
        animator->SetController(controller);
    }
    World world;
    // Built from world, which must therefore stay declared above it.
    GameObject& object = world.CreateObject("Panel");
    Animator* animator = nullptr;
    Recorder* recorder = nullptr;
    std::shared_ptr<AnimatorController> controller;
};

TEST_F(AnimatorTest, TriggerCrossFadesAndEventsSeeTheTransition)
{
    animator->Advance(0.5f);
    EXPECT_NEAR(object.GetComponent<AlphaGroup>()->Alpha(), 0.5f, 1e-4);
    ASSERT_EQ(recorder->calls, (std::vector<std::string>{"start@Preload"}));
    animator->SetTrigger("Go");
    animator->Advance(0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Preload");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Fuse");
    // Half way through a 0.5 s fade from Preload (0.75) to Fuse (0.2).
    EXPECT_NEAR(object.GetComponent<AlphaGroup>()->Alpha(), 0.75f + (0.2f - 0.75f) * 0.5f, 1e-4);
    // The start event belongs to Fuse, but Preload stays the current state until the fade ends.
    EXPECT_EQ(recorder->calls.back(), "start@Preload+transition");
    // 0.25 + 0.3 = 0.55 s is past the 0.5 s fade, so Fuse takes over.
    animator->Advance(0.3f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Fuse");
    // The trigger was consumed.
    animator->Advance(0.1f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Fuse");
}

TEST_F(AnimatorTest, ExitTimeWaitsAndClipEndFiresOnce)
{
    animator->Play("Fuse");
    animator->SetBool("Inner", true);
    // 0.5 s of a 2 s clip is 0.25, short of the exit time, so Inner alone does not move the state
    // on.
    animator->Advance(0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Fuse");
    animator->Advance(0.6f); // normalised 0.55: past the exit time
    animator->Advance(0.01f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Out");
    // Three seconds over a one-second clip: the value holds at its end and the event must not
    // repeat, while normalizedTime runs on past 1.
    for (int i = 0; i < 30; ++i) animator->Advance(0.1f);
    EXPECT_FLOAT_EQ(recorder->threshold, 1.0f);
    int completes = 0;
    // Compares only the beginning, because an entry may end in +transition.
    for (const auto& c : recorder->calls) completes += c.starts_with("complete@Out") ? 1 : 0;
    EXPECT_EQ(completes, 1);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, UnknownParametersAreIgnored)
{
    animator->SetTrigger("Nope");
    animator->SetFloat("Progress", 0.3f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Progress"), 0.3f);
    // Reading a parameter that was never added gives false.
    EXPECT_FALSE(animator->GetBool("Nope"));
    animator->Advance(0.1f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Preload");
}

TEST(Animation, PlayCrossFadeAndStopAtEnd)
{
    World world;
    GameObject& object = world.CreateObject("Header");
    GameObject& child = world.CreateObject("Bar", &object);
    auto& animation = object.AddComponent<Animation>();
    auto& recorder = object.AddComponent<Recorder>();
    auto close = std::make_shared<AnimationClip>("AlbumClose");
    close->AddBinding({"Bar", "position.y", AnimationCurve({{0, 0}, {1, 100}})});
    close->AddEvent({1, "OnAnimationComplete"});
    auto open = std::make_shared<AnimationClip>("AlbumOpen");
    // Constant at 50, so any change during the fade comes from the closing clip.
    open->AddBinding({"Bar", "position.y", AnimationCurve({{0, 50}, {1, 50}})});
    animation.AddClip(open);
    animation.AddClip(close);
    EXPECT_FALSE(animation.Play("Missing"));
    animation.Play("AlbumOpen");
    animation.Advance(0.5f);
    EXPECT_FLOAT_EQ(child.Transform().AnchoredPosition().y, 50);
    animation.CrossFade("AlbumClose", 0.5f);
    animation.Advance(0.25f);
    // Half-way blend of open (50) and close at 0.25 (25).
    EXPECT_NEAR(child.Transform().AnchoredPosition().y, 37.5f, 1e-3);
    // Takes the closing clip to 1.25 s, past its 1 s length: playing stops, the last value of 100
    // stays and the event fires once.
    animation.Advance(1.0f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(child.Transform().AnchoredPosition().y, 100);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"complete"}));
}

} // namespace
} // namespace Platform
