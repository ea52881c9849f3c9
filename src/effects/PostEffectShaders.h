#pragma once

// The shaders of the camera post effects, known to the shader library by
// name: "PostEffect/Shaking", "PostEffect/Flashing" (interference),
// "PostEffect/BSCShader" (brightness, saturation, contrast) and
// "PostEffect/VolumetricLight", whose float "_Pass" picks one of its three
// passes (0 extracts the bright parts near the light, 1 blurs them towards
// the light, 2 adds the blurred light to the image).

namespace Ossel {

namespace PostEffectShader {
inline constexpr const char* Shaking = "PostEffect/Shaking";
inline constexpr const char* Interference = "PostEffect/Flashing";
inline constexpr const char* Flashing = "PostEffect/BSCShader";
inline constexpr const char* VolumetricLight = "PostEffect/VolumetricLight";
} // namespace PostEffectShader

// Registers the four shaders once; later calls do nothing.
void RegisterPostEffectShaders();

} // namespace Ossel
