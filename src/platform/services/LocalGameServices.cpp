/*
 * Keeps achievement progress in a map that is loaded once at construction and written out whole
 * whenever a report raises a value. Callbacks run inside the call that received them, and an empty
 * callback is accepted. Signing in always reports false, yet progress can be reported and listed
 * without it.
 */
#include "platform/services/LocalGameServices.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/Generations.h"
#include "platform/storage/PrivateStorage.h"

namespace Platform {

LocalGameServices::LocalGameServices(const PrivateStorage& storage) : m_Storage(&storage)
{
    nlohmann::json doc;
    auto read = ReadNewestGood(*m_Storage, kFileName, [&doc](const std::string& text) -> Status {
        // With exceptions turned off, broken text parses to a discarded value, which is not an
        // object and so fails the check like any other wrong content.
        doc = nlohmann::json::parse(text, nullptr, false);
        return doc.is_object() ? Status::Ok() : Status(Error{"not a JSON object"});
    });
    m_LoadDamage = std::move(read.Damage);
    // Without accepted bytes the map stays empty; the document may still hold text that the check
    // turned down.
    if (!read.Bytes) {
        return;
    }
    for (const auto& [id, percent] : doc.items()) {
        if (percent.is_number()) {
            m_Progress[id] = percent.get<double>();
        }
    }
}

void LocalGameServices::Initialise()
{
    m_Initialised = true;
    Log::Info("game services: local only on this platform");
}

void LocalGameServices::Authenticate(std::function<void(bool)> done)
{
    Log::Info("game services: not signed in");
    if (done) {
        done(false);
    }
}

void LocalGameServices::ReportProgress(const std::string& id, double percent, std::function<void(bool)> done)
{
    // A NaN would pass through the clamp and upset the comparison with the stored value.
    if (id.empty() || !std::isfinite(percent)) {
        if (done) {
            done(false);
        }
        return;
    }
    const double reported = std::clamp(percent, 0.0, 100.0);
    const auto known = m_Progress.find(id);
    // The game repeats its reports at every check; only news is written.
    if (known != m_Progress.end() && known->second >= reported) {
        if (done) {
            done(true);
        }
        return;
    }
    m_Progress[id] = reported;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : m_Progress) {
        doc[key] = value;
    }
    const Status saved =
        m_Storage->WriteKeepingPrevious(kFileName, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!saved) {
        Log::Error("game services: cannot store progress: {}", saved.error());
    }
    if (done) {
        done(saved.ok());
    }
}

void LocalGameServices::LoadAchievements(std::function<void(const std::vector<AchievementProgress>&)> done)
{
    std::vector<AchievementProgress> list;
    for (const auto& [id, percent] : m_Progress) {
        // The entries come in id order, as the map is sorted. The list is local, so a callback
        // that needs it later must copy it.
        list.push_back(AchievementProgress{id, percent, percent >= 100.0});
    }
    if (done) {
        done(list);
    }
}

void LocalGameServices::ShowAchievementsScreen() { Log::Info("game services: not signed in; no achievement screen"); }

} // namespace Platform
