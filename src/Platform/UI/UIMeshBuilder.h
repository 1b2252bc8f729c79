#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/UI/UIInternal.h"

class Texture;
class UIMaterial;

/// One corner of a triangle as the GPU gets it: window pixels (y up), texture coordinates, straight-alpha colour.
struct UIVertex {
    Vec2 position;
    Vec2 uv;
    uint8_t color[4];
};

/// Collects the triangles of a frame's interface in drawing order, cut into batches wherever the texture or the clip
/// changes. Graphics write in their own node's space; the builder carries them to window pixels.
class UIMeshBuilder {
public:
    /// What a batch does to the stencil: nothing (drawn where the clip's count of masks is met), or a mask's shape
    /// adding itself to the count or taking itself away.
    enum class StencilOp { Keep, Increment, Decrement };

    struct Batch {
        std::shared_ptr<Texture> texture;
        StencilOp stencilOp = StencilOp::Keep;
        bool atlas = false;   // the glyph atlas, whose coordinates are in pixels (it may grow within a frame)
        float greyScale = 0;  // of the graphic's material
        ui_internal::Clip clip;
        int first = 0, count = 0;  // vertices
    };

    /// Where the next graphic's triangles go: its node's matrix, its clip, the alpha of its groups and a tint.
    void Begin(const Mat4& localToWorld, const ui_internal::Clip& clip, float alpha, Vec4 tint = Vec4(1),
               const UIMaterial* material = nullptr);
    /// The texture of the triangles that follow (nullptr: plain colour, drawn through the glyph atlas).
    void SetTexture(std::shared_ptr<Texture> texture);
    /// The glyph atlas for the triangles that follow; their texture coordinates are atlas pixels.
    void SetAtlas();
    /// Writes the triangles that follow into the stencil instead of the colour.
    void SetStencilOp(StencilOp op) { _stencilOp = op; }
    StencilOp GetStencilOp() const { return _stencilOp; }

    /// A quad given by its lower-left and upper-right corners in local space; `uv` is (u left, v bottom, u right,
    /// v top); the colour goes from `bottom` to `top`.
    void AddQuad(Vec2 min, Vec2 max, Vec4 uv, Vec4 bottom, Vec4 top);
    void AddQuad(Vec2 min, Vec2 max, Vec4 uv, Vec4 color) { AddQuad(min, max, uv, color, color); }
    /// A quad whose corners are already in window pixels: lower left, upper left, upper right, lower right.
    void AddWorldQuad(const std::array<Vec2, 4>& corners, Vec4 uv, Vec4 color);
    /// A triangle in local space.
    void AddTriangle(const std::array<Vec2, 3>& positions, const std::array<Vec2, 3>& uvs,
                     const std::array<Vec4, 3>& colors);

    Vec2 ToWorld(Vec2 local) const { return Vec2(_matrix * Vec4(local, 0, 1)); }
    const Mat4& Matrix() const { return _matrix; }
    /// The alpha of the current graphic's groups.
    float Alpha() const { return _alpha; }

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    void Clear();

private:
    void Push(Vec2 worldPosition, Vec2 uv, Vec4 color);
    void EnsureBatch();

    std::vector<UIVertex> _vertices;
    std::vector<Batch> _batches;
    std::shared_ptr<Texture> _texture;
    bool _atlas = false;
    bool _plain = false;
    float _greyScale = 0;
    StencilOp _stencilOp = StencilOp::Keep;
    ui_internal::Clip _clip;
    Mat4 _matrix{1};
    float _alpha = 1;
    Vec4 _tint{1};
};
