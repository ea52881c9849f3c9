/*
 * Holds the GLSL of the built-in shaders and a registry that maps names to shader sources. The
 * registry fills itself with the built-ins when first asked for, so they can be found before any
 * effect registers its own. Materials copy their defaults from what Find returns, and each
 * registration raises the generation count.
 */
#include "platform/render/ShaderLibrary.h"

namespace Platform {
namespace {

// Vertex data must arrive at locations 0, 1 and 2 as declared here. v_Canvas carries the position
// before projection for fragment shaders that need it.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
uniform mat4 _Projection;
out vec2 v_UV;
out vec4 v_Color;
out vec2 v_Canvas;
void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    v_Canvas = a_Position;
    gl_Position = _Projection * vec4(a_Position, 0.0, 1.0);
}
)";

// White vertex colour leaves the texture unchanged, so this one shader serves both UI drawing and
// plain blits.
const char* kUiFragment = R"(#version 330 core
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_UV) * v_Color;
}
)";

// Range 0 shows the graphic whole and range 1 hides it entirely: the cut-off
// sweeps from below the lowest noise value to above the highest one, and the
// burning edge (width, softness) travels with it.
const char* kDissolveFragment = R"(#version 330 core
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform sampler2D _NoiseTex;
uniform vec4 _NoiseTex_ST;
uniform float _DissolveRange;
uniform float _DissolveWidth;
uniform float _DissolveSoftness;
uniform vec4 _EdgeColor;
out vec4 fragColor;
void main() {
    vec4 base = texture(_MainTex, v_UV) * v_Color;
    float noise = texture(_NoiseTex, v_UV * _NoiseTex_ST.xy + _NoiseTex_ST.zw).r;
    float soft = max(_DissolveSoftness, 0.0001);
    float cutoff = _DissolveRange * (1.0 + _DissolveWidth + soft) - (_DissolveWidth + soft);
    float visible = smoothstep(cutoff, cutoff + soft, noise);
    float edge = 1.0 - smoothstep(cutoff + soft, cutoff + soft + _DissolveWidth + 0.0001, noise);
    vec3 rgb = mix(base.rgb, _EdgeColor.rgb, edge * _EdgeColor.a * step(0.0001, _DissolveWidth));
    fragColor = vec4(rgb, base.a * visible);
}
)";

} // namespace

ShaderLibrary& ShaderLibrary::Instance()
{
    static ShaderLibrary library;
    return library;
}

ShaderLibrary::ShaderLibrary()
{
    Register({kDefault, kUiVertex, kUiFragment, {}, {}});
    Register({kBlit, kUiVertex, kUiFragment, {}, {}});
    // Range 0 makes a new material start whole. With width 0.1 and softness 0.05 the cut-off runs
    // from -0.15 to 1.0; at range 0.5 it is 0.425, so a noise value of 0.45 is half visible and
    // fully edge-coloured. The identity _NoiseTex_ST matters because a zero scale would sample a
    // single noise point everywhere.
    Register({kDissolve,
              kUiVertex,
              kDissolveFragment,
              {{"_DissolveRange", 0.0f}, {"_DissolveWidth", 0.1f}, {"_DissolveSoftness", 0.05f}},
              {{"_NoiseTex_ST", {1, 1, 0, 0}}, {"_EdgeColor", {1, 0.6f, 0.2f, 1}}}});
}

void ShaderLibrary::Register(ShaderSource source)
{
    std::string name = source.name;
    shaders_[name] = std::move(source);
    ++generation_;
}

// Map nodes do not move, so the pointer survives later registrations, but registering the same
// name again changes the source it points at.
const ShaderSource* ShaderLibrary::Find(const std::string& name) const
{
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : &it->second;
}

} // namespace Platform
