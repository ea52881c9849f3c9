#include "app/session/DesktopServices.h"

#include <ctime>
#include <random>

#include "platform/log/Log.h"

namespace Ossel {

using Larkspur::DateTime;

namespace {
constexpr std::int64_t kTicksPerSecond = Larkspur::TimeSpan::TicksPerSecond;
// Ticks from 0001-01-01 to 1970-01-01.
const std::int64_t kUnixEpochTicks = DateTime::FromCivil(1970, 1, 1).Ticks();
} // namespace

DateTime ToLocalDateTime(Platform::WallTime time)
{
    const auto since = time.time_since_epoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    const std::time_t t = static_cast<std::time_t>(seconds.count());
    std::tm local{};
    localtime_r(&t, &local);
    const auto fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count() / 100;
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec) +
           Larkspur::TimeSpan::FromTicks(fraction);
}

Platform::WallTime FromLocalDateTime(DateTime time)
{
    const std::int64_t ticks = time.Ticks() - kUnixEpochTicks;
    const std::int64_t whole = ticks >= 0 ? ticks / kTicksPerSecond : -((-ticks + kTicksPerSecond - 1) / kTicksPerSecond);
    // The calendar fields of the local time, handed to mktime.
    const std::time_t asUtc = static_cast<std::time_t>(whole);
    std::tm fields{};
    gmtime_r(&asUtc, &fields);
    fields.tm_isdst = -1;
    const std::time_t local = mktime(&fields);
    const auto rest = std::chrono::nanoseconds((ticks - whole * kTicksPerSecond) * 100);
    return Platform::WallTime(std::chrono::duration_cast<Platform::WallTime::duration>(std::chrono::seconds(local) + rest));
}

SystemLanguage FromPlatformLanguage(Platform::SystemLanguage language)
{
    switch (language) {
    case Platform::SystemLanguage::English: return SystemLanguage::English;
    case Platform::SystemLanguage::French: return SystemLanguage::French;
    case Platform::SystemLanguage::German: return SystemLanguage::German;
    case Platform::SystemLanguage::Japanese: return SystemLanguage::Japanese;
    case Platform::SystemLanguage::ChineseSimplified: return SystemLanguage::ChineseSimplified;
    case Platform::SystemLanguage::ChineseTraditional: return SystemLanguage::ChineseTraditional;
    default: return SystemLanguage::Other;
    }
}

