#include "achievements/AchievementRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Ossel {
namespace {

// Answers straight from its sets, so a rule sees exactly the progress a test put in and nothing
// from saved state.
struct Progress : IAchievementProgress {
    std::set<std::string> Chapters;
    std::set<int> Pictures;
    bool Fantasy = false;

    bool Check(const std::string& chapterId) const override { return Chapters.contains(chapterId); }
    bool CheckCG(int pictureId) const override { return Pictures.contains(pictureId); }
    bool FantasySceneLoaded() const override { return Fantasy; }
};

std::set<std::string> Ids(std::initializer_list<int> chapters)
{
    std::set<std::string> ids;
    for (int chapter : chapters) {
        ids.insert(std::to_string(chapter));
    }
    return ids;
}

// The first chapters in route order, up to `count`. A larger count stops at the end of the route,
// and 285 leaves out just the last of the 286.
std::set<std::string> RouteIds(std::size_t count)
{
    std::set<std::string> ids;
    const auto route = AchievementRules::RouteChapters();
    for (std::size_t i = 0; i < count && i < route.size(); ++i) {
        ids.insert(std::to_string(route[i]));
    }
    return ids;
}

std::vector<int> EarnedOn(const Progress& progress)
{
    std::vector<int> earned;
    // Starts at 0 and ends one past the last achievement on purpose: a number out of range that
    // counted as earned would turn up in the result and fail the case.
    for (int n = 0; n <= AchievementRules::Count + 1; ++n) {
        if (AchievementRules::Earned(n, progress)) {
            earned.push_back(n);
        }
    }
    return earned;
}

// Each progress fixture earns exactly the listed achievements: the rule that
// should hold holds, and no other rule holds by accident.
TEST(AchievementRulesTest, EachRuleOnASmallProgress)
{
    struct Case {
        const char* What;
        std::set<std::string> Chapters;
        std::set<int> Pictures;
        bool Fantasy;
        std::vector<int> Earned;
    };
    std::set<int> allPictures;
    for (int p = 1; p <= 12; ++p) {
        allPictures.insert(p);
    }
    // Some cases earn more than their name says. The homecoming chapters also satisfy 5 and 6,
    // which therefore have more than one way in. All twelve pictures bring 2, 3, 10 and 14, while
    // without picture 12 both 3 and 14 fall away. The whole route does not earn 12, nor those that
    // need pictures or a dev chapter, and dropping its last chapter loses 15 alone.
    const std::vector<Case> cases = {
        {"nothing yet", {}, {}, false, {}},
        {"a dev chapter", Ids({3333}), {}, false, {1}},
        {"the fantasy scene", {}, {}, true, {1}},
        {"the paladin's picture", {}, {11}, false, {2}},
        {"the mercenary's picture", {}, {12}, false, {3}},
        {"the credits chapter", Ids({3030}), {}, false, {4}},
        {"a hurried goodbye", Ids({2921}), {}, false, {5}},
        {"a drop in the ocean", Ids({2211}), {}, false, {6}},
        {"fed the demon", Ids({920, 1606}), {}, false, {7}},
        {"half of feeding the demon", Ids({920}), {}, false, {}},
        {"did not feed the demon", Ids({919, 1605}), {}, false, {8}},
        {"the prophecy", Ids({1002, 1407}), {}, false, {9}},
        {"beast-men 2, 6 and 9", {}, {2, 6, 9}, false, {10}},
        {"beast-men 2, 5 and 6 only", {}, {2, 5, 6}, false, {}},
        {"the food chapters", Ids({802, 1303, 1815, 1822}), {}, false, {11}},
        {"three of the food chapters", Ids({802, 1303, 1815}), {}, false, {}},
        {"bad luck", Ids({9904, 9905, 602, 9901}), {}, false, {12}},
        {"homecoming", Ids({2212, 2507, 2953}), {}, false, {5, 6, 13}},
        {"every picture", {}, allPictures, false, {2, 3, 10, 14}},
        {"eleven pictures", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, {2, 10}},
        {"the whole route", RouteIds(286), {}, false, {4, 5, 6, 7, 8, 9, 11, 13, 15}},
        {"the route but its last chapter", RouteIds(285), {}, false, {4, 5, 6, 7, 8, 9, 11, 13}},
    };
    // A fresh progress for each case, so nothing carries over to the next.
    for (const auto& c : cases) {
        Progress progress;
        progress.Chapters = c.Chapters;
        progress.Pictures = c.Pictures;
        progress.Fantasy = c.Fantasy;
        EXPECT_EQ(EarnedOn(progress), c.Earned) << c.What;
    }
}

TEST(AchievementRulesTest, RouteProgressCountsReachedRouteChapters)
{
    // The percentages below rest on 286 chapters with no duplicates; a repeated one would make
    // RouteIds return fewer ids than asked for.
    ASSERT_EQ(AchievementRules::RouteChapters().size(), 286U);
    // The two calls have to view the same table, or their begin and end would not form one range.
    EXPECT_EQ(std::set<int>(AchievementRules::RouteChapters().begin(), AchievementRules::RouteChapters().end()).size(),
              286U);
    struct Case {
        std::size_t Reached;
        float Percent;
    };
    // The percentage is reached / 286 * 110, capped at 100. So 259 chapters give about 99.6, 260
    // give exactly 100, and all 286 would give 110 without the cap.
    for (const auto& c :
         std::vector<Case>{{0, 0.0f}, {130, 50.0f}, {259, 259.0f / 286.0f * 110.0f}, {260, 100.0f}, {286, 100.0f}}) {
        Progress progress;
        progress.Chapters = RouteIds(c.Reached);
        // Chapter 3331 is not on the route. It must add nothing to the percentage and must not
        // shorten the list of unreached chapters.
        progress.Chapters.insert("3331");
        EXPECT_NEAR(AchievementRules::RouteProgress(progress), c.Percent, 1e-3f) << c.Reached;
        EXPECT_EQ(AchievementRules::UnreachedRouteChapters(progress).size(), 286U - c.Reached);
    }
}

TEST(AchievementRulesTest, NamesAndIdentifiers)
{
    EXPECT_EQ(AchievementRules::ConfigurationName(1), "achievement_dev_mode");
    EXPECT_EQ(AchievementRules::ConfigurationName(10), "achievement_beastman_fanatic");
    EXPECT_EQ(AchievementRules::ConfigurationName(15), "achievement_marching_onwards");
    // Numbers on either side of the valid range, 0 and 16, give an empty name.
    EXPECT_EQ(AchievementRules::ConfigurationName(0), "");
    EXPECT_EQ(AchievementRules::ConfigurationName(16), "");
    // Collecting the identifiers in a set shows that no two achievements share one, since a shared
    // identifier would leave fewer than 15.
    std::set<std::string> identifiers;
    for (int n = 1; n <= AchievementRules::Count; ++n) {
        EXPECT_FALSE(AchievementRules::Identifier(n).empty()) << n;
        identifiers.insert(AchievementRules::Identifier(n));
    }
    EXPECT_EQ(identifiers.size(), 15U);
}

} // namespace
} // namespace Ossel
