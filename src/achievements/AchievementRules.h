#pragma once

// The fifteen achievement rules: which achievements the saved progress has
// earned, read only from the chapters reached, the pictures received and
// whether the fantasy scene runs. Each achievement has a configuration name
// and the game-services identifier reported for it, and the last one
// ("Marching Onwards") has a progress figure: the share of its 286 route
// chapters reached, scaled so that 260 of them already read 100.

#include <span>
#include <string>
#include <vector>

namespace Ossel {

// What the rules read of the player's progress.
class IAchievementProgress {
public:
    virtual ~IAchievementProgress() = default;
    // The chapter is in the list of unlocked chapters.
    virtual bool Check(const std::string& chapterId) const = 0;
    // The picture was received.
    virtual bool CheckCG(int pictureId) const = 0;
    // The fantasy scene has been loaded.
    virtual bool FantasySceneLoaded() const = 0;
};

namespace AchievementRules {

inline constexpr int Count = 15;
inline constexpr int RouteAchievement = 15;

// Whether achievement n (1-15) is earned; false for any other n.
bool Earned(int achievement, const IAchievementProgress& progress);

// "achievement_dev_mode" ...; empty for an unknown n.
std::string ConfigurationName(int achievement);
// The identifier the game services know the achievement by; empty for an
// unknown n.
std::string Identifier(int achievement);

// The story's pictures ("1" to "12" as chapters show them), every one of which
// achievement 14 asks for.
std::span<const int> Pictures();

// The route chapters of the last achievement, in order.
std::span<const int> RouteChapters();
// The route chapters not reached yet, in order.
std::vector<int> UnreachedRouteChapters(const IAchievementProgress& progress);
// Progress (0-100) towards the last achievement.
float RouteProgress(const IAchievementProgress& progress);

} // namespace AchievementRules

} // namespace Ossel
