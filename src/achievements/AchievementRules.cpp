/*
 * Keeps the conditions of the achievements as chapter and picture tables and tests them against
 * the progress object it is given. Nothing is remembered between calls: each one asks the progress
 * again, so a caller that wants to know what is newly earned must keep its own record.
 * Achievements are numbered from 1, and an unknown number gives false or an empty string instead
 * of an error.
 */
#include "achievements/AchievementRules.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace Ossel {

namespace AchievementRules {

namespace {

// The size is part of the type: an extra entry without raising 286 does not compile, while a
// removed entry without lowering it leaves a trailing 0 that would be looked up as chapter "0".
// The order is not numeric, and UnreachedRouteChapters returns it unchanged.
const std::array<int, 286> kRouteChapters{
    401,  101,  102,  105,  106,  109,  110,  112,  113,  115,  116,  118,  119,  120,  121,  122,  125,  126,
    202,  203,  204,  205,  207,  209,  211,  212,  214,  215,  217,  218,  221,  222,  226,  227,  702,  703,
    705,  706,  707,  604,  605,  606,  607,  608,  609,  610,  302,  602,  603,  614,  615,  618,  616,  617,
    623,  804,  806,  807,  809,  808,  810,  811,  814,  815,  816,  819,  820,  1002, 1003, 902,  903,  904,
    908,  909,  912,  913,  915,  916,  919,  920,  923,  924,  926,  927,  930,  931,  1302, 1202, 1308, 1309,
    1311, 1314, 1317, 1315, 1316, 1605, 1606, 1609, 1610, 1402, 1403, 1405, 1407, 1408, 1411, 1412, 1415, 1416,
    1419, 1420, 1421, 1422, 1425, 1426, 1427, 1428, 1429, 1430, 1431, 1436, 1437, 1438, 1439, 1440, 1441, 1802,
    1805, 1806, 1811, 1814, 1815, 1817, 1818, 1820, 1822, 1823, 1826, 1827, 1829, 1830, 1832, 1834, 1835, 1836,
    1837, 1901, 2001, 2801, 1902, 1906, 1907, 1908, 1911, 1912, 1914, 1915, 1916, 1917, 2623, 2625, 1922, 1923,
    3502, 3503, 2202, 2203, 2206, 2212, 2002, 2006, 2007, 2008, 2011, 2012, 2014, 3201, 2015, 2016, 2017, 3303,
    3306, 3309, 3312, 2501, 2502, 2507, 2021, 2022, 2802, 2803, 2902, 2906, 2910, 2914, 2915, 2916, 2953, 2117,
    3016, 100,  9904, 9905, 709,  710,  711,  712,  713,  714,  715,  2104, 2105, 2106, 2107, 2108, 2109, 2110,
    2111, 2112, 2113, 2114, 2115, 2302, 2303, 2304, 2305, 2306, 2307, 2308, 2309, 2310, 2311, 2312, 2314, 2405,
    2406, 2407, 2408, 2409, 2410, 2411, 2412, 2414, 2402, 2403, 2404, 3349, 3406, 3408, 3412, 151,  154,  153,
    161,  719,  1303, 1304, 1320, 1321, 1502, 1503, 1504, 1839, 1840, 2603, 3202, 1102, 1103, 802,  1602, 3361,
    3019, 3020, 3021, 3022, 3091, 3023, 3026, 3027, 3028, 3029, 3030, 3203, 1106, 1104, 1603, 2508,
};

constexpr std::array<int, 12> kPictures{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

constexpr std::array<int, 2> kFeedTheDemon{920, 1606};
constexpr std::array<int, 2> kDontFeedTheDemon{919, 1605};
constexpr std::array<int, 2> kProvingTheProphecy{1002, 1407};
constexpr std::array<int, 4> kFoodie{802, 1303, 1815, 1822};
// 9901 is not among the route chapters, so completing the route does not by itself earn this one.
constexpr std::array<int, 4> kBadLuck{9904, 9905, 602, 9901};
// 2953 alone earns achievement 5, but here 2212 and 2507 must be unlocked as well.
constexpr std::array<int, 3> kHomecoming{2212, 2507, 2953};

// The configuration names; the identifiers are the same strings, as the
// desktop services accept any identifier. A platform whose services assign
// their own identifiers maps them here.
constexpr std::array<const char*, Count> kNames{
    "achievement_dev_mode",
    "achievement_the_light_of_courage",
    "achievement_the_strength_of_courage",
    "achievement_forging_your_destiny",
    "achievement_a_hurried_goodbye",
    "achievement_a_drop_in_the_ocean",
    "achievement_feed_the_demon",
    "achievement_dont_feed_the_demon",
    "achievement_proving_the_prophecy",
    "achievement_beastman_fanatic",
    "achievement_foodie",
    "achievement_bad_luck",
    "achievement_homecoming",
    "achievement_world_tourist",
    "achievement_marching_onwards",
};

// The number becomes text without leading zeros, so the unlocked list must hold ids in that same
// form.
bool Unlocked(const IAchievementProgress& progress, int chapter) { return progress.Check(std::to_string(chapter)); }

bool AnyUnlocked(const IAchievementProgress& progress, std::initializer_list<int> chapters)
{
    return std::any_of(chapters.begin(), chapters.end(), [&](int c) { return Unlocked(progress, c); });
}

// True for an empty list, so a table without entries would make its achievement earned at once.
bool AllUnlocked(const IAchievementProgress& progress, std::span<const int> chapters)
{
    return std::all_of(chapters.begin(), chapters.end(), [&](int c) { return Unlocked(progress, c); });
}

bool AnyPicture(const IAchievementProgress& progress, std::initializer_list<int> pictures)
{
    return std::any_of(pictures.begin(), pictures.end(), [&](int p) { return progress.CheckCG(p); });
}

} // namespace

bool Earned(int achievement, const IAchievementProgress& progress)
{
    switch (achievement) {
    case 1:
        // One of the four chapters is enough; the fantasy scene is asked about only when none is
        // unlocked.
        return AnyUnlocked(progress, {3331, 3332, 3333, 3334}) || progress.FantasySceneLoaded();
    case 2:
        return progress.CheckCG(11);
    case 3:
        return progress.CheckCG(12);
    case 4:
        return Unlocked(progress, 3030);
    case 5:
        return AnyUnlocked(progress, {2922, 2920, 2921, 2953});
    case 6:
        return AnyUnlocked(progress, {2212, 2211});
    case 7:
        return AllUnlocked(progress, kFeedTheDemon);
    case 8:
        return AllUnlocked(progress, kDontFeedTheDemon);
    case 9:
        return AllUnlocked(progress, kProvingTheProphecy);
    case 10:
        // Picture 2 plus one from each pair: 2, 6 and 8 earn it, while 2, 5 and 6 do not.
        return progress.CheckCG(2) && AnyPicture(progress, {5, 6}) && AnyPicture(progress, {8, 9});
    case 11:
        return AllUnlocked(progress, kFoodie);
    case 12:
        return AllUnlocked(progress, kBadLuck);
    case 13:
        return AllUnlocked(progress, kHomecoming);
    case 14:
        // Includes pictures 11 and 12 and those of case 10, so whoever earns this has also earned
        // 2, 3 and 10.
        return std::all_of(kPictures.begin(), kPictures.end(), [&](int p) { return progress.CheckCG(p); });
    case 15:
        return AllUnlocked(progress, kRouteChapters);
    default:
        return false;
    }
}

std::string ConfigurationName(int achievement)
{
    // Must come before the subtraction below: 0 would turn into a huge index once converted to an
    // unsigned type.
    if (achievement < 1 || achievement > Count) {
        return {};
    }
    return kNames[static_cast<std::size_t>(achievement - 1)];
}

std::string Identifier(int achievement) { return ConfigurationName(achievement); }

// The span views a constant table that lives as long as the program, so callers may keep it.
std::span<const int> Pictures() { return kPictures; }

std::span<const int> RouteChapters() { return kRouteChapters; }

std::vector<int> UnreachedRouteChapters(const IAchievementProgress& progress)
{
    std::vector<int> unreached;
    for (int chapter : kRouteChapters) {
        if (!Unlocked(progress, chapter)) {
            unreached.push_back(chapter);
        }
    }
    return unreached;
}

float RouteProgress(const IAchievementProgress& progress)
{
    const auto total = static_cast<float>(kRouteChapters.size());
    const auto reached = total - static_cast<float>(UnreachedRouteChapters(progress).size());
    // With 143 of 286 reached this gives 50 * 1.1 = 55; all 286 would give 110, which the clamp
    // cuts to 100. A figure of 100 therefore does not prove the achievement earned, as Earned
    // still asks for every chapter. Both counts are floats, since an integer division would drop
    // the fraction.
    return std::clamp(reached / total * 100.0f * 1.1f, 0.0f, 100.0f);
}

} // namespace AchievementRules

} // namespace Ossel
