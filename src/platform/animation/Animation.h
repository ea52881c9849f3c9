#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

namespace Platform {

// Plays simple named clips on its object, without a state machine: Play
// starts a clip at once, CrossFade blends from what plays into it. A clip that
// does not loop stops at its end (its last values stay). Events fire as in the
// animator. Time is the world's scaled frame time.
class Animation : public Component {
public:
    // Adds (or replaces) a clip under its name.
    void AddClip(std::shared_ptr<AnimationClip> clip);
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<AnimationClip>>& Clips() const { return clips_; }
    // The clip played by Play() without a name.
    void SetDefaultClip(const std::string& name) { defaultClip_ = name; }

    // Starts a clip from its beginning; false (logged) for an unknown name.
    bool Play(const std::string& name);
    bool Play() { return Play(defaultClip_); }
    // Blends into a clip over `fadeLength` seconds.
    bool CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    // Whether any clip (or the named one) is playing.
    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(const std::string& name) const { return playing_ && playing_->Name() == name; }

    // Advances by dt seconds (called by LateUpdate; tests may call it directly).
    void Advance(float dt);

protected:
    void LateUpdate() override;

private:
    std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
    std::string defaultClip_;
    std::shared_ptr<AnimationClip> playing_;
    std::shared_ptr<AnimationClip> fadingOut_;
    float time_ = 0;
    float fadeOutTime_ = 0;
    float fadeLength_ = 0;
    float fadeElapsed_ = 0;
    bool started_ = false;
};

} // namespace Platform
