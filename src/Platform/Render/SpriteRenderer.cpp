/*
 * Draws a texture as a unit quad stretched to the sprite's size, placed by its node or turned to
 * the camera. Draw puts tint, flip and texture into the sprite's own property block, so many
 * sprites can share one material.
 */
#include "Platform/Render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Render/Graphics.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Node.h"

namespace {
// One material serves every sprite that is not given its own, so a change to it shows on all of
// those.
const std::shared_ptr<Material>& DefaultMaterial() {
    static std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Sprite");
        m->name = "Default sprite";
        m->blend = Material::Blend::Alpha;
        m->depthWrite = false;
        m->cull = Material::Cull::Off;
        return m;
    }();
    return material;
}

const Mesh& UnitQuad() {
    static std::shared_ptr<Mesh> quad = MeshBuilder::Quad(Vec2(1));
    return *quad;
}
}  // namespace

SpriteRenderer::SpriteRenderer() {
    castShadows = false;
    drawsThroughGraphics = true;
    material = DefaultMaterial();
}

// An explicit size wins only when both sides are positive. Otherwise a 200x100 texture at 100
// pixels per unit gives 2x1.
Vec2 SpriteRenderer::WorldSize() const {
    if (size.x > 0 && size.y > 0) return size;
    if (!texture) return Vec2(1);
    return Vec2(float(texture->Width()), float(texture->Height())) / std::max(pixelsPerUnit, Math::kEpsilon);
}

Mat4 SpriteRenderer::Model(const DrawContext* context) const {
    const Vec2 extent = WorldSize();
    Mat4 place = node().LocalToWorld();
    if (billboard && context) {
        // Keep the node's position and scale, take the camera's rotation.
        const Mat4 cameraToWorld = glm::inverse(context->view);
        const Vec3 scale = node().LossyScale();
        place =
            glm::translate(Mat4(1), node().Position()) * Mat4(glm::mat3(cameraToWorld)) * glm::scale(Mat4(1), scale);
    }
    // Moves the quad so that the pivot lands on the node: with a height of 2, pivot.y 0 shifts it
    // up by 1 and 0.5 not at all. The shift is in the sprite's own axes, so it turns with it.
    const Vec3 offset((0.5f - pivot.x) * extent.x, (0.5f - pivot.y) * extent.y, 0);
    return glm::scale(glm::translate(place, offset), Vec3(extent, 1));
}

bool SpriteRenderer::WorldBounds(Bounds& bounds) const {
    const Bounds unit{Vec3(0), Vec3(0.5f, 0.5f, 0.01f)};
    bounds = unit.Transformed(Model(nullptr));
    // No camera is known here, so the box grows to the length of its half-diagonal on every axis
    // to allow for any facing.
    if (billboard) bounds.extents = Vec3(glm::length(bounds.extents));
    return true;
}

int SpriteRenderer::RenderQueue() const { return material ? material->RenderQueue() : kTransparent; }

void SpriteRenderer::Draw(const DrawContext& context) {
    if (!material || context.shadowPass) return;
    // The block overrides the material's _Color, so the material's tint has to be multiplied in
    // here or it would be lost.
    _block.SetColor("_Color", color * material->GetColor("_Color"));
    _block.SetVector("_Flip", Vec4(flipX ? 1.f : 0.f, flipY ? 1.f : 0.f, 0, 0));
    _block.SetTexture("_MainTex", texture);
    Graphics::DrawMesh(context, UnitQuad(), 0, *material, Model(&context), &_block, false);
}
