/*
 * Connects the achievement rules to the running game. Init publishes the object as the runtime's
 * hooks and schedules the sign-in; CheckProgress hands the object itself to the rules, which call
 * back into Check, CheckCG and FantasySceneLoaded to read the story driver. While no driver exists
 * these answer false, except that a picture recorded in the preferences still counts. Earned
 * achievements go to the services, into unlockedAchievements and, under further conditions, to a
 * pop-up.
 */
#include "achievements/AchievementMaster.h"

#include "achievements/AchievementTexts.h"
#include "achievements/PushAchievementUI.h"
#include "platform/log/Log.h"
#include "platform/services/GameServices.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/state/StateMaster.h"
#include "ui/DisplayLanguage.h"
#include "ui/UIMaster.h"

#include <algorithm>

namespace Ossel {

namespace {

// Compared as text with the chapter id, so an entry must match it character for character.
constexpr const char* kEndChapters[] = {"3303", "3327", "3309", "3305", "3315"};

// Holds no reference to the manager, so it does not matter how late the services answer.
void ReportResult(bool success)
{
    if (success) {
        Platform::Log::Info("Successfully reported achievement progress");
    } else {
        Platform::Log::Warning("Failed to report achievement");
    }
}

} // namespace

AchievementMaster::~AchievementMaster()
{
    // Clears the hook only while it still points here; a newer manager that has installed itself
    // keeps its own.
    if (ManagerHooks::Get().Achievements == this) {
        ManagerHooks::Get().Achievements = nullptr;
    }
}

void AchievementMaster::Init()
{
    // Runs on every call. The guard below covers the rest, as a second pass would reset the
    // progress figure and start another sign-in.
    SingletonBase::Init();
    if (m_IsInit) {
        return;
    }
    m_IsInit = true;
    ManagerHooks::Get().Achievements = this;
    ac15Progress = 0.0f;
    if (auto* services = Services()) {
        services->Initialise();
    }
    m_Routines.Start(WaitToLogin());
}

Platform::Routine AchievementMaster::WaitToLogin()
{
    co_await Platform::WaitSeconds{1.0f};
    if (auto* services = Services()) {
        services->Authenticate([this](bool success) { ProcessAuthentication(success); });
    }
}

void AchievementMaster::ProcessAuthentication(bool success)
{
    if (!success) {
        Platform::Log::Info("Failed to authenticate");
        return;
    }
    Platform::Log::Info("Authenticated, checking achievements");
    LoadAchievements();
}

void AchievementMaster::LoadAchievements()
{
    auto* services = Services();
    if (services == nullptr) {
        return;
    }
    // The list is only counted for the log. Nothing from it enters unlockedAchievements, which is
    // filled from the rules alone.
    services->LoadAchievements([](const std::vector<Platform::AchievementProgress>& list) {
        if (list.empty()) {
            Platform::Log::Info("Error: no achievements found");
        } else {
            Platform::Log::Info("Got {} achievements", list.size());
        }
    });
}

bool AchievementMaster::Authenticated() const
{
    const auto* services = Services();
    return services != nullptr && services->IsAuthenticated();
}

void AchievementMaster::CheckProgress()
{
    SwitchNameAtChapter161();
    for (int n = 1; n <= AchievementRules::Count; ++n) {
        if (!AchievementRules::Earned(n, *this)) {
            continue;
        }
        // Sent at every check, not just the first time, so a report that failed earlier is
        // repeated by the next check.
        ReportAchievement(AchievementRules::Identifier(n));
        auto& earned = unlockedAchievements[static_cast<std::size_t>(n)];
        // If 920 and 1606 were unlocked in an earlier run, the first check sets entry 7 while
        // dataInit is false and stays silent. If they are unlocked later, entry 7 is still 0 and a
        // signed-out player gets the pop-up.
        if (earned != 1 && !Authenticated() && dataInit) {
            PopUp(n);
        }
        // Set even when no pop-up was shown, so signing out later does not announce old
        // achievements.
        earned = 1;
    }
    // Once the achievement is earned the figure keeps its last value, which is 0 if the first
    // check already finds it earned. Entry 15 of the table tells the two cases apart.
    if (!AchievementRules::Earned(AchievementRules::RouteAchievement, *this)) {
        ac15Progress = AchievementRules::RouteProgress(*this);
    }
    dataInit = true;
}

void AchievementMaster::SwitchNameAtChapter161()
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr || driver->State() == nullptr || !Check("161")) {
        return;
    }
    auto& globals = driver->State()->Data().GlobalVariables;
    // The key's presence marks the switch as done, whatever its value, so the event is sent once
    // per saved state.
    if (globals.contains("Name")) {
        return;
    }
    auto& prefs = *PlatformServices::Get().Preferences;
    prefs.SetInt("OsselName", 1);
    prefs.Save();
    globals["Name"] = true;
    // Sent last, so a listener finds both the preference and the variable already set.
    UpdateNameEvent().Send();
}

