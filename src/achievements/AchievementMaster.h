#pragma once

// AchievementMaster: the achievement manager. Each check reads the saved
// progress (the story driver's unlocked chapters, the pictures received, the
// fantasy scene), reports every earned achievement to the game services (they
// ignore repeats), keeps the table of earned achievements for the local list,
// and pops up a newly earned one for a player who is not signed in. The first
// check after the start only fills the table, so achievements earned in an
// earlier run are not announced again. On the way it switches the messaging
// application's name once chapter "161" was reached and turns the skip mode
// off in the end chapters.
//
// The runtime reaches it through its achievement hooks (chapter unlocks,
// the first achievement); the settings screen runs a check when shown.
// Sign-in and report results are only logged: the local table and the pop-ups
// work without the services.

#include "achievements/AchievementRules.h"
#include "runtime/core/ManagerHooks.h"
#include "runtime/core/ManagerRunner.h"
#include "runtime/core/SingletonBase.h"

#include <array>
#include <cstdint>
#include <string>

namespace Platform {
class IGameServices;
}

namespace Ossel {

class AchievementMaster : public SingletonBase<AchievementMaster>,
                          public IAchievementHooks,
                          public IAchievementProgress {
public:
    ~AchievementMaster() override;

    // Starts the game services and, a second later, the sign-in; installs
    // this manager as the runtime's achievement hooks. Once.
    void Init() override;

    // Evaluates every rule (see the file comment).
    void CheckProgress();
    // Reports full progress of the achievement with that identifier.
    void ReportAchievement(const std::string& id);
    void ReportAC1() override;
    // Reports partial progress; nothing for a percent of 0 or less.
    void ReportAchievementPercentage(const std::string& id, float percent);
    // The end chapters turn the skip mode off for good.
    void EndChapterCheck(const std::string& chapter);
    // The sign-in's result: a signed-in player's achievement list is loaded.
    void ProcessAuthentication(bool success);
    // Asks the services for their achievement list (logged).
    void LoadAchievements();
    // Logs the route chapters of the last achievement not reached yet.
    void DebugCheckAc15Conditions();
    // Whether the local user is signed in to the game services.
    bool Authenticated() const;

    // The store review is not asked for.
    void RequestReview() override {}
    void CheckReveiew(const std::string&) override {}
    void CheckEndOfChapter(const std::string& chapterId) override { EndChapterCheck(chapterId); }
    void CheckProgress(const std::string&) override { CheckProgress(); }

    bool Check(const std::string& chapterId) const override;
    bool CheckCG(int pictureId) const override;
    bool FantasySceneLoaded() const override;

    // Entry n (1-15) is 1 once achievement n was found earned in this run.
    std::array<std::int32_t, AchievementRules::Count + 1> unlockedAchievements{};
    // Progress (0-100) towards the last achievement while it is not earned.
    float ac15Progress = 0.0f;
    // Set by the first complete check; no pop-ups before it.
    bool dataInit = false;

private:
    void SwitchNameAtChapter161();
    void PopUp(int achievement);
    Platform::Routine WaitToLogin();
    Platform::IGameServices* Services() const;

    bool m_IsInit = false;
    ManagerRoutines m_Routines;
};

} // namespace Ossel
