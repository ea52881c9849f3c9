#pragma once

// Fakes of the platform services for manager tests: an in-memory preference
// store, a private storage that can be told to fail and a bundle loader
// completed by hand, beside the platform's own manual wall clock and
// recording notification service.

#include "platform/core/WallClock.h"
#include "platform/notify/RecordingNotificationService.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/time/LocalTime.h"
#include "story/time/DateTime.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace OsselTest {

class MemoryPreferences : public Ossel::IPreferenceStore {
public:
    int GetInt(const std::string& key, int defaultValue) const override
    {
        auto it = Ints.find(key);
        return it == Ints.end() ? defaultValue : it->second;
    }
    void SetInt(const std::string& key, int value) override { Ints[key] = value; }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override
    {
        auto it = Strings.find(key);
        return it == Strings.end() ? defaultValue : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { Strings[key] = value; }
    bool HasKey(const std::string& key) const override { return Ints.count(key) > 0 || Strings.count(key) > 0; }
    void DeleteKey(const std::string& key) override
    {
        Ints.erase(key);
        Strings.erase(key);
    }
    void DeleteAll() override
    {
        Ints.clear();
        Strings.clear();
    }
    bool Save() override
    {
        ++Saves;
        return true;
    }

    std::map<std::string, int> Ints;
    std::map<std::string, std::string> Strings;
    int Saves = 0;
};

// Files in memory. `FailWrites` makes the next N writes fail (a full disk);
// `ReadOnly` fails every write, delete and rename until cleared.
class MemoryStorage : public Ossel::IPrivateStorage {
public:
    bool Exists(const std::string& name) const override { return Files.count(name) > 0; }
    std::optional<std::vector<std::uint8_t>> Read(const std::string& name, std::string& error) const override
    {
        auto it = Files.find(name);
        if (it == Files.end()) {
            error = "no such file";
            return std::nullopt;
        }
        return it->second;
    }
    Ossel::StorageResult Write(const std::string& name, std::span<const std::uint8_t> bytes) override
    {
        ++WriteAttempts[name];
        if (ReadOnly) {
            return {"Read-only file system"};
        }
        if (FailWrites > 0) {
            --FailWrites;
            return {"No space left on device"};
        }
        Files[name].assign(bytes.begin(), bytes.end());
        return {};
    }
    Ossel::StorageResult Delete(const std::string& name) override
    {
        if (ReadOnly) {
            return {"Read-only file system"};
        }
        Files.erase(name);
        return {};
    }
    Ossel::StorageResult Rename(const std::string& from, const std::string& to) override
    {
        if (ReadOnly) {
            return {"Read-only file system"};
        }
        auto it = Files.find(from);
        if (it == Files.end()) {
            return {"no such file"};
        }
        Files[to] = it->second;
        Files.erase(from);
        return {};
    }

    std::map<std::string, std::vector<std::uint8_t>> Files;
    std::map<std::string, int> WriteAttempts;
    int FailWrites = 0;
    bool ReadOnly = false;
};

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
    MemoryPreferences Prefs;
    MemoryStorage Storage;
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
