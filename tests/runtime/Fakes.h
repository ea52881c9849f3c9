#pragma once

// Fakes of the platform services for manager tests: a bundle loader
// completed by hand, beside the platform's own manual wall clock, recording
// notification service, in-memory preferences and in-memory storage.

#include "platform/core/WallClock.h"
#include "platform/notify/RecordingNotificationService.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/storage/MemoryStorage.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/time/LocalTime.h"
#include "story/time/DateTime.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace OsselTest {

// A stored file's text as the bytes the save format reads.
inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The platform's hand-moved wall clock, set and moved in the story's local times.
inline void SetLocal(Platform::ManualWallClock& clock, Larkspur::DateTime time)
{
    clock.Set(Ossel::FromLocalDateTime(time));
}
inline void Advance(Platform::ManualWallClock& clock, Larkspur::TimeSpan span)
{
    clock.Advance(std::chrono::nanoseconds(span.Ticks() * 100));
}

// Bundles by path; a load stays pending until Complete() unless AutoComplete.
class FakeBundles : public Ossel::IBundleLoader {
public:
    std::string StreamingAssetsPath() const override { return "SA"; }
    std::shared_ptr<Ossel::BundleRequest> LoadAsync(const std::string& path) override
    {
        ++Loads[path];
        auto request = std::make_shared<Ossel::BundleRequest>();
        Requests.emplace_back(path, request);
        if (AutoComplete) {
            Finish(path, *request);
        }
        return request;
    }
    std::shared_ptr<Ossel::AssetBundle> Load(const std::string& path) override
    {
        auto it = Available.find(path);
        return it == Available.end() ? nullptr : it->second;
    }
    // Completes every pending request.
    void Complete()
    {
        for (auto& [path, request] : Requests) {
            if (!request->Done) {
                Finish(path, *request);
            }
        }
    }
    void Add(const std::string& path, const std::string& asset, std::string bytes)
    {
        auto bundle = std::make_shared<Ossel::AssetBundle>();
        bundle->Name = path;
        bundle->AssetNames.push_back(asset);
        bundle->Assets.push_back(std::make_shared<const std::string>(std::move(bytes)));
        Available[path] = bundle;
    }

    std::map<std::string, std::shared_ptr<Ossel::AssetBundle>> Available;
    std::vector<std::pair<std::string, std::shared_ptr<Ossel::BundleRequest>>> Requests;
    std::map<std::string, int> Loads;
    bool AutoComplete = false;

private:
    void Finish(const std::string& path, Ossel::BundleRequest& request)
    {
        request.Done = true;
        request.Bundle = Load(path);
    }
};

// Everything a manager test needs, installed as the process's services.
struct FakePlatform {
    Platform::MemoryPreferences Prefs;
    Platform::MemoryStorage Storage;
    Platform::ManualWallClock Clock{Ossel::FromLocalDateTime(Larkspur::DateTime::FromCivil(2026, 1, 1, 9, 0, 0))};
    Platform::RecordingNotificationService Notifications;
    FakeBundles Bundles;
    const Larkspur::Storyboard::PlotScriptSource* Package = nullptr;
    Ossel::SystemLanguage SystemLanguage = Ossel::SystemLanguage::English;
    int NextRandom = 0;

    void Install()
    {
        Ossel::PlatformServices services;
        services.Preferences = &Prefs;
        services.Storage = &Storage;
        services.Package = Package;
        services.Notifications = &Notifications;
        services.Bundles = &Bundles;
        services.Clock = &Clock;
        services.Host.DeviceModel = "test-device";
        services.Host.Language = SystemLanguage;
        services.Host.DevelopmentBuild = true;
        services.Host.Random = [this](int) { return NextRandom; };
        Ossel::PlatformServices::Set(services);
    }
};

} // namespace OsselTest
