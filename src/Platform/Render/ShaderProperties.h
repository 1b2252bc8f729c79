#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"

class Texture;

/// Shader property names ("_Color", "_ClipValue") as small numbers, looked up once, so that draws compare ints.
namespace ShaderProperty {
int Id(std::string_view name);
const std::string& Name(int id);
}  // namespace ShaderProperty

/// One value a shader reads: a float, an int, a vector (colours are vectors) or a texture.
struct PropertyValue {
    enum class Kind : uint8_t { Float, Int, Vector, Texture };
    Kind kind = Kind::Float;
    Vec4 vector{0};  // a float is in x
    int integer = 0;
    std::shared_ptr<Texture> texture;

    static PropertyValue Float(float v) { return {Kind::Float, Vec4(v, 0, 0, 0)}; }
    static PropertyValue Int(int v) { return {Kind::Int, Vec4(float(v), 0, 0, 0), v}; }
    static PropertyValue Vector(Vec4 v) { return {Kind::Vector, v}; }
    static PropertyValue Of(std::shared_ptr<Texture> t) { return {Kind::Texture, Vec4(0), 0, std::move(t)}; }
    float AsFloat() const { return kind == Kind::Int ? float(integer) : vector.x; }
    int AsInt() const { return kind == Kind::Int ? integer : int(vector.x); }
};

/// A set of named shader values: what a material holds and what a property block lays over it.
class ShaderProperties {
public:
    virtual ~ShaderProperties() = default;

    void SetFloat(std::string_view name, float value) { Set(ShaderProperty::Id(name), PropertyValue::Float(value)); }
    void SetInt(std::string_view name, int value) { Set(ShaderProperty::Id(name), PropertyValue::Int(value)); }
    void SetColor(std::string_view name, Vec4 color) { Set(ShaderProperty::Id(name), PropertyValue::Vector(color)); }
    void SetVector(std::string_view name, Vec4 value) { Set(ShaderProperty::Id(name), PropertyValue::Vector(value)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void Set(int id, PropertyValue value);

    /// The value held (or, for a material, its shader's default); 0 or nothing when there is none.
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vec4 GetColor(std::string_view name) const { return GetVector(name); }
    Vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    /// True when this set itself holds the property (a shader default does not count).
    bool HasProperty(std::string_view name) const { return Own(ShaderProperty::Id(name)) != nullptr; }

    /// The value this set holds, nullptr when it holds none.
    const PropertyValue* Own(int id) const;
    /// What a lookup finds: the set's own value, else the fallback.
    const PropertyValue* Find(int id) const;

    void Clear();
    bool IsEmpty() const { return _entries.empty(); }
    /// Goes up with every change.
    unsigned Version() const { return _version; }

protected:
    /// Where values come from that the set does not hold itself (a material's shader defaults).
    virtual const PropertyValue* Fallback(int /*id*/) const { return nullptr; }

private:
    struct Entry {
        int id;
        PropertyValue value;
    };
    std::vector<Entry> _entries;
    unsigned _version = 0;
};

/// Property overrides for one renderer, laid over its materials at draw time, so that renderers sharing a material
/// can still look different. A block is a value: changes reach the screen only when it is given to a renderer again
/// with SetPropertyBlock.
class MaterialPropertyBlock : public ShaderProperties {};
