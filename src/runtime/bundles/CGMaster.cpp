/*
 * Loads story pictures on demand, keeps them by id and tracks which are unlocked. GetCG answers
 * from m_CGs, or has ABMaster load the bundle, after which LoadCGFromBundle stores the bytes
 * through AddCG and calls back. Decoding is separate and lazy: Picture turns the stored bytes into
 * a texture when first asked and keeps the result in m_Decoded.
 */
#include "runtime/bundles/CGMaster.h"

#include "runtime/bundles/BundleTexture.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/events/BusEvents.h"
#include "runtime/state/StateMaster.h"

#include "platform/log/Log.h"

#include <cstdint>
#include <span>

namespace Ossel {

namespace {
std::string PreferenceKey(const std::string& id) { return "CG_" + id; }
} // namespace

void CGMaster::Init()
{
    SingletonBase::Init();
    m_IsInit = true;
}

void CGMaster::GetCG(int id, CGCallback callback) { GetCG(std::to_string(id), std::move(callback)); }

void CGMaster::GetCG(const std::string& id, CGCallback callback)
{
    // A picture already held calls back before GetCG returns; one that must be loaded calls back
    // in a later frame, so callers must cope with both.
    if (auto it = m_CGs.find(id); it != m_CGs.end()) {
        callback(it->second);
        return;
    }
    ABMaster::Instance()->LoadAsset(id, ResourcesEnum::CG, [this, id, callback](ABMaster::Bundle bundle) {
        m_Routines.Start(LoadCGFromBundle(id, std::move(bundle), callback));
    });
}

Platform::Routine CGMaster::LoadCGFromBundle(std::string name, ABMaster::Bundle bundle, CGCallback callback)
{
    // Decoding the picture is the renderer's; the asset is taken in the next
    // frame, as an asynchronous asset load would be.
    co_await Platform::NextFrame{};
    auto texture = FirstAssetBytes(bundle);
    if (texture == nullptr) {
        Platform::Log::Error("bundles: [cg/{}] Fail to load CG", name);
        co_return;
    }
    AddCG(std::move(texture), name, name);
    // Gives up only this routine's share: the stored bytes point into the bundle and keep it
    // alive.
    bundle.reset();
    callback(m_CGs[name]);
}

std::shared_ptr<Platform::Texture> CGMaster::Picture(const CGData& data)
{
    // `fresh` matters for a picture without an image: a new entry's null From would equal its null
    // Texture, and the warning below would be skipped.
    auto [entry, fresh] = m_Decoded.try_emplace(data.CGID);
    auto& decoded = entry->second;
    if (!fresh && decoded.From == data.Texture) {
        return decoded.Texture;
    }
    // Noted before decoding, so a failure is remembered too and the same file is not decoded or
    // logged again. Holding the pointer also keeps its address from being reused by another file,
    // which makes the comparison above reliable.
    decoded.From = data.Texture;
    // Drops the texture of the earlier file, so that a failure below cannot hand out the old
    // picture.
    decoded.Texture.reset();
    if (data.Texture == nullptr) {
        Platform::Log::Warning("pictures: {} has no image", data.CGID);
        return nullptr;
    }
    std::string error;
    const auto& bytes = *data.Texture;
    decoded.Texture = Platform::Texture::FromEncoded(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error);
    if (decoded.Texture == nullptr) {
        Platform::Log::Warning("pictures: {} does not decode: {}", data.CGID, error);
    }
    return decoded.Texture;
}

std::shared_ptr<Platform::Texture> CGMaster::PictureOf(const CGData& data)
{
    auto* pictures = Instance();
    return pictures != nullptr ? pictures->Picture(data) : nullptr;
}

// Counts as locked while there is no story state to ask, or when its map lacks the id.
bool CGMaster::SnapshotUnlocked(const std::string& id) const
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr || driver->State() == nullptr) {
        return false;
    }
    const auto& cgs = driver->State()->CGs();
    auto it = cgs.find(id);
    return it != cgs.end() && it->second;
}

void CGMaster::AddCG(std::shared_ptr<const std::string> texture, const std::string& cgid, const std::string& name)
{
    CGData data;
    data.CGID = cgid;
    data.Name = name;
    data.Texture = std::move(texture);
    // Either source is enough; the snapshot is asked only when the preference is not 1.
    data.Unlocked = PlatformServices::Get().Preferences->GetInt(PreferenceKey(cgid), 0) == 1 || SnapshotUnlocked(cgid);
    m_CGs[cgid] = std::move(data);
}

// The picture need not be loaded yet: the stored preference makes AddCG mark it unlocked when it
// arrives. The event goes out last, so its listeners find the flag, LastCG and the preference
// already set.
void CGMaster::UnlockCG(const std::string& id)
{
    if (auto it = m_CGs.find(id); it != m_CGs.end()) {
        it->second.Unlocked = true;
    }
    m_LastCG = id;
    PlatformServices::Get().Preferences->SetInt(PreferenceKey(id), 1);
    UnlockCGEvent().Send();
}

// The pointer leads into the map and survives the adding of other pictures; AddCG with the same id
// overwrites what it points to.
const CGData* CGMaster::Find(const std::string& id) const
{
    auto it = m_CGs.find(id);
    return it == m_CGs.end() ? nullptr : &it->second;
}

} // namespace Ossel
