/*
 * Turns a relative path into a decoded bundle, either at once or through a future whose result is
 * delivered in a later frame. Both ways end in LoadFrom, which is static and works only on its
 * arguments. LoadAsync queues the request with its future, and an update hook, connected when none
 * is, drains that queue.
 */
#include "platform/bundles/BundleLoader.h"

#include "platform/core/SafePath.h"
#include "platform/scene/World.h"
#include "platform/storage/PrivateStorage.h"

namespace Platform {

BundleLoader::BundleLoader(World& world, std::filesystem::path streamingRoot)
    : m_World(&world), m_Root(std::move(streamingRoot))
{
}

Result<std::shared_ptr<AssetBundle>> BundleLoader::Load(std::string_view relativePath) const
{
    return LoadFrom(m_Root, relativePath);
}

Result<std::shared_ptr<AssetBundle>> BundleLoader::LoadFrom(const std::filesystem::path& root,
                                                            std::string_view relativePath)
{
    const auto valid = ValidateRelativeName(relativePath);
    if (!valid) {
        return Error{valid.error()};
    }
    auto bytes = ReadWholeFile(root / valid.value());
    if (!bytes) {
        return Error{bytes.error()};
    }
    // "Android/cg/3.data" becomes "cg/3"; "Android/Android" loses only its prefix and becomes
    // "Android".
    std::string name = valid.value();
    const std::string_view prefix = "Android/";
    const std::string_view suffix = ".data";
    if (name.starts_with(prefix)) {
        name.erase(0, prefix.size());
    }
    if (name.ends_with(suffix)) {
        name.erase(name.size() - suffix.size());
    }
    auto bundle = DecodeBundle(bytes.value(), std::move(name));
    if (!bundle) {
        return Error{bundle.error()};
    }
    return std::make_shared<AssetBundle>(std::move(bundle).value());
}

std::shared_ptr<BundleRequest> BundleLoader::LoadAsync(std::string_view relativePath, Completion completion)
{
    auto request = std::make_shared<BundleRequest>(std::string(relativePath));
    // The lambda copies the root and path, so it needs neither the loader nor the caller's string.
    // Under the deferred policy the load runs inside get() instead.
    auto loading = std::async(std::launch::async | std::launch::deferred,
                              [root = m_Root, path = request->Path()] { return LoadFrom(root, path); });
    m_Pending.push_back(Pending{request, std::move(completion), m_World->Time().frameCount, std::move(loading)});
    if (!m_Hook.Connected()) {
        m_Hook = m_World->AddUpdateHook([this] { CompletePending(); });
    }
    return request;
}

void BundleLoader::CompletePending()
{
    // Only requests from earlier frames complete; those made this frame (or by
    // the completions below) wait for the next one.
    const std::uint64_t frame = m_World->Time().frameCount;
    // The queue is split before any completion runs, because a completion may call LoadAsync and
    // grow m_Pending.
    std::vector<Pending> pending;
    std::vector<Pending> later;
    for (Pending& p : m_Pending) {
        (p.frame < frame ? pending : later).push_back(std::move(p));
    }
    m_Pending = std::move(later);
    for (Pending& p : pending) {
        // get() blocks until the load ends. Finish comes first so that the completion sees a
        // finished request.
        p.request->Finish(p.loading.get());
        if (p.completion) {
            p.completion(*p.request);
        }
    }
}

} // namespace Platform
