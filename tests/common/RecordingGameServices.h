#pragma once

// Game services that record what they are told: sign-in attempts (which
// succeed when SignInWorks), progress reports, list loads and the screens
// asked for.

#include "platform/services/GameServices.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace OsselTest {

class RecordingGameServices : public Platform::IGameServices {
public:
    void Initialise() override { ++Initialised; }
    void Authenticate(std::function<void(bool)> done) override
    {
        ++SignInAttempts;
        SignedIn = SignInWorks;
        done(SignInWorks);
    }
    bool IsAuthenticated() const override { return SignedIn; }
    void ReportProgress(const std::string& id, double percent, std::function<void(bool)> done) override
    {
        Reports.push_back({id, percent});
        if (done) {
            done(ReportsWork);
        }
    }
    void LoadAchievements(std::function<void(const std::vector<Platform::AchievementProgress>&)> done) override
    {
        ++ListLoads;
        done({});
    }
    void ShowAchievementsScreen() override { ++ScreensShown; }

    // How many reports named the id.
    int ReportsOf(const std::string& id) const
    {
        int count = 0;
        for (const auto& report : Reports) {
            count += report.first == id ? 1 : 0;
        }
        return count;
    }

    bool SignInWorks = false;
    bool ReportsWork = true;
    bool SignedIn = false;
    int Initialised = 0;
    int SignInAttempts = 0;
    int ListLoads = 0;
    int ScreensShown = 0;
    std::vector<std::pair<std::string, double>> Reports;
};

} // namespace OsselTest
