#pragma once

#include <memory>

#include "Platform/Render/Renderable.h"
#include "Platform/Render/ShaderProperties.h"

class Material;
class Texture;

/// A picture on a rectangle in the world, in the node's x-y plane facing -z (or turned to face the camera).
class SpriteRenderer : public Renderable {
public:
    std::shared_ptr<Texture> texture;
    /// Multiplies the picture.
    Vec4 color{1};
    bool flipX = false, flipY = false;
    /// The size in world units; zero takes it from the texture at `pixelsPerUnit`.
    Vec2 size{0};
    float pixelsPerUnit = 100;
    /// The point of the rectangle at the node, from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 pivot{0.5f};
    /// Turns to face the camera, keeping its own size.
    bool billboard = false;
    /// By default the "Sprite" shader, alpha blended in the transparent queue.
    std::shared_ptr<Material> material;

    SpriteRenderer();

    /// The rectangle's size in world units, before the node's scale.
    Vec2 WorldSize() const;

    void Draw(const DrawContext& context) override;
    int RenderQueue() const override;
    bool WorldBounds(Bounds& bounds) const override;
    const void* BatchKey() const override { return material.get(); }

private:
    Mat4 Model(const DrawContext* context) const;
    MaterialPropertyBlock _block;
};
