#pragma once

#include <memory>
#include <string>

#include "Platform/Render/ShaderProperties.h"

namespace render_internal {
class MaterialShader;
}

/// How a surface draws: a shader by name (see ShaderLibrary) and the values it reads, plus the fixed render state.
///
/// Materials are shared by pointer: writing one changes every renderer that uses it. Use a MaterialPropertyBlock on
/// a renderer for a difference of its own, or Clone for a material of its own.
class Material : public ShaderProperties {
public:
    enum class Blend { Opaque, Alpha, Additive, Premultiplied };
    enum class Cull { Back, Front, Off };

    explicit Material(std::string shader = "Lit");
    /// A shared material of a shader, with "_Color" set.
    static std::shared_ptr<Material> Create(std::string shader = "Lit", Vec4 color = Vec4(1));
    /// A copy with the same shader, values and state, for one renderer alone.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthWrite = true;
    bool depthTest = true;
    /// The queue it draws in; -1 takes it from the blend: opaque things in Renderable::kOpaque, the rest in
    /// Renderable::kTransparent.
    int renderQueue = -1;

    const std::string& ShaderName() const { return _shaderName; }
    void SetShader(std::string shader);
    int RenderQueue() const;
    /// A material that blends draws back to front after the opaque ones.
    bool IsTransparent() const;

    /// The shader, compiled on first use; nullptr (logged once) when the name is unknown or it does not compile.
    render_internal::MaterialShader* Program() const;

protected:
    const PropertyValue* Fallback(int id) const override;

private:
    std::string _shaderName;
    mutable render_internal::MaterialShader* _program = nullptr;
    mutable bool _looked = false;
};
