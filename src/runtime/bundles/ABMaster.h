#pragma once

// ABMaster: the asset-bundle loader. Large assets (pictures, music, fonts,
// sprites) ship one per bundle in "Android/{kind}/{name}.data" under the
// streaming-assets folder;
// a load runs asynchronously and hands the bundle to a callback, which takes
// its asset out (the bundle is not kept).
//
// Loads under way are shared by bundle name: a second request for a name
// still loading receives the same bundle once it is there. A failed load
// leaves its entry behind, so the name is never retried during the run and
// every later request fails at once ("Fail to get AssetBundle loaded!It's
// unloaded."); neither failure calls back.

#include "runtime/bundles/ResourcesEnum.h"
#include "runtime/core/ManagerRunner.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/SingletonBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ossel {

class ABMaster : public SingletonBase<ABMaster> {
public:
    using Bundle = std::shared_ptr<const Platform::AssetBundle>;
    using BundleCallback = std::function<void(Bundle)>;

    // Reads the manifest bundle's list of bundle names, once.
    void Init() override;

    // Starts LoadAssetAsync on the loader's routines.
    void LoadAsset(const std::string& assetName, ResourcesEnum kind, BundleCallback callback);
    // The load itself (see the type's description).
    Platform::Routine LoadAssetAsync(std::string assetName, ResourcesEnum kind, BundleCallback callback);

    // "Android/{folder}/{name}.data", under the streaming-assets folder.
    std::string BundlePath(const std::string& assetName, ResourcesEnum kind) const;

    // Drops every pending and loaded bundle (loaded assets stay with their
    // holders).
    void OnApplicationQuit();

    // Names of all bundles listed in the manifest.
    const std::vector<std::string>& DependNames() const { return m_DependNames; }
    bool IsInit() const { return m_IsInit; }

private:
    bool m_IsInit = false;
    std::map<std::string, std::shared_ptr<Platform::BundleRequest>> m_BundleLoaded;
    std::vector<std::string> m_DependNames;
    ManagerRoutines m_Routines;
};

} // namespace Ossel
