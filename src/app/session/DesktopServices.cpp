/*
 * Builds one record of platform services for the game's managers and publishes it when Install is
 * called. The constructor copies the pointers it was given into the record and adds the services
 * this object owns: the package adapter, the save storage and the local game services, which keep
 * their data through a second storage on the same folder. The record points into this object, so
 * the object has to stay alive while the services are in use.
 */
#include "app/session/DesktopServices.h"

#include <random>

#include "runtime/save/SaveFolderRules.h"

#include "platform/log/Log.h"

namespace Ossel {

SystemLanguage FromPlatformLanguage(Platform::SystemLanguage language)
{
    switch (language) {
    case Platform::SystemLanguage::English:
        return SystemLanguage::English;
    case Platform::SystemLanguage::French:
        return SystemLanguage::French;
    case Platform::SystemLanguage::German:
        return SystemLanguage::German;
    case Platform::SystemLanguage::Japanese:
        return SystemLanguage::Japanese;
    case Platform::SystemLanguage::ChineseSimplified:
        return SystemLanguage::ChineseSimplified;
    case Platform::SystemLanguage::ChineseTraditional:
        return SystemLanguage::ChineseTraditional;
    // A platform language with no case above ends up as Other.
    default:
        return SystemLanguage::Other;
    }
}

class DesktopServices::Package : public Larkspur::Storyboard::PlotScriptSource {
public:
    explicit Package(const Platform::PackageReader& reader) : m_Reader(reader) {}
    bool IsDirectory(const std::string& folder) const override { return m_Reader.DirectoryExists(folder); }
    std::vector<std::string> ListCsv(const std::string& folder) const override
    {
        std::vector<std::string> names;
        for (auto& entry : m_Reader.ListCsv(folder)) {
            // Listed as package paths; the loader wants the names.
            auto slash = entry.find_last_of('/');
            names.push_back(slash == std::string::npos ? entry : entry.substr(slash + 1));
        }
        return names;
    }
    bool TryRead(const std::string& path, std::string& bytes, std::string& error) const override
    {
        // On failure the reason goes both to the log and to the caller, and bytes is left as it
        // was.
        auto text = m_Reader.ReadText(path);
        if (!text) {
            error = "Unable to open CSV " + path + ": " + text.error();
            Platform::Log::Error("{}", error);
            return false;
        }
        bytes = std::move(text.value());
        return true;
    }

private:
    const Platform::PackageReader& m_Reader;
};

DesktopServices::DesktopServices(const Parts& parts)
    : m_Package(std::make_unique<Package>(*parts.Package)), m_Storage(parts.StorageFolder, SaveFolderRules),
      m_GameServicesStorage(parts.StorageFolder), m_GameServices(m_GameServicesStorage)
{
    m_Services.Preferences = parts.Preferences;
    m_Services.Storage = &m_Storage;
    m_Services.Package = m_Package.get();
    m_Services.Notifications = parts.Notifications;
    m_Services.Bundles = parts.Bundles;
    m_Services.Clock = parts.Clock;
    m_Services.GameServices = &m_GameServices;
    m_Services.Host.DeviceModel = parts.Device.model;
    // A language chosen by the caller wins over the detected one.
    m_Services.Host.Language = parts.Language ? *parts.Language : FromPlatformLanguage(parts.Device.language);
    m_Services.Host.DevelopmentBuild = parts.Device.developmentBuild;
    m_Services.Host.DataPath = parts.Package->Root().string();
    // The engine is shared because a std::function can be copied: all copies of Random then draw
    // from one sequence.
    auto engine = std::make_shared<std::mt19937>(parts.RandomSeed ? *parts.RandomSeed : std::random_device{}());
    m_Services.Host.Random = [engine](int bound) {
        // A bound of 6 gives 0 to 5. A bound of 0 or less gives 0 without a draw, since the
        // distribution needs a range that is not inverted.
        return bound <= 0 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(*engine);
    };
}

// Defined here because the unique_ptr can only delete Package where its full definition is known.
DesktopServices::~DesktopServices() = default;

void DesktopServices::Install() { PlatformServices::Set(m_Services); }

} // namespace Ossel
