#pragma once

#include "Platform/Core/Math.h"

class Material;
class MaterialPropertyBlock;
class Mesh;
struct DrawContext;

/// Immediate drawing for renderables: what MeshRenderer does, for components that draw meshes of their own.
namespace Graphics {

/// Whether a property block asks its renderer to draw see-through: a "_ZWrite" of 0 blends the draw over what lies
/// behind it, by its "_Alpha", without writing depth, in the blended pass after the opaque ones.
bool IsSeeThrough(const MaterialPropertyBlock* block);

/// Draws one submesh with a material (and a property block over it) placed by `model`, in the pass the context is
/// for: in the shadow pass with the material's shadow shader (transparent materials cast none).
void DrawMesh(const DrawContext& context, const Mesh& mesh, int subMesh, const Material& material, const Mat4& model,
              const MaterialPropertyBlock* block = nullptr, bool receiveShadows = true);

}  // namespace Graphics
