/*
 * Turns JSON templates into live object trees. Instantiate loads and caches the parsed file, then
 * BuildNested and Build create an object for a node, apply its rectangle, run the registered
 * component readers and recurse into the children; a node that names another template goes back
 * through Instantiate. The set of names being built stops cycles and the depth counter bounds the
 * recursion, both shared by nested templates. Whole-template failures travel up as a Result, while
 * a child that fails is logged and its siblings still build.
 */
#include "platform/templates/TemplateLibrary.h"

#include <fstream>
#include <sstream>

#include "platform/core/SafePath.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "platform/templates/WidgetReaders.h"

namespace Platform {
namespace {

using nlohmann::json;

// True only when the key holds exactly two numbers; otherwise out is left untouched. A missing key
// is silent, a malformed one is logged.
bool ReadVector(const json& node, const char* key, Vector2& out, const std::string& where)
{
    if (!node.contains(key)) return false;
    const json& v = node[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        Log::Warning("templates: {}: \"{}\" must be [x, y]", where, key);
        return false;
    }
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

// Absent keys leave the object's current value, so a node that includes a template can override
// just the position and keep the rest of that template's layout.
void ReadRect(GameObject& object, const json& rect, const std::string& where)
{
    if (!rect.is_object()) {
        Log::Warning("templates: {}: \"rect\" must be an object", where);
        return;
    }
    RectTransform& t = object.Transform();
    Vector2 v;
    if (ReadVector(rect, "anchorMin", v, where)) t.SetAnchorMin(v);
    if (ReadVector(rect, "anchorMax", v, where)) t.SetAnchorMax(v);
    if (ReadVector(rect, "pivot", v, where)) t.SetPivot(v);
    if (ReadVector(rect, "position", v, where)) t.SetAnchoredPosition(v);
    if (ReadVector(rect, "size", v, where)) t.SetSizeDelta(v);
    if (ReadVector(rect, "scale", v, where)) t.SetLocalScale({v.x, v.y, 1});
    if (rect.contains("rotation")) {
        if (rect["rotation"].is_number())
            t.SetLocalEulerAngles({0, 0, rect["rotation"].get<float>()});
        else
            Log::Warning("templates: {}: \"rotation\" must be a number", where);
    }
}

} // namespace

TemplateLibrary::TemplateLibrary(std::filesystem::path contentRoot, TemplateAssets* assets)
    : root_(std::move(contentRoot)), assets_(assets)
{
    // Built-in widgets go in first, so a later RegisterComponent with the same type name replaces
    // them.
    RegisterWidgetReaders(*this);
}

void TemplateLibrary::RegisterComponent(const std::string& type, ComponentReader reader)
{
    readers_[type] = std::move(reader);
}

Result<std::filesystem::path> TemplateLibrary::PathOf(const std::string& name) const
{
    // Names come from data (templates naming templates): keep them inside the root.
    return ResolveUnder(root_, name + ".json");
}

// Looks only at the disk: the cache is not consulted and the content is not checked, so a name
// that passes may still fail to load.
bool TemplateLibrary::Has(const std::string& name) const
{
    auto path = PathOf(name);
    std::error_code ec;
    return path.ok() && std::filesystem::is_regular_file(path.value(), ec);
}

Result<const json*> TemplateLibrary::Load(const std::string& name)
{
    if (auto it = cache_.find(name); it != cache_.end()) return &it->second;
    auto path = PathOf(name);
    if (!path.ok()) return Error{"templates: bad template name \"" + name + "\": " + path.error()};
    std::error_code sizeError;
    // The size is checked before anything is read; exactly 4194304 bytes still passes. A size
    // error is ignored because a missing file is reported by the open below.
    const std::uintmax_t bytes = std::filesystem::file_size(path.value(), sizeError);
    if (!sizeError && bytes > kMaxBytes)
        return Error{"templates: template \"" + name + "\" is larger than " + std::to_string(kMaxBytes) + " bytes"};
    std::ifstream in(path.value());
    if (!in) return Error{"templates: no template \"" + name + "\" (" + path.value().string() + ")"};
    std::stringstream text;
    text << in.rdbuf();
    json parsed = json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) return Error{"templates: template \"" + name + "\" is not valid JSON"};
    if (!parsed.is_object()) return Error{"templates: template \"" + name + "\" must be a JSON object"};
    // Map nodes do not move, so this pointer survives other templates being added during a build.
    // ClearCache ends its life.
    auto [it, inserted] = cache_.emplace(name, std::move(parsed));
    return &it->second;
}

Result<GameObject*> TemplateLibrary::Instantiate(const std::string& name, World& world, GameObject* parent)
{
    // If A includes B and B includes A, the second A is refused here. Two siblings naming the same
    // template are fine, as the name is erased after each build.
    if (building_.count(name)) {
        const std::string message = "templates: template \"" + name + "\" includes itself";
        Log::ErrorText(message);
        return Error{message};
    }
    auto loaded = Load(name);
    if (!loaded.ok()) {
        Log::ErrorText(loaded.error());
        return Error{loaded.error()};
    }
    building_.insert(name);
    Result<GameObject*> built = Error{""};
    // The name must leave the set even after a JSON type error, or later requests for it would be
    // refused as self-inclusion.
    try {
        built = BuildNested(*loaded.value(), world, parent, name);
    } catch (const json::exception& error) {
        // A value of the wrong JSON type somewhere below (a number where a name goes).
        built = Error{"templates: template \"" + name + "\" has a value of the wrong type: " + error.what()};
        Log::ErrorText(built.error());
    }
    building_.erase(name);
    return built;
}

Result<GameObject*> TemplateLibrary::BuildNested(const json& node, World& world, GameObject* parent,
                                                 const std::string& where)
{
    // The counter is a member, so it carries on through nested templates: a child that names one
    // costs two levels, its own node and the template's root. The 64th level builds, the 65th is
    // refused.
    if (depth_ >= kMaxDepth) {
        return Error{"templates: " + where + ": objects nested deeper than " + std::to_string(kMaxDepth) +
                     " levels left out"};
    }
    ++depth_;
    // Restores the depth on every way out, including an exception thrown from below.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    return Build(node, world, parent, where);
}

Result<GameObject*> TemplateLibrary::Build(const json& node, World& world, GameObject* parent, const std::string& where)
{
    if (!node.is_object()) {
        Log::Warning("templates: {}: an object must be a JSON object", where);
        return Error{"templates: " + where + ": malformed object"};
    }
    GameObject* object = nullptr;
    if (node.contains("template")) {
        if (!node["template"].is_string()) return Error{"templates: " + where + ": \"template\" must be a name"};
        auto nested = Instantiate(node["template"].get<std::string>(), world, parent);
        if (!nested.ok()) return nested;
        // The rest of this node is then applied on top of the nested root: name, rect, active
        // state, extra components and children.
        object = nested.value();
    } else {
        const std::string name = node.value("name", std::string("GameObject"));
        object = &world.CreateObject(name, parent);
    }
    // Built inactive, so that components wake once the whole tree exists.
    const bool active =
        node.contains("active") && node["active"].is_boolean() ? node["active"].get<bool>() : object->ActiveSelf();
    // The wanted state was read first because this call overwrites it; a nested template keeps its
    // own unless the node says otherwise.
    object->SetActive(false);
    if (node.contains("name") && node["name"].is_string()) object->SetName(node["name"].get<std::string>());
    const std::string here = where + "/" + object->Name();
    if (node.contains("rect")) ReadRect(*object, node["rect"], here);
    if (node.contains("components")) {
        const json& components = node["components"];
        if (!components.is_array()) {
            Log::Warning("templates: {}: \"components\" must be a list", here);
        } else {
            for (const json& c : components) {
                const std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
                auto reader = readers_.find(type);
                if (reader == readers_.end()) {
                    Log::Warning("templates: {}: unknown component \"{}\" skipped", here, type);
                    continue;
                }
                reader->second(*object, c, *this);
            }
        }
    }
    if (node.contains("children")) {
        const json& children = node["children"];
        if (!children.is_array()) {
            Log::Warning("templates: {}: \"children\" must be a list", here);
        } else {
            for (const json& child : children) {
                auto built = BuildNested(child, world, object, here);
                if (!built.ok()) Log::WarningText(built.error());
            }
        }
    }
    object->SetActive(active);
    return object;
}

} // namespace Platform
