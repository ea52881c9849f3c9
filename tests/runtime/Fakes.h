#pragma once

// Fakes of the platform services for manager tests: a bundle loader
// completed by hand (the one fake of the platform's loader), beside the platform's own manual wall clock, recording
// notification service, in-memory preferences and in-memory storage.

#include "platform/bundles/IBundleLoader.h"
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

// A bundle of one asset, as every bundle of this game is.
inline std::shared_ptr<const Platform::AssetBundle>
OneAssetBundle(std::string bytes, Platform::AssetKind kind = Platform::AssetKind::Bytes)
{
    return std::make_shared<const Platform::AssetBundle>(
        "asset", std::vector<Platform::BundleAsset>{{"asset", kind, std::move(bytes)}});
}

// Bundles by path; a load stays pending until Complete() unless AutoComplete.
class FakeBundles : public Platform::IBundleLoader {
public:
    std::shared_ptr<Platform::BundleRequest> LoadAsync(std::string_view path, Completion completion = {}) override
    {
        const std::string key(path);
        ++Loads[key];
        auto request = std::make_shared<Platform::BundleRequest>(key);
        Requests.push_back(Pending{key, request, std::move(completion)});
        if (AutoComplete) {
            Finish(Requests.back());
        }
        return request;
    }
    Platform::Result<std::shared_ptr<Platform::AssetBundle>> Load(std::string_view path) const override
    {
        auto it = Available.find(std::string(path));
        if (it == Available.end()) {
            return Platform::Error{"no bundle " + std::string(path)};
        }
        return it->second;
    }
    // Completes every pending request.
    void Complete()
    {
        for (auto& pending : Requests) {
            if (!pending.request->IsDone()) {
                Finish(pending);
            }
        }
    }
    void Add(const std::string& path, const std::string& asset, std::string bytes,
             Platform::AssetKind kind = Platform::AssetKind::Bytes)
    {
        Available[path] = std::make_shared<Platform::AssetBundle>(
            path, std::vector<Platform::BundleAsset>{{asset, kind, std::move(bytes)}});
    }

    struct Pending {
        std::string Path;
        std::shared_ptr<Platform::BundleRequest> request;
        Completion completion;
    };
    std::map<std::string, std::shared_ptr<Platform::AssetBundle>> Available;
    std::vector<Pending> Requests;
    std::map<std::string, int> Loads;
    bool AutoComplete = false;

private:
    void Finish(Pending& pending)
    {
        pending.request->Finish(Load(pending.Path));
        if (pending.completion) {
            pending.completion(*pending.request);
        }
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
