#pragma once

// What loads asset bundles by their path under the streaming-assets folder
// ("Android/cg/3.data"): the desktop's BundleLoader, or a test's loader that
// completes by hand. A request is polled (IsDone) or calls its completion.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/bundles/AssetBundle.h"
#include "platform/core/Result.h"

namespace Platform {

class BundleRequest {
public:
    explicit BundleRequest(std::string path) : m_Path(std::move(path)) {}

    bool IsDone() const { return m_Done; }
    // The loaded bundle once done, or null (still loading, failed, or taken).
    const AssetBundle* Bundle() const { return m_Bundle.get(); }
    // Hands the bundle over (the request then holds none: "unloaded").
    std::shared_ptr<AssetBundle> TakeBundle() { return std::move(m_Bundle); }
    // Why the load failed; empty on success.
    const std::string& Error() const { return m_Error; }
    // The streaming-relative path that was requested.
    const std::string& Path() const { return m_Path; }

    // Ends the request with what the load gave (a loader's last step).
    void Finish(Result<std::shared_ptr<AssetBundle>> loaded)
    {
        if (loaded) {
            m_Bundle = std::move(loaded).value();
        } else {
            m_Error = loaded.error();
        }
        m_Done = true;
    }

private:
    std::string m_Path;
    bool m_Done = false;
    std::shared_ptr<AssetBundle> m_Bundle;
    std::string m_Error;
};

class IBundleLoader {
public:
    using Completion = std::function<void(BundleRequest&)>;

    virtual ~IBundleLoader() = default;
    // Starts loading `relativePath`; `completion` (may be empty) runs when
    // the request is done, success or not.
    virtual std::shared_ptr<BundleRequest> LoadAsync(std::string_view relativePath, Completion completion = {}) = 0;
    // Loads `relativePath` now.
    virtual Result<std::shared_ptr<AssetBundle>> Load(std::string_view relativePath) const = 0;
};

} // namespace Platform
