/*
 * Resolves the shader by name on the first Program() or Fallback() call and keeps the answer,
 * found or not, until SetShader makes the next call look again.
 */
#include "Platform/Render/Material.h"

#include "Platform/Core/Log.h"
#include "Platform/Render/RenderInternal.h"
#include "Platform/Render/Renderable.h"

Material::Material(std::string shader) : _shaderName(std::move(shader)) {}

std::shared_ptr<Material> Material::Create(std::string shader, Vec4 color) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetColor("_Color", color);
    return material;
}

void Material::SetShader(std::string shader) {
    _shaderName = std::move(shader);
    _program = nullptr;
    _looked = false;
}

int Material::RenderQueue() const {
    if (renderQueue >= 0) return renderQueue;
    return blend == Blend::Opaque ? Renderable::kOpaque : Renderable::kTransparent;
}

// Goes by the queue, not the blend, so an explicit renderQueue can put an Opaque material among
// the blended ones.
bool Material::IsTransparent() const { return RenderQueue() >= Renderable::kFirstBlendedQueue; }

render_internal::MaterialShader* Material::Program() const {
    if (!_looked) {
        // Set before the lookup and kept on failure, so an unknown shader is not searched for and
        // logged at each call.
        _looked = true;
        _program = render_internal::FindShader(_shaderName);
        if (!_program) Log::Error("Material \"{}\": no shader \"{}\"", name, _shaderName);
    }
    return _program;
}

const PropertyValue* Material::Fallback(int id) const {
    auto* program = Program();
    return program ? program->Default(id) : nullptr;
}