// Without a panel manager the pop-up is dropped for good, because CheckProgress marks the entry
// all the same.
void AchievementMaster::PopUp(int achievement)
{
    auto* panels = UIMaster::Instance();
    if (panels == nullptr) {
        return;
    }
    if (auto* popUp = panels->ShowUI<PushAchievementUI>(UINameConfig::PushAchievementUI)) {
        popUp->Init(AchievementTexts::Title(achievement, DisplayLanguage()));
    }
}

void AchievementMaster::ReportAchievement(const std::string& id)
{
    if (PlatformServices::Get().Host.DevelopmentBuild) {
        Platform::Log::Info("Achievement {}", id);
    }
    if (auto* services = Services()) {
        services->ReportProgress(id, 100.0, ReportResult);
    }
}

// Skips the rule and leaves entry 1 untouched, so a later check can still announce the
// achievement.
void AchievementMaster::ReportAC1() { ReportAchievement(AchievementRules::Identifier(1)); }

void AchievementMaster::ReportAchievementPercentage(const std::string& id, float percent)
{
    auto* services = Services();
    if (percent <= 0.0f || services == nullptr) {
        return;
    }
    services->ReportProgress(id, percent, [id, percent](bool success) {
        if (success) {
            Platform::Log::Info("Successfully reported achievement progress. Percent: {}{}", percent, id);
        } else {
            Platform::Log::Warning("Failed to report achievement");
        }
    });
}

void AchievementMaster::EndChapterCheck(const std::string& chapter)
{
    if (std::find(std::begin(kEndChapters), std::end(kEndChapters), chapter) == std::end(kEndChapters)) {
        return;
    }
    Platform::Log::Info("Disable skip mode for end chapter");
    // Saved before the panel is looked up, so the setting holds even when no settings panel is
    // found.
    auto& prefs = *PlatformServices::Get().Preferences;
    prefs.SetInt("endchapter", 1);
    prefs.Save();
    auto* host = IPanelHost::Current();
    if (auto* settings =
            host != nullptr ? dynamic_cast<ISkipSettingView*>(host->FindPanel(UINameConfig::SettingsPanel)) : nullptr) {
        settings->RefreshSkip();
    }
}

void AchievementMaster::DebugCheckAc15Conditions()
{
    std::string line = "Unreached AC15 conditions: ";
    for (int chapter : AchievementRules::UnreachedRouteChapters(*this)) {
        line += std::to_string(chapter) + ", ";
    }
    Platform::Log::Info("{}", line);
}

bool AchievementMaster::Check(const std::string& chapterId) const
{
    const auto* driver = StateMaster::Existing();
    return driver != nullptr && std::find(driver->UnlockChapters.begin(), driver->UnlockChapters.end(), chapterId) !=
                                    driver->UnlockChapters.end();
}

bool AchievementMaster::CheckCG(int pictureId) const
{
    const std::string id = std::to_string(pictureId);
    // Asked first, so a picture counts even before a story state is loaded. Picture 11 is stored
    // under "CG_11".
    if (PlatformServices::Get().Preferences->GetInt("CG_" + id, 0) == 1) {
        return true;
    }
    const auto* driver = StateMaster::Existing();
    if (driver == nullptr || driver->State() == nullptr) {
        return false;
    }
    const auto& pictures = driver->State()->CGs();
    const auto it = pictures.find(id);
    // An entry that is present but false counts as not received.
    return it != pictures.end() && it->second;
}

bool AchievementMaster::FantasySceneLoaded() const
{
    const auto* driver = StateMaster::Existing();
    return driver != nullptr && driver->isEndChapter;
}

// Looked up on each call and possibly null, so every caller tests the result.
Platform::IGameServices* AchievementMaster::Services() const { return PlatformServices::Get().GameServices; }

} // namespace Ossel
