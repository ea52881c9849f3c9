#pragma once

// The platform's game services for achievements: sign-in, progress reports,
// the achievement list and the services' own achievement screen. Results
// arrive through callbacks on the main thread (in this implementation: before
// the call returns). The desktop build has no such service: LocalGameServices
// keeps the reported progress in private storage and never signs in.

#include <functional>
#include <string>
#include <vector>

namespace Platform {

struct AchievementProgress {
    std::string id;
    double percent = 0.0;
    bool completed = false;
};

class IGameServices {
public:
    virtual ~IGameServices() = default;
    // Initialises and activates the services with their default configuration.
    virtual void Initialise() = 0;
    // Tries to sign the local user in; `done` receives whether it worked.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Reports progress (0-100) of achievement `id`; `done` receives success.
    virtual void ReportProgress(const std::string& id, double percent, std::function<void(bool)> done) = 0;
    // Loads the achievement list known to the services.
    virtual void LoadAchievements(std::function<void(const std::vector<AchievementProgress>&)> done) = 0;
    // Opens the services' own achievement screen (when signed in).
    virtual void ShowAchievementsScreen() = 0;
};

} // namespace Platform
