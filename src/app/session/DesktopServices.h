#pragma once

// DesktopServices: the platform services of the desktop game, seen through
// the managers' seam (PlatformServices). The notifications, the wall clock,
// the preferences and the bundle loader are the platform's own; the package
// reader is wrapped for the story's script loader. The saves lie directly in
// the platform's storage folder, and no read takes a file larger than any
// save can be; the folder also keeps the desktop game services' achievement
// progress.

#include "platform/bundles/BundleLoader.h"
#include "platform/core/WallClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/notify/NotificationService.h"
#include "platform/package/PackageReader.h"
#include "platform/prefs/Preferences.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/PrivateStorage.h"
#include "runtime/core/PlatformServices.h"

#include <memory>
#include <optional>

namespace Ossel {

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
    // The desktop game services (their stored progress and how it was read).
    const Platform::LocalGameServices& GameServices() const { return m_GameServices; }

private:
    class Package;

    std::unique_ptr<Package> m_Package;
    Platform::PrivateStorage m_Storage;
    Platform::PrivateStorage m_GameServicesStorage;
    Platform::LocalGameServices m_GameServices;
    PlatformServices m_Services;
};

} // namespace Ossel
