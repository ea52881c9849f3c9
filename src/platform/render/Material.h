#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/render/ColorMath.h"
#include "platform/render/Texture.h"

namespace Platform {

// A four-component value of a material: a vector or a colour.
using Vec4 = std::array<float, 4>;

// Interned names of shader properties ("_DissolveRange"): look the id up once
// and address the property by it every frame, instead of hashing the name.
class ShaderProperty {
public:
    // The id of a property name; the same name always gives the same id.
    static int PropertyToID(const std::string& name);
    // The name behind an id ("" for an unknown id).
    static const std::string& NameOf(int id);
};

// What a graphic is drawn with: a named shader and the values of its
// properties (floats, vectors, colours, textures and per-texture scale and
// offset). Plain data, no GL: the renderer resolves the shader by name at draw
// time, so effects and their tests can build and edit materials without a
// context. A material made from a shader starts with that shader's declared
// default values (see ShaderLibrary).
class Material {
public:
    // A material of the named shader with the shader's default property values.
    // An unknown name gives a material the renderer draws with the default UI shader
    // (logged once by the renderer).
    explicit Material(std::string shaderName);
    // A copy of another material (same shader and values).
    static std::shared_ptr<Material> CopyOf(const Material& other);

    const std::string& ShaderName() const { return shaderName_; }

    void SetFloat(int id, float value);
    void SetFloat(const std::string& name, float value) { SetFloat(ShaderProperty::PropertyToID(name), value); }
    // The float value, or 0 when the property was never set nor declared.
    float GetFloat(int id) const;
    float GetFloat(const std::string& name) const { return GetFloat(ShaderProperty::PropertyToID(name)); }

    void SetVector(int id, const Vec4& value);
    void SetVector(const std::string& name, const Vec4& value) { SetVector(ShaderProperty::PropertyToID(name), value); }
    Vec4 GetVector(int id) const;
    Vec4 GetVector(const std::string& name) const { return GetVector(ShaderProperty::PropertyToID(name)); }

    void SetColor(int id, const Color& c) { SetVector(id, {c.r, c.g, c.b, c.a}); }
    void SetColor(const std::string& name, const Color& c) { SetColor(ShaderProperty::PropertyToID(name), c); }
    Color GetColor(int id) const;

    void SetTexture(int id, std::shared_ptr<Texture> texture);
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t)
    {
        SetTexture(ShaderProperty::PropertyToID(name), std::move(t));
    }
    // The texture or null.
    std::shared_ptr<Texture> GetTexture(int id) const;

    // Tiling of a texture property, stored as the vector "<name>_ST" (scale x, y, offset x, y).
    void SetTextureScale(const std::string& name, float x, float y);
    std::array<float, 2> GetTextureScale(const std::string& name) const;
    void SetTextureOffset(const std::string& name, float x, float y);

    bool HasProperty(int id) const;

    // Changes whenever a property changes value; unique across all materials
    // (a copy gets its own), so a renderer can tell an unchanged material by it.
    std::uint64_t Version() const { return version_.value; }

    // Read by the renderer when it binds the material.
    const std::map<int, float>& Floats() const { return floats_; }
    const std::map<int, Vec4>& Vectors() const { return vectors_; }
    const std::map<int, std::shared_ptr<Texture>>& Textures() const { return textures_; }

private:
    struct Revision {
        Revision() : value(Next()) {}
        Revision(const Revision&) : value(Next()) {}
        Revision& operator=(const Revision&)
        {
            value = Next();
            return *this;
        }
        static std::uint64_t Next();
        std::uint64_t value;
    };

    std::string shaderName_;
    std::map<int, float> floats_;
    std::map<int, Vec4> vectors_;
    std::map<int, std::shared_ptr<Texture>> textures_;
    Revision version_;
};

} // namespace Platform
