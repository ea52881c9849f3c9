/*
 * Loads asset bundles in the background and hands each one to its caller's callback. LoadAsset
 * starts a routine that either begins a request and records it in m_BundleLoaded, or finds one
 * there and waits on it. Both paths poll the request once a frame and pass the bundle on through
 * Loaded. Init separately reads the manifest's list of names, which loading does not consult.
 */
#include "runtime/bundles/ABMaster.h"

#include "runtime/core/PathConfig.h"

#include <utility>

#include "platform/log/Log.h"

namespace Ossel {

namespace {
// The bundle a finished request holds, kept alive by the request: every
// caller that shared the load gets the same bundle.
ABMaster::Bundle Loaded(const std::shared_ptr<Platform::BundleRequest>& request)
{
    // Without this test a failed request would yield a pointer that is null yet still keeps the
    // request alive.
    if (request->Bundle() == nullptr) {
        return nullptr;
    }
    return {request, request->Bundle()};
}
} // namespace

void ABMaster::Init()
{
    SingletonBase::Init();
    if (m_IsInit) {
        return;
    }
    m_BundleLoaded.clear();
    const auto manifest = PlatformServices::Get().Bundles->Load(PathConfig::ABPath);
    if (!manifest) {
        Platform::Log::Error("bundles: no manifest: {}", manifest.error());
    } else if (auto names = Platform::ReadManifest(*manifest.value())) {
        m_DependNames = std::move(names).value();
    } else {
        Platform::Log::Error("bundles: {}", names.error());
    }
    // Set even when the manifest could not be read: the list then stays empty and a later Init
    // does not try again.
    m_IsInit = true;
}

std::string ABMaster::BundlePath(const std::string& assetName, ResourcesEnum kind) const
{
    return "Android/" + ResourceFolder(kind) + "/" + assetName + ".data";
}

void ABMaster::LoadAsset(const std::string& assetName, ResourcesEnum kind, BundleCallback callback)
{
    m_Routines.Start(LoadAssetAsync(assetName, kind, std::move(callback)));
}

// The name and callback are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Platform::Routine ABMaster::LoadAssetAsync(std::string assetName, ResourcesEnum kind, BundleCallback callback)
{
    auto found = m_BundleLoaded.find(assetName);
    if (found == m_BundleLoaded.end()) {
        auto request = PlatformServices::Get().Bundles->LoadAsync(BundlePath(assetName, kind));
        // Recorded before the first wait, so that a request for the same name made in a later
        // frame finds it.
        m_BundleLoaded[assetName] = request;
        while (!request->IsDone()) {
            co_await Platform::NextFrame{};
        }
        if (request->Bundle() == nullptr) {
            Platform::Log::Error("bundles: [{}/{}] Fail to load AssetBundle!", ResourceFolder(kind), assetName);
            co_return;
        }
        // Erased before the callback runs, so a callback asking for the same name starts a new
        // load. The local `request` still holds the bundle.
        m_BundleLoaded.erase(assetName);
        callback(Loaded(request));
        co_return;
    }
    // A load of that name is under way (or failed): take its bundle once it
    // is there instead of loading the file again.
    auto request = found->second;
    // `request` is a copy of the map's pointer, so it stays valid when the routine that began the
    // load erases the entry.
    while (!request->IsDone()) {
        co_await Platform::NextFrame{};
    }
    if (request->Bundle() == nullptr) {
        Platform::Log::Error("bundles: [{}/{}] Fail to get AssetBundle loaded!It's unloaded.", ResourceFolder(kind),
                             assetName);
        co_return;
    }
    callback(Loaded(request));
}

void ABMaster::OnApplicationQuit() { m_BundleLoaded.clear(); }

} // namespace Ossel
