#pragma once

// PlatformServices: the narrow seam between the managers and the game
// platform. The managers call only these interfaces; the game executable
// plugs in the desktop implementations and the tests plug in fakes (an
// in-memory preference store, a storage that can fail, a manual clock...).
//
//   IPreferenceStore   key-value preferences with an explicit save (the
//                      platform's)
//   IPrivateStorage    the files of the private storage folder (the platform's)
//   PlotScriptSource   files inside the application package (folder test,
//                      "*.csv" listing, whole-file reads)
//   INotificationService  local notifications (the platform's)
//   IBundleLoader      asset-bundle loads under the streaming-assets folder
//                      (the platform's)
//   IWallClock         the wall clock (the platform's; runtime/time/LocalTime
//                      turns its times into the story's local times)
//   IGameServices      the platform's game services (achievements)
//   HostInfo           device model, system language, data path, build kind
//
// Set() installs them for the process; Get() hands them to the managers.

#include "platform/bundles/IBundleLoader.h"
#include "platform/core/WallClock.h"
#include "platform/notify/NotificationService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/GameServices.h"
#include "platform/storage/IPrivateStorage.h"
#include "runtime/language/SystemLanguage.h"
#include "story/storyboard/PlotScriptSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ossel {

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
    Platform::IPreferenceStore* Preferences = nullptr;
    const Platform::IPrivateStorage* Storage = nullptr;
    const Larkspur::Storyboard::PlotScriptSource* Package = nullptr;
    Platform::INotificationService* Notifications = nullptr;
    Platform::IBundleLoader* Bundles = nullptr;
    const Platform::IWallClock* Clock = nullptr;
    Platform::IGameServices* GameServices = nullptr;
    HostInfo Host;

    // Installs the services for the managers of this process.
    static void Set(const PlatformServices& services);
    // The installed services; every pointer is set once the game started.
    static PlatformServices& Get();
};

} // namespace Ossel
