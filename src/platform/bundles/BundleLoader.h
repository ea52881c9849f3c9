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
#include "platform/core/Result.h"
#include "platform/core/Signal.h"

namespace Platform {

class World;

class BundleRequest {
public:
    bool IsDone() const { return m_Done; }
    // The loaded bundle once done, or null (still loading, failed, or taken).
    const AssetBundle* Bundle() const { return m_Bundle.get(); }
    // Hands the bundle over (the request then holds none: "unloaded").
    std::shared_ptr<AssetBundle> TakeBundle() { return std::move(m_Bundle); }
    // Why the load failed; empty on success.
    const std::string& Error() const { return m_Error; }
    // The streaming-relative path that was requested.
    const std::string& Path() const { return m_Path; }

private:
    friend class BundleLoader;
    std::string m_Path;
    bool m_Done = false;
    std::shared_ptr<AssetBundle> m_Bundle;
    std::string m_Error;
};

class BundleLoader {
public:
    using Completion = std::function<void(BundleRequest&)>;

    // Loads from `streamingRoot`; requests complete in `world`'s frames. The
    // world must outlive the loader.
    BundleLoader(World& world, std::filesystem::path streamingRoot);

    const std::filesystem::path& Root() const { return m_Root; }

    // Starts loading `relativePath` (e.g. "Android/cg/3.data"); `completion`
    // (may be empty) runs when the request is done, success or not.
    std::shared_ptr<BundleRequest> LoadAsync(std::string_view relativePath, Completion completion = {});
    // Loads `relativePath` now.
    Result<std::shared_ptr<AssetBundle>> Load(std::string_view relativePath) const;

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
