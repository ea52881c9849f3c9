#pragma once

#include <map>
#include <string>

#include "platform/render/Material.h"

namespace Platform {

// The GLSL source of one named shader and the default values of its
// properties. Vertex shaders receive `a_Position` (canvas units), `a_UV` and
// `a_Color`, and the uniform `_Projection`; fragment shaders sample the
// graphic's texture as `_MainTex`. Every material property is a uniform of the
// same name; a texture property `X` also gets its tiling as the vec4 `X_ST`.
struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;
    std::map<std::string, float> floatDefaults;
    std::map<std::string, Vec4> vectorDefaults;
};

// The shaders known by name, the way materials find them ("Custom/Dissolve").
// Holds the built-in UI, blit and dissolve shaders; effects add theirs with
// Register before making materials from them. Main thread only.
class ShaderLibrary {
public:
    static ShaderLibrary& Instance();

    // Adds or replaces a shader; the renderer recompiles it at next use.
    void Register(ShaderSource source);
    // The shader of that name or null.
    const ShaderSource* Find(const std::string& name) const;
    // Bumped by every Register so the renderer knows to drop compiled programs.
    int Generation() const { return generation_; }

    // Names of the built-in shaders.
    static constexpr const char* kDefault = "UI/Default";
    static constexpr const char* kBlit = "Hidden/Blit";
    static constexpr const char* kDissolve = "Custom/Dissolve";

private:
    ShaderLibrary();
    std::map<std::string, ShaderSource> shaders_;
    int generation_ = 0;
};

} // namespace Platform
