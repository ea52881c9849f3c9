#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Result.h"

namespace Platform {

class GameObject;
class TemplateAssets;
class World;

// Panel templates: JSON files under the content root ("UI/ChoicePanel" is
// content/UI/ChoicePanel.json) describing a tree of named objects with their
// rectangle transforms and widget components, instantiated by name. A child
// may be another template ({"template": "UI/OptionUI", ...}), so templates
// nest; a template that includes itself is refused. Parsed files are cached.
// A missing or broken template is logged and reported as an error; a broken
// part of a template (an unknown component, a wrong value) is logged and
// skipped so the rest still builds. The format is described in
// content/UI/README.md.
class TemplateLibrary {
public:
    // Limits far above any shipped template, so that a damaged or hostile one fails
    // with a message instead of exhausting the stack or the memory.
    static constexpr int kMaxDepth = 64;
    static constexpr std::uintmax_t kMaxBytes = 4u << 20;

    // Builds a component from its JSON description on an object; logs problems itself.
    using ComponentReader =
        std::function<void(GameObject& object, const nlohmann::json& description, TemplateLibrary& library)>;

    // Templates are read below `contentRoot`; `assets` may be null (no assets).
    TemplateLibrary(std::filesystem::path contentRoot, TemplateAssets* assets);

    // Instantiates a template under `parent` (null: a root object). The new object
    // keeps the template's local layout. Fails (logged) for a missing, unreadable or
    // malformed template, one larger than kMaxBytes and one whose values have the wrong
    // JSON types (the message names the template and the library's complaint); objects
    // nested deeper than kMaxDepth (nested templates included) are left out, logged.
    Result<GameObject*> Instantiate(const std::string& name, World& world, GameObject* parent);
    // Whether a template file exists for the name.
    bool Has(const std::string& name) const;
    // Drops the parsed cache (templates edited on disk).
    void ClearCache() { cache_.clear(); }

    // Adds a component type the templates may name (panel-specific components).
    void RegisterComponent(const std::string& type, ComponentReader reader);

    TemplateAssets* Assets() const { return assets_; }
    const std::filesystem::path& ContentRoot() const { return root_; }

private:
    Result<const nlohmann::json*> Load(const std::string& name);
    Result<std::filesystem::path> PathOf(const std::string& name) const;
    Result<GameObject*> Build(const nlohmann::json& node, World& world, GameObject* parent, const std::string& where);
    Result<GameObject*> BuildNested(const nlohmann::json& node, World& world, GameObject* parent,
                                    const std::string& where);

    std::filesystem::path root_;
    TemplateAssets* assets_;
    std::map<std::string, nlohmann::json> cache_;
    int depth_ = 0;
    std::map<std::string, ComponentReader> readers_;
    std::set<std::string> building_;
};

} // namespace Platform
