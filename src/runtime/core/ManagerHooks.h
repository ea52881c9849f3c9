#pragma once

// ManagerHooks: the managers of the layers above the runtime (panels,
// achievements) and the sound manager, as the runtime calls them. Each is
// installed by its owner when it exists; a missing one is skipped. They are
// kept in the game context.

#include <functional>
#include <string>

namespace Ossel {

class IAchievementHooks {
public:
    virtual ~IAchievementHooks() = default;
    // A chapter reached for the first time may ask for a store review.
    virtual void CheckReveiew(const std::string& chapterId) = 0;
    // The end-of-chapter and progress checks for a reached chapter.
    virtual void CheckEndOfChapter(const std::string& chapterId) = 0;
    virtual void CheckProgress(const std::string& chapterId) = 0;
    // The first achievement (a decision in the fantasy theme).
    virtual void ReportAC1() = 0;
    // Asks the platform for a store review.
    virtual void RequestReview() = 0;
};

class ISoundHooks {
public:
    virtual ~ISoundHooks() = default;
    // Stops the music, fading, optionally after the usual delay.
    virtual void StopMusic(bool fade, bool delay) = 0;
};

struct ManagerHooks {
    // Starts the panel manager and the sound manager, in that order, after
    // the story driver (the start-up order of the managers).
    std::function<void()> InitPanels;
    std::function<void()> InitSound;
    // Ends the lifetime of the upper managers (see GameMaster::RelaunchManagers).
    std::function<void()> RelaunchPanels;
    IAchievementHooks* Achievements = nullptr;
    ISoundHooks* Sound = nullptr;

    // The current game context's hooks.
    static ManagerHooks& Get();
};

} // namespace Ossel
