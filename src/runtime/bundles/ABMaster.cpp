#include "runtime/bundles/ABMaster.h"

#include "runtime/core/PathConfig.h"

#include <sstream>

#include "platform/log/Log.h"

namespace Ossel {

namespace {
// The manifest lists one bundle name per line ("AssetBundleManifest").
std::vector<std::string> ReadManifest(const AssetBundle& bundle)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < bundle.AssetNames.size() && i < bundle.Assets.size(); ++i) {
        if (bundle.AssetNames[i] != "AssetBundleManifest" || !bundle.Assets[i]) {
            continue;
        }
        std::istringstream lines(*bundle.Assets[i]);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) {
                names.push_back(line);
            }
        }
    }
    return names;
}
} // namespace

void ABMaster::Init()
{
    SingletonBase::Init();
    if (m_IsInit) {
        return;
    }
    m_BundleLoaded.clear();
    auto* loader = PlatformServices::Get().Bundles;
    if (auto manifest = loader->Load(loader->StreamingAssetsPath() + PathConfig::ABPath)) {
        m_DependNames = ReadManifest(*manifest);
    }
    m_IsInit = true;
}

std::string ABMaster::BundlePath(const std::string& assetName, ResourcesEnum kind) const
{
    return PlatformServices::Get().Bundles->StreamingAssetsPath() + "/Android/" + ResourceFolder(kind) + "/" +
           assetName + ".data";
}

void ABMaster::LoadAsset(const std::string& assetName, ResourcesEnum kind, BundleCallback callback)
{
    m_Routines.Start(LoadAssetAsync(assetName, kind, std::move(callback)));
}

Routine ABMaster::LoadAssetAsync(std::string assetName, ResourcesEnum kind, BundleCallback callback)
{
    auto found = m_BundleLoaded.find(assetName);
    if (found == m_BundleLoaded.end()) {
        auto request = PlatformServices::Get().Bundles->LoadAsync(BundlePath(assetName, kind));
        m_BundleLoaded[assetName] = request;
        while (!request->Done) {
            co_await NextFrame{};
        }
        if (!request->Bundle) {
            Platform::Log::Error("bundles: [{}/{}] Fail to load AssetBundle!", ResourceFolder(kind), assetName);
            co_return;
        }
        m_BundleLoaded.erase(assetName);
        callback(request->Bundle);
        co_return;
    }
    // A load of that name is under way (or failed): take its bundle once it
    // is there instead of loading the file again.
    auto request = found->second;
    while (!request->Done) {
        co_await NextFrame{};
    }
    if (!request->Bundle) {
        Platform::Log::Error("bundles: [{}/{}] Fail to get AssetBundle loaded!It's unloaded.", ResourceFolder(kind),
                             assetName);
        co_return;
    }
    callback(request->Bundle);
}

void ABMaster::OnApplicationQuit() { m_BundleLoaded.clear(); }

} // namespace Ossel
