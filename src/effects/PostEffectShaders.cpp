/*
 * Holds the GLSL fragment sources of the post effects and registers them with the shader library
 * under the names in PostEffectShader. All of them share the vertex stage of the library's blit
 * shader. Fragments that sample away from their own pixel call inside(), which is not in their
 * text and is spliced in by Guarded before registration. The defaults given at registration hold
 * until an effect sets the property on its material.
 */
#include "effects/PostEffectShaders.h"

#include "platform/render/ShaderLibrary.h"

#include <string>

namespace Ossel {

namespace {

// The picture moves around its place along two unrelated waves, so the
// shaking never settles into a visible cycle; the red and blue channels lag
// by a pixel for a touch of blur.
const char* kShakingFragment = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _TimeScale;
uniform float _Speed;
uniform float _OffsetX;
uniform float _OffsetY;
uniform vec4 _ScreenResolution;
out vec4 fragColor;
void main() {
    float t = _TimeScale * _Speed;
    vec2 shift = vec2(sin(t * 7.0) + sin(t * 13.0) * 0.5, cos(t * 5.0) + cos(t * 11.0) * 0.5) * vec2(_OffsetX, _OffsetY) * 4.0;
    vec2 pixel = vec2(1.0) / max(_ScreenResolution.xy, vec2(1.0));
    vec2 split = pixel * step(0.0001, abs(_OffsetX) + abs(_OffsetY));
    vec4 c = texture(_MainTex, inside(v_UV + shift));
    c.r = texture(_MainTex, inside(v_UV + shift + split)).r;
    c.b = texture(_MainTex, inside(v_UV + shift - split)).b;
    fragColor = vec4(c.rgb, 1.0);
}
)";

// Bands of rows jump sideways by a random amount that changes many times a
// second; the colour channels part and scan lines darken as the scale grows.
const char* kInterferenceFragment = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _TimeScale;
uniform float _Scale;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    float tick = floor(_TimeScale * 24.0);
    float band = floor(v_UV.y * 48.0);
    float jump = hash(vec2(band, tick)) - 0.5;
    float jumping = step(0.6, hash(vec2(band * 0.37, tick + 7.0)));
    float dx = jump * jumping * _Scale * 0.04;
    float split = _Scale * 0.004;
    vec2 uv = vec2(v_UV.x + dx, v_UV.y);
    vec3 c;
    c.r = texture(_MainTex, inside(uv + vec2(split, 0.0))).r;
    c.g = texture(_MainTex, inside(uv)).g;
    c.b = texture(_MainTex, inside(uv - vec2(split, 0.0))).b;
    float scan = 1.0 - min(_Scale, 1.0) * 0.15 * step(0.5, fract(v_UV.y * 300.0));
    fragColor = vec4(c * scan, 1.0);
}
)";

// Brightness scales the colour first, then saturation blends it with its own luminance and
// contrast blends the result with mid-grey. A value of 1 leaves the colour as it is at each step,
// while 0 gives grey for saturation and flat 0.5 for contrast. With brightness 0.8 and the others
// at 1, a channel of 0.5 becomes 0.4.
const char* kBscFragment = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _Brightness;
uniform float _Saturation;
uniform float _Contrast;
out vec4 fragColor;
void main() {
    vec3 c = texture(_MainTex, v_UV).rgb * _Brightness;
    float luminance = dot(c, vec3(0.2125, 0.7154, 0.0721));
    c = mix(vec3(luminance), c, _Saturation);
    c = mix(vec3(0.5), c, _Contrast);
    fragColor = vec4(c, 1.0);
}
)";

