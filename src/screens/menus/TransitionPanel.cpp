/*
 * Covers the chat with a fade clip when the panel is created, and later with the credits. OnAwake
 * picks the clip from the look and raises animationPlaying; Update then polls the animation and
 * hides the panel once it has stopped. PlaybackCredits raises the same flag together with credits,
 * which makes Update count seconds as well, and past the limit FinishCredits closes the ending
 * before it opens the title.
 */
#include "screens/menus/TransitionPanel.h"

#include "effects/TransitionAnimationHandler.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "platform/widgets/Image.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "screens/menus/ChatScenes.h"
#include "screens/menus/MainUI.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/PanelFonts.h"
#include "ui/UIMaster.h"

namespace Ossel {

void TransitionPanel::OnAwake()
{
    m_Animation = Object().GetComponent<Platform::Animation>();
    GivePrintFontWhereMissing(Object(), DisplayLanguage());
    if (ChatScenes::PastCutscene()) {
        if (auto* sound = SoundMaster::Existing()) {
            sound->PlayEffect(sound->EffectClip("Effects/fire"));
        }
        auto* mask = FindChild(Object(), "Mask");
        auto* image = mask != nullptr ? mask->GetComponent<Platform::Image>() : nullptr;
        if (image != nullptr && image->GetMaterial() != nullptr) {
            // The fantasy clip dissolves the mask through the handler's threshold.
            mask->AddComponent<TransitionAnimationHandler>().isCredits = true;
            auto& material = *image->GetMaterial();
            material.SetTextureScale("_NoiseTex", 1.0f, 1.0f);
            material.SetFloat("_DistanceEffect", 0.0f);
            material.SetFloat("_MinBorderX", 0.0f);
            material.SetFloat("_MaxBorderX", 0.0f);
        }
        Play("FadeInToFancyUI");
    } else {
        if (auto* first = Object().Child(0)) {
            if (auto* image = first->GetComponent<Platform::Image>()) {
                image->SetMaterial(nullptr);
            }
        }
        Play("FadeInToScrollUI");
    }
    // Raised even when Play found no animation: the next Update then sees the null pointer and
    // hides the panel, so the curtain does not stay up.
    animationPlaying = true;
    timer = 0.0f;
}

void TransitionPanel::Play(const char* clip)
{
    if (m_Animation == nullptr) {
        Platform::Log::Warning("menus: TransitionPanel has no animation to play {}", clip);
        return;
    }
    m_Animation->Play(clip);
}

void TransitionPanel::PlaybackCredits()
{
    // Panels opened since the chat loaded would otherwise cover the credits.
    Object().SetAsLastSibling();
    Play("PlaybackCredits");
    credits = true;
    animationPlaying = true;
}

void TransitionPanel::Update()
{
    if (!animationPlaying) {
        return;
    }
    // The time is checked before the animation, so on the frame that passes the limit the credits
    // end through FinishCredits, not through the plain Hide below.
    if (credits) {
        timer += static_cast<float>(GetWorld().Time().deltaTime);
        if (timer > CreditsSeconds) {
            FinishCredits();
            return;
        }
    }
    if (m_Animation == nullptr || !m_Animation->IsPlaying()) {
        animationPlaying = false;
        Hide();
    }
}

void TransitionPanel::FinishCredits()
{
    // The flag is cleared before the title is shown, so whatever the title reads while opening
    // already sees the cleared value.
    CloseTrueEnding();
    if (auto* title = UIMaster::Instance()->ShowUI<MainUI>(UINameConfig::MainPanel)) {
        title->fromCredits = true;
    }
    animationPlaying = false;
    credits = false;
    Hide();
}

void TransitionPanel::CloseTrueEnding()
{
    Platform::Log::Info("Retstarting for true ending.");
    ReachEndingEvent("3").Send();
    if (auto* driver = StateMaster::Existing(); driver != nullptr && driver->State() != nullptr) {
        auto& globals = driver->State()->Data().GlobalVariables;
        // An absent key stays absent: find is used because indexing would insert it.
        if (auto it = globals.find("1"); it != globals.end()) {
            it->second = false;
        }
    }
}

} // namespace Ossel
