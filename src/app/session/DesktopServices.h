#pragma once

// DesktopServices: the platform services of the desktop game, seen through
// the managers' seam (PlatformServices). Wraps the platform's preferences,
// package reader, notifications, bundle loader and wall clock; the private
// storage is a FolderStorage on the platform's storage folder, which also
// keeps the desktop game services' achievement progress. Game times
// are local calendar times; the platform's wall clock is converted through
// the local time zone.

#include "platform/bundles/BundleLoader.h"
#include "platform/core/WallClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/notify/NotificationService.h"
#include "platform/package/PackageReader.h"
#include "platform/prefs/Preferences.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/PrivateStorage.h"
#include "runtime/core/FolderStorage.h"
#include "runtime/core/PlatformServices.h"

#include <memory>
#include <optional>

namespace Ossel {

// Local calendar time of a platform wall-clock time, and back.
Larkspur::DateTime ToLocalDateTime(Platform::WallTime time);
Platform::WallTime FromLocalDateTime(Larkspur::DateTime time);

// The display language the platform detected.
SystemLanguage FromPlatformLanguage(Platform::SystemLanguage language);

class DesktopServices {
public:
    struct Parts {
        Platform::Preferences* Preferences = nullptr;
        const Platform::PackageReader* Package = nullptr;
        Platform::INotificationService* Notifications = nullptr;
        Platform::BundleLoader* Bundles = nullptr;
        const Platform::IWallClock* Clock = nullptr;
        std::filesystem::path StorageFolder;
        Platform::DeviceInfo Device;
        // Overrides the detected language (the headless script's choice).
        std::optional<SystemLanguage> Language;
        // Seeds the random draws (scripted play repeats itself); none: a
        // different sequence each run.
        std::optional<unsigned> RandomSeed;
    };

    // Every part must outlive this object.
    explicit DesktopServices(const Parts& parts);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Installs the services for the managers.
    void Install();
    const PlatformServices& Services() const { return m_Services; }

private:
    class Preferences;
    class Package;
    class Notifications;
    class Bundles;
    class Clock;

    std::unique_ptr<Preferences> m_Preferences;
    std::unique_ptr<Package> m_Package;
    std::unique_ptr<Notifications> m_Notifications;
    std::unique_ptr<Bundles> m_Bundles;
    std::unique_ptr<Clock> m_Clock;
    FolderStorage m_Storage;
    Platform::PrivateStorage m_GameServicesStorage;
    Platform::LocalGameServices m_GameServices;
    PlatformServices m_Services;
};

} // namespace Ossel