class DesktopServices::Preferences : public IPreferenceStore {
public:
    explicit Preferences(Platform::Preferences& prefs) : m_Prefs(prefs) {}
    int GetInt(const std::string& key, int defaultValue) const override { return m_Prefs.GetInt(key, defaultValue); }
    void SetInt(const std::string& key, int value) override { m_Prefs.SetInt(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override
    {
        return m_Prefs.GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override { m_Prefs.SetString(key, value); }
    bool HasKey(const std::string& key) const override { return m_Prefs.HasKey(key); }
    void DeleteKey(const std::string& key) override { m_Prefs.DeleteKey(key); }
    void DeleteAll() override { m_Prefs.DeleteAll(); }
    bool Save() override
    {
        auto status = m_Prefs.Save();
        if (!status) {
            Platform::Log::Error("preferences: save failed: {}", status.error());
        }
        return status.ok();
    }

private:
    Platform::Preferences& m_Prefs;
};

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

class DesktopServices::Notifications : public INotificationService {
public:
    explicit Notifications(Platform::INotificationService& service) : m_Service(service) {}
    void RegisterChannel(const NotificationChannel& channel) override
    {
        Platform::NotificationChannel c;
        c.id = channel.Id;
        c.name = channel.Name;
        c.importance = channel.Importance == NotificationImportance::High ? Platform::NotificationImportance::High
                                                                           : Platform::NotificationImportance::Low;
        c.vibration = channel.Vibration;
        c.description = channel.Description;
        m_Service.RegisterChannel(c);
    }
    void Send(const LocalNotification& notification, const std::string& channelId) override
    {
        Platform::Notification n;
        n.channelId = channelId;
        n.text = notification.Text;
        n.smallIcon = notification.SmallIcon;
        n.fireTime = FromLocalDateTime(notification.FireTime);
        n.accent = {notification.Color[0], notification.Color[1], notification.Color[2], notification.Color[3]};
        auto status = m_Service.Schedule(n);
        if (!status) {
            throw std::runtime_error("notification not scheduled: " + status.error());
        }
    }
    void CancelAll() override { m_Service.CancelAll(); }

private:
    Platform::INotificationService& m_Service;
};

class DesktopServices::Bundles : public IBundleLoader {
public:
    explicit Bundles(Platform::BundleLoader& loader) : m_Loader(loader) {}
    // Paths are relative to the loader's streaming-assets root.
    std::string StreamingAssetsPath() const override { return ""; }
    std::shared_ptr<BundleRequest> LoadAsync(const std::string& path) override
    {
        auto request = std::make_shared<BundleRequest>();
        m_Loader.LoadAsync(Relative(path), [request](Platform::BundleRequest& done) {
            request->Done = true;
            if (auto bundle = done.TakeBundle()) {
                request->Bundle = Convert(*bundle);
            }
        });
        return request;
    }
    std::shared_ptr<AssetBundle> Load(const std::string& path) override
    {
        auto loaded = m_Loader.Load(Relative(path));
        return loaded && loaded.value() ? Convert(*loaded.value()) : nullptr;
    }

private:
    static std::string Relative(const std::string& path)
    {
        return !path.empty() && path.front() == '/' ? path.substr(1) : path;
    }
    static std::shared_ptr<AssetBundle> Convert(const Platform::AssetBundle& bundle)
    {
        auto converted = std::make_shared<AssetBundle>();
        converted->Name = bundle.Name();
        for (const auto& asset : bundle.Assets()) {
            converted->AssetNames.push_back(asset.name);
            converted->Assets.push_back(std::make_shared<const std::string>(asset.bytes));
        }
        return converted;
    }

    Platform::BundleLoader& m_Loader;
};

class DesktopServices::Clock : public IWallClock {
public:
    explicit Clock(const Platform::IWallClock& clock) : m_Clock(clock) {}
    DateTime Now() const override { return ToLocalDateTime(m_Clock.Now()); }

private:
    const Platform::IWallClock& m_Clock;
};

DesktopServices::DesktopServices(const Parts& parts)
    : m_Preferences(std::make_unique<Preferences>(*parts.Preferences)),
      m_Package(std::make_unique<Package>(*parts.Package)),
      m_Notifications(std::make_unique<Notifications>(*parts.Notifications)),
      m_Bundles(std::make_unique<Bundles>(*parts.Bundles)),
      m_Clock(std::make_unique<Clock>(*parts.Clock)),
      m_Storage(parts.StorageFolder),
      m_GameServicesStorage(parts.StorageFolder),
      m_GameServices(m_GameServicesStorage)
{
    m_Services.Preferences = m_Preferences.get();
    m_Services.Storage = &m_Storage;
    m_Services.Package = m_Package.get();
    m_Services.Notifications = m_Notifications.get();
    m_Services.Bundles = m_Bundles.get();
    m_Services.Clock = m_Clock.get();
    m_Services.GameServices = &m_GameServices;
    m_Services.Host.DeviceModel = parts.Device.model;
    m_Services.Host.Language = parts.Language ? *parts.Language : FromPlatformLanguage(parts.Device.language);
    m_Services.Host.DevelopmentBuild = parts.Device.developmentBuild;
    m_Services.Host.DataPath = parts.Package->Root().string();
    auto engine = std::make_shared<std::mt19937>(parts.RandomSeed ? *parts.RandomSeed : std::random_device{}());
    m_Services.Host.Random = [engine](int bound) {
        return bound <= 0 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(*engine);
    };
}

DesktopServices::~DesktopServices() = default;

void DesktopServices::Install() { PlatformServices::Set(m_Services); }

} // namespace Ossel
