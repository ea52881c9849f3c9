#pragma once

// Game services on the desktop: nobody signs in ("not signed in" is
// reported to Authenticate), progress reports are kept in private storage
// ("achievements.json", highest percent per id) and succeed, the list is what
// was reported, and the services' screen is not available.

#include <map>
#include <string>

#include "platform/services/GameServices.h"
#include "platform/storage/Generations.h"

#include <optional>

namespace Platform {

class PrivateStorage;

class LocalGameServices final : public IGameServices {
public:
    static constexpr const char* kFileName = "achievements.json";

    // Reads earlier reports from `storage`, which must outlive the services.
    explicit LocalGameServices(const PrivateStorage& storage);

    void Initialise() override;
    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return false; }
    void ReportProgress(const std::string& id, double percent, std::function<void(bool)> done) override;
    void LoadAchievements(std::function<void(const std::vector<AchievementProgress>&)> done) override;
    void ShowAchievementsScreen() override;

    // What reading the earlier reports found when the newest file could not
    // be used (kept in generations, as the preferences are).
    const std::optional<DamagedFile>& LoadDamage() const { return m_LoadDamage; }

private:
    const PrivateStorage* m_Storage;
    std::map<std::string, double> m_Progress;
    bool m_Initialised = false;
    std::optional<DamagedFile> m_LoadDamage;
};

} // namespace Platform
