#pragma once

// PlatformServices: the narrow seam between the managers and the game
// platform. The managers call only these interfaces; the game executable
// plugs in the desktop implementations and the tests plug in fakes (an
// in-memory preference store, a storage that can fail, a manual clock...).
//
//   IPreferenceStore   key-value preferences with an explicit save
//   IPrivateStorage    the files of the private storage folder
//   PlotScriptSource   files inside the application package (folder test,
//                      "*.csv" listing, whole-file reads)
//   INotificationService  local notifications (the platform's)
//   IBundleLoader      asynchronous asset-bundle loads
//   IWallClock         the wall clock (the platform's; runtime/time/LocalTime
//                      turns its times into the story's local times)
//   IGameServices      the platform's game services (achievements)
//   HostInfo           device model, system language, data path, build kind
//
// Set() installs them for the process; Get() hands them to the managers.

#include "platform/core/WallClock.h"
#include "platform/notify/NotificationService.h"
#include "platform/services/GameServices.h"
#include "runtime/language/SystemLanguage.h"
#include "story/storyboard/PlotScriptSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Ossel {

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;
    // The integer stored under the key, or the default.
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    // The text stored under the key, or the default.
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Whether any value is stored under the key.
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Erases every key (saved with the next Save).
    virtual void DeleteAll() = 0;
    // Writes the store to disk; false (with the reason logged) on failure.
    virtual bool Save() = 0;
};

// The result of a storage operation: empty error text on success.
struct StorageResult {
    std::string Error;
    bool Ok() const { return Error.empty(); }
};

class IPrivateStorage {
public:
    virtual ~IPrivateStorage() = default;
    // Names begin with "/" and follow the storage folder directly.
    // Whether the file exists.
    virtual bool Exists(const std::string& name) const = 0;
    // The whole file; nullopt with `error` set when it cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> Read(const std::string& name, std::string& error) const = 0;
    // Replaces the file so that a crash at any moment leaves either the old
    // or the new content, never a mix; a folder on disk keeps the file it
    // replaces as "<name>.bak", its previous generation.
    virtual StorageResult Write(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
    // Removes the file (and its previous generation); a missing file is not
    // an error.
    virtual StorageResult Delete(const std::string& name) = 0;
    // Moves a file to another name in the folder, replacing it.
    virtual StorageResult Rename(const std::string& from, const std::string& to) = 0;
    // Why nothing can be stored at all (the folder could not be made);
    // empty when the folder is there.
    virtual StorageResult FolderProblem() const { return {}; }
    // Where the file is, as the player would look for it.
    virtual std::string Where(const std::string& name) const { return name; }
};

// One loaded asset bundle: its asset names and their bytes, in order.
struct AssetBundle {
    std::string Name;
    std::vector<std::string> AssetNames;
    std::vector<std::shared_ptr<const std::string>> Assets;
};

// A bundle load under way. `Done` turns true once; `Bundle` is then the
// loaded bundle or null when the load failed.
struct BundleRequest {
    bool Done = false;
    std::shared_ptr<AssetBundle> Bundle;
};

class IBundleLoader {
public:
    virtual ~IBundleLoader() = default;
    // The bundle folder, e.g. "<build>/StreamingAssets".
    virtual std::string StreamingAssetsPath() const = 0;
    // Starts loading the bundle file at `path`.
    virtual std::shared_ptr<BundleRequest> LoadAsync(const std::string& path) = 0;
    // Loads synchronously; null when the file is missing or damaged.
    virtual std::shared_ptr<AssetBundle> Load(const std::string& path) = 0;
};

struct HostInfo {
    std::string DeviceModel;
    SystemLanguage Language = SystemLanguage::English;
    bool DevelopmentBuild = false;
    // Random integer in [0, bound).
    std::function<int(int bound)> Random;
    // The package's asset path as log lines name it.
    std::string DataPath;
};

struct PlatformServices {
    IPreferenceStore* Preferences = nullptr;
    IPrivateStorage* Storage = nullptr;
    const Larkspur::Storyboard::PlotScriptSource* Package = nullptr;
    Platform::INotificationService* Notifications = nullptr;
    IBundleLoader* Bundles = nullptr;
    const Platform::IWallClock* Clock = nullptr;
    Platform::IGameServices* GameServices = nullptr;
    HostInfo Host;

    // Installs the services for the managers of this process.
    static void Set(const PlatformServices& services);
    // The installed services; every pointer is set once the game started.
    static PlatformServices& Get();
};

} // namespace Ossel