// The pass is chosen by comparing a float with 0.5 and 1.5, so 0, 1 and 2 each fall well inside
// their branch. The extract pass subtracts the threshold per channel and fades the rest to black
// at _LightRadius from the light; a radius of 0 is raised to 0.0001 to avoid dividing by zero. The
// blur takes six samples with weights 1, 0.8, 0.64 and so on, and divides by their sum to keep the
// brightness. Its step is capped at a sixth of the way, so the last sample lies at most five
// sixths of the way to the light.
const char* kVolumetricLightFragment = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform sampler2D _BlurTex;
uniform float _Pass;
uniform vec4 _ColorThreshold;
uniform vec4 _ViewPortLightPos;
uniform float _LightRadius;
uniform float _PowFactor;
uniform vec4 _offsets;
uniform vec4 _LightColor;
uniform float _LightFactor;
out vec4 fragColor;
void main() {
    if (_Pass < 0.5) {
        vec3 bright = max(texture(_MainTex, v_UV).rgb - _ColorThreshold.rgb, vec3(0.0));
        float distance = length(_ViewPortLightPos.xy - v_UV);
        float falloff = pow(clamp(1.0 - distance / max(_LightRadius, 0.0001), 0.0, 1.0), _PowFactor);
        fragColor = vec4(bright * falloff, 1.0);
    } else if (_Pass < 1.5) {
        // The walk towards the light never passes it, and nearer samples
        // weigh more, so the shafts fade with their distance from the light.
        vec2 step = min(_offsets.xy, vec2(1.0 / 6.0)) * (_ViewPortLightPos.xy - v_UV);
        vec2 uv = v_UV;
        vec3 sum = vec3(0.0);
        float weight = 1.0;
        float total = 0.0;
        for (int i = 0; i < 6; ++i) {
            sum += texture(_MainTex, inside(uv)).rgb * weight;
            total += weight;
            weight *= 0.8;
            uv += step;
        }
        fragColor = vec4(sum / total, 1.0);
    } else {
        vec3 base = texture(_MainTex, v_UV).rgb;
        vec3 light = texture(_BlurTex, v_UV).rgb;
        fragColor = vec4(base + light * _LightColor.rgb * _LightFactor, 1.0);
    }
}
)";

// Samples at the very edge of a repeating image would blend in its opposite
// edge; the effects that move the picture sample through inside() instead.
const char* kEdgeGuard =
    "vec2 inside(vec2 uv) { vec2 h = 0.5 / vec2(textureSize(_MainTex, 0)); return clamp(uv, h, 1.0 - h); }\n";

// The fragment with inside() declared right after its image.
std::string Guarded(const char* fragment)
{
    std::string source = fragment;
    // Every fragment passed in must contain this exact line, newline included, because its
    // position decides where the function goes.
    const std::string image = "uniform sampler2D _MainTex;\n";
    // inside() reads _MainTex, so it has to follow that declaration, and it has to come before
    // main(), which calls it. Inserting here also keeps #version at the top, where GLSL requires
    // it.
    source.insert(source.find(image) + image.size(), kEdgeGuard);
    return source;
}

} // namespace

void RegisterPostEffectShaders()
{
    auto& library = Platform::ShaderLibrary::Instance();
    // VolumetricLight is registered last, so finding it means the other three are there as well. A
    // shader added after it would not be covered by this check.
    if (library.Find(PostEffectShader::VolumetricLight) != nullptr) {
        return;
    }
    // The blit shader must already be in the library, since the result of Find is used directly.
    // The vertex source is copied, so it does not depend on the library's entry while more shaders
    // are registered.
    const std::string vertex = library.Find(Platform::ShaderLibrary::kBlit)->vertex;
    // With zero offsets the fragment neither shifts the picture nor splits its channels, so a
    // material not yet filled in shows a still image.
    library.Register({PostEffectShader::Shaking,
                      vertex,
                      Guarded(kShakingFragment),
                      {{"_TimeScale", 0.0f}, {"_Speed", 0.0f}, {"_OffsetX", 0.0f}, {"_OffsetY", 0.0f}},
                      {{"_ScreenResolution", {0, 0, 0, 0}}}});
    library.Register({PostEffectShader::Interference,
                      vertex,
                      Guarded(kInterferenceFragment),
                      {{"_TimeScale", 0.0f}, {"_Scale", 0.0f}},
                      {}});
    // This fragment samples exactly at v_UV and never calls inside(), so it goes in without
    // Guarded.
    library.Register({PostEffectShader::Flashing,
                      vertex,
                      kBscFragment,
                      {{"_Brightness", 1.0f}, {"_Saturation", 1.0f}, {"_Contrast", 1.0f}},
                      {}});
    // By default the threshold is black, which lets every colour through, the light sits in the
    // middle of the picture, and a factor of 0 makes the last pass add nothing.
    library.Register({PostEffectShader::VolumetricLight,
                      vertex,
                      Guarded(kVolumetricLightFragment),
                      {{"_Pass", 0.0f}, {"_LightRadius", 5.0f}, {"_PowFactor", 1.0f}, {"_LightFactor", 0.0f}},
                      {{"_ColorThreshold", {0, 0, 0, 1}},
                       {"_ViewPortLightPos", {0.5f, 0.5f, 0, 0}},
                       {"_offsets", {0, 0, 0, 0}},
                       {"_LightColor", {1, 1, 0.8f, 1}}}});
}

} // namespace Ossel
