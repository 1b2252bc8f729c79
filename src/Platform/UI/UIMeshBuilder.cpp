/*
 * Turns quads and triangles into one vertex list and a run of batches over it. Begin and the
 * setters only store state; the Add methods call EnsureBatch, which compares that state with the
 * last batch and opens a new one if it differs, and then Push appends the vertices. State that is
 * set but not drawn with therefore costs no batch.
 */
#include "Platform/UI/UIMeshBuilder.h"

#include <algorithm>

#include "Platform/Render/Texture.h"
#include "Platform/UI/GlyphAtlas.h"
#include "Platform/UI/UIMaterial.h"

namespace {
uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

void UIMeshBuilder::Begin(const Mat4& localToWorld, const ui_internal::Clip& clip, float alpha, Vec4 tint,
                          const UIMaterial* material) {
    _greyScale = material ? material->greyScale : 0;
    _matrix = localToWorld;
    _tint = tint;
    _clip = clip;
    _alpha = alpha;
}

void UIMeshBuilder::SetTexture(std::shared_ptr<Texture> texture) {
    _plain = texture == nullptr;
    _atlas = _plain;
    _texture = std::move(texture);
}

void UIMeshBuilder::SetAtlas() {
    _texture.reset();
    _atlas = true;
    _plain = false;
}

// Both kinds of atlas drawing look alike here: `_plain` is not compared, so plain colour and
// glyphs can share a batch.
void UIMeshBuilder::EnsureBatch() {
    if (!_batches.empty()) {
        const Batch& last = _batches.back();
        if (last.texture == _texture && last.atlas == _atlas && last.clip == _clip && last.stencilOp == _stencilOp &&
            last.greyScale == _greyScale)
            return;
    }
    _batches.push_back({_texture, _stencilOp, _atlas, _greyScale, _clip, int(_vertices.size()), 0});
}

// Needs an open batch, so EnsureBatch must run first. The group alpha scales only the alpha, as
// colours are not premultiplied.
void UIMeshBuilder::Push(Vec2 worldPosition, Vec2 uv, Vec4 color) {
    color *= _tint;
    if (_plain) uv = Vec2(GlyphAtlas::kWhiteTexel);
    UIVertex v{worldPosition, uv, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * _alpha)}};
    _vertices.push_back(v);
    ++_batches.back().count;
}

void UIMeshBuilder::AddQuad(Vec2 min, Vec2 max, Vec4 uv, Vec4 bottom, Vec4 top) {
    AddTriangle({min, Vec2(min.x, max.y), max}, {Vec2(uv.x, uv.y), Vec2(uv.x, uv.w), Vec2(uv.z, uv.w)},
                {bottom, top, top});
    AddTriangle({min, max, Vec2(max.x, min.y)}, {Vec2(uv.x, uv.y), Vec2(uv.z, uv.w), Vec2(uv.z, uv.y)},
                {bottom, top, bottom});
}

void UIMeshBuilder::AddWorldQuad(const std::array<Vec2, 4>& c, Vec4 uv, Vec4 color) {
    EnsureBatch();
    const Vec2 bl(uv.x, uv.y), tl(uv.x, uv.w), tr(uv.z, uv.w), br(uv.z, uv.y);
    Push(c[0], bl, color), Push(c[1], tl, color), Push(c[2], tr, color);
    Push(c[0], bl, color), Push(c[2], tr, color), Push(c[3], br, color);
}

void UIMeshBuilder::AddTriangle(const std::array<Vec2, 3>& p, const std::array<Vec2, 3>& uv,
                                const std::array<Vec4, 3>& color) {
    EnsureBatch();
    for (int i = 0; i < 3; ++i) Push(ToWorld(p[i]), uv[i], color[i]);
}

// The matrix, alpha, tint and grey scale stay as they were; the next Begin sets them.
void UIMeshBuilder::Clear() {
    _vertices.clear();
    _batches.clear();
    _texture.reset();
    _atlas = _plain = false;
    _stencilOp = StencilOp::Keep;
    _clip = {};
}
