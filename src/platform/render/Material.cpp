/*
 * Interns shader property names as small integers and keeps a material's values in maps keyed by
 * those integers. The constructor fills the maps from the shader's registered defaults, setters
 * change them, and getters fall back to zero or null for an absent id. Name and id share one
 * process-wide table, so an id found through one material addresses the same property in another.
 * A setter that changes a value also draws a new version number, while setting an equal value
 * leaves the version alone.
 */
#include "platform/render/Material.h"

#include <atomic>
#include <unordered_map>
#include <vector>

#include "platform/render/ShaderLibrary.h"

namespace Platform {
namespace {

// An id is an index into names, and ids maps the name back to it. Entries are only ever appended,
// in both containers together; removing one would shift the ids callers already hold.
struct PropertyTable {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

// Built on the first call, so static initialisers elsewhere can intern names before main.
PropertyTable& Table()
{
    static PropertyTable table;
    return table;
}

} // namespace

int ShaderProperty::PropertyToID(const std::string& name)
{
    auto& table = Table();
    auto it = table.ids.find(name);
    if (it != table.ids.end()) return it->second;
    // The size before the push is the new id: the first name gets 0, the second 1.
    const int id = static_cast<int>(table.names.size());
    table.names.push_back(name);
    table.ids.emplace(name, id);
    return id;
}

// The reference points into the names vector, so interning a new name may invalidate it.
const std::string& ShaderProperty::NameOf(int id)
{
    static const std::string empty;
    auto& table = Table();
    if (id < 0 || id >= static_cast<int>(table.names.size())) return empty;
    return table.names[static_cast<std::size_t>(id)];
}

// Defaults are copied once, here: registering the shader again later does not alter materials
// already made. An unknown shader leaves the maps empty.
Material::Material(std::string shaderName) : shaderName_(std::move(shaderName))
{
    if (const ShaderSource* source = ShaderLibrary::Instance().Find(shaderName_)) {
        for (const auto& [name, value] : source->floatDefaults) floats_[ShaderProperty::PropertyToID(name)] = value;
        for (const auto& [name, value] : source->vectorDefaults) vectors_[ShaderProperty::PropertyToID(name)] = value;
    }
}

// The copy shares its textures with the original through the shared pointers.
std::shared_ptr<Material> Material::CopyOf(const Material& other) { return std::make_shared<Material>(other); }

std::uint64_t Material::Revision::Next()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void Material::SetFloat(int id, float value)
{
    auto [it, added] = floats_.try_emplace(id, value);
    // An added entry counts as a change even when its value is 0, since HasProperty now answers
    // differently.
    if (!added && it->second == value) return;
    it->second = value;
    version_.value = Revision::Next();
}

float Material::GetFloat(int id) const
{
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetVector(int id, const Vec4& value)
{
    auto [it, added] = vectors_.try_emplace(id, value);
    if (!added && it->second == value) return;
    it->second = value;
    version_.value = Revision::Next();
}

Vec4 Material::GetVector(int id) const
{
    auto it = vectors_.find(id);
    return it == vectors_.end() ? Vec4{0, 0, 0, 0} : it->second;
}

Color Material::GetColor(int id) const
{
    const Vec4 v = GetVector(id);
    return {v[0], v[1], v[2], v[3]};
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture)
{
    auto& slot = textures_[id];
    if (slot == texture) return;
    slot = std::move(texture);
    version_.value = Revision::Next();
}

std::shared_ptr<Texture> Material::GetTexture(int id) const
{
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTextureScale(const std::string& name, float x, float y)
{
    const int id = ShaderProperty::PropertyToID(name + "_ST");
    // GetVector gives zeros for a missing id, which would collapse the tiling, so start from scale
    // 1 and offset 0.
    Vec4 st = HasProperty(id) ? GetVector(id) : Vec4{1, 1, 0, 0};
    st[0] = x;
    st[1] = y;
    SetVector(id, st);
}

std::array<float, 2> Material::GetTextureScale(const std::string& name) const
{
    const int id = ShaderProperty::PropertyToID(name + "_ST");
    if (!HasProperty(id)) return {1, 1};
    const Vec4 st = GetVector(id);
    return {st[0], st[1]};
}

void Material::SetTextureOffset(const std::string& name, float x, float y)
{
    const int id = ShaderProperty::PropertyToID(name + "_ST");
    // Only the last two components change: an offset of (0.5, 0) on an untouched texture stores
    // {1, 1, 0.5, 0}.
    Vec4 st = HasProperty(id) ? GetVector(id) : Vec4{1, 1, 0, 0};
    st[2] = x;
    st[3] = y;
    SetVector(id, st);
}

bool Material::HasProperty(int id) const { return floats_.count(id) || vectors_.count(id) || textures_.count(id); }

} // namespace Platform
