#pragma once

// Loads asset bundles from the streaming-assets folder. LoadAsync completes
// at the start of a later frame's update (never inside the call), so callers
// see the same order as with a real asynchronous load and tests stay exact;
// a missing, unreadable or damaged bundle completes with an error instead of
// a bundle. Load reads at once (the manifest at start-up).
//
//   auto request = loader.LoadAsync("Android/cg/3.data");
//   co_await WaitUntil{[request] { return request->IsDone(); }};
//   if (const AssetBundle* bundle = request->Bundle()) ...

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/IBundleLoader.h"
#include "platform/core/Result.h"
#include "platform/core/Signal.h"

namespace Platform {

class World;

class BundleLoader : public IBundleLoader {
public:
    // Loads from `streamingRoot`; requests complete in `world`'s frames. The
    // world must outlive the loader.
    BundleLoader(World& world, std::filesystem::path streamingRoot);

    const std::filesystem::path& Root() const { return m_Root; }

    // Starts loading `relativePath` (e.g. "Android/cg/3.data"); `completion`
    // (may be empty) runs when the request is done, success or not.
    std::shared_ptr<BundleRequest> LoadAsync(std::string_view relativePath, Completion completion = {}) override;
    // Loads `relativePath` now.
    Result<std::shared_ptr<AssetBundle>> Load(std::string_view relativePath) const override;

    // Requests not yet completed.
    std::size_t PendingCount() const { return m_Pending.size(); }

private:
    struct Pending {
        std::shared_ptr<BundleRequest> request;
        Completion completion;
        std::uint64_t frame;
    };
    void CompletePending();

    World* m_World;
    std::filesystem::path m_Root;
    std::vector<Pending> m_Pending;
    Connection m_Hook;
};

} // namespace Platform
