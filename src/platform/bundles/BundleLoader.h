#pragma once

// Loads asset bundles from the streaming-assets folder. LoadAsync reads and
// checks the bundle on a worker thread from the moment it is called, and
// completes at the start of the next frame's update (never inside the call),
// so callers see the same order in every run and tests stay exact; that
// update waits only for what the worker has not finished in the meantime. A
// missing, unreadable or damaged bundle completes with an error instead of a
// bundle. Load reads at once (the manifest at start-up).
//
//   auto request = loader.LoadAsync("Android/cg/3.data");
//   co_await WaitUntil{[request] { return request->IsDone(); }};
//   if (const AssetBundle* bundle = request->Bundle()) ...

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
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
    // Loads `relativePath` from under `root`; safe on any thread.
    static Result<std::shared_ptr<AssetBundle>> LoadFrom(const std::filesystem::path& root,
                                                         std::string_view relativePath);

    // Requests not yet completed.
    std::size_t PendingCount() const { return m_Pending.size(); }

private:
    struct Pending {
        std::shared_ptr<BundleRequest> request;
        Completion completion;
        std::uint64_t frame;
        std::future<Result<std::shared_ptr<AssetBundle>>> loading;
    };
    void CompletePending();

    World* m_World;
    std::filesystem::path m_Root;
    std::vector<Pending> m_Pending;
    Connection m_Hook;
};

} // namespace Platform
