/*
 * Plays one clip at a time on its object. LateUpdate passes the frame time to Advance, which fires
 * the events passed in that step, samples the playing clip, mixes in the outgoing one during a
 * fade and writes the result. Play, CrossFade and Stop only change which clips and clocks Advance
 * will use; they write no values to the object themselves.
 */
#include "platform/animation/Animation.h"

#include <algorithm>

#include "platform/animation/ClipSampler.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"

namespace Platform {

void Animation::AddClip(std::shared_ptr<AnimationClip> clip)
{
    if (!clip) return;
    if (defaultClip_.empty()) defaultClip_ = clip->Name();
    // Replacing a clip that is playing does not disturb it, since playing_ holds its own
    // reference.
    clips_[clip->Name()] = std::move(clip);
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const
{
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

bool Animation::Play(const std::string& name)
{
    auto clip = GetClip(name);
    if (!clip) {
        Log::Warning("animation: \"{}\" has no clip \"{}\"", Object().Name(), name);
        return false;
    }
    playing_ = std::move(clip);
    fadingOut_.reset();
    time_ = 0;
    started_ = false;
    return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength)
{
    auto clip = GetClip(name);
    if (!clip) {
        Log::Warning("animation: \"{}\" has no clip \"{}\"", Object().Name(), name);
        return false;
    }
    // Only one outgoing clip is kept. With nothing playing it is null, and the new clip then
    // applies at full strength from its first step.
    fadingOut_ = playing_;
    fadeOutTime_ = time_;
    playing_ = std::move(clip);
    time_ = 0;
    started_ = false;
    fadeLength_ = fadeLength;
    fadeElapsed_ = 0;
    return true;
}

void Animation::Stop()
{
    playing_.reset();
    fadingOut_.reset();
}

void Animation::Advance(float dt)
{
    if (!playing_) return;
    // Keep the clip alive through its own events (which may Stop or Play).
    const std::shared_ptr<AnimationClip> clip = playing_;
    const float length = clip->Length();
    const float before = time_;
    float after = time_ + dt;
    const bool first = !started_;
    started_ = true;
    if (clip->Loop() && length > 0) {
        float from = before;
        // With length 1, time 0.8 and dt 0.5, this fires 0.8 to 1.0 with the end included, then
        // the rest fires from 0 up to 0.3.
        while (after >= length) {
            ClipSampler::FireEvents(Object(), *clip, from, length, true);
            after -= length;
            from = 0;
        }
        if (after > from || first) ClipSampler::FireEvents(Object(), *clip, from, after, false);
    } else {
        ClipSampler::FireEvents(Object(), *clip, before, std::min(after, length), after >= length);
    }
    // A handler that stopped playback or switched clips has already set the clock for it, which
    // the next line would overwrite.
    if (playing_ != clip) return;
    time_ = after;

    ClipSampler::Values values;
    ClipSampler::Sample(*clip, clip->Loop() ? time_ : std::min(time_, length), values);
    if (fadingOut_) {
        fadeElapsed_ += dt;
        fadeOutTime_ += dt;
        ClipSampler::Values old;
        // The outgoing clip runs on to its end and holds there, but fires no events.
        ClipSampler::Sample(*fadingOut_, std::min(fadeOutTime_, fadingOut_->Length()), old);
        const float weight = fadeLength_ > 0 ? std::min(1.0f, fadeElapsed_ / fadeLength_) : 1.0f;
        values = ClipSampler::Blend(old, values, weight);
        if (weight >= 1.0f) fadingOut_.reset();
    }
    ClipSampler::Apply(Object(), values);
    // A clip shorter than its fade must stay set until the fade ends, because Advance returns
    // early without one and the blend would freeze halfway.
    if (!clip->Loop() && time_ >= length && !fadingOut_) playing_.reset();
}

void Animation::LateUpdate() { Advance(static_cast<float>(GetWorld().Time().deltaTime)); }

} // namespace Platform
