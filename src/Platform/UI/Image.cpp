/*
 * Turns a sprite, a plain colour or a raw texture into quads and triangles in a mesh builder. The
 * rectangle is first fitted to the sprite's shape if asked; a second rectangle then marks what the
 * fill leaves visible, and quads are cut to it together with their texture coordinates and
 * gradient colours. A radial fill takes its own path as a fan of triangles. Texture coordinates
 * are held as left, bottom, right, top: y runs up in the node while v runs down in the picture.
 */
#include "Platform/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Platform/Render/Texture.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Shine.h"
#include "Platform/UI/UIMeshBuilder.h"

namespace {
// A zero size gives 0 instead of a division by zero.
float Fraction(float v, float from, float size) { return size != 0 ? (v - from) / size : 0.f; }

// Cuts texture coordinates in the same proportion as the quad. For a quad 100 wide with u from 0
// to 0.5, keeping the left 40 gives u from 0 to 0.2.
Vec4 SubUV(Vec4 uv, const Rect& whole, const Rect& part) {
    const float u0 = Fraction(part.x, whole.x, whole.width), u1 = Fraction(part.x + part.width, whole.x, whole.width);
    const float v0 = Fraction(part.y, whole.y, whole.height);
    const float v1 = Fraction(part.y + part.height, whole.y, whole.height);
    return {Math::Lerp(uv.x, uv.z, u0), Math::Lerp(uv.y, uv.w, v0), Math::Lerp(uv.x, uv.z, u1),
            Math::Lerp(uv.y, uv.w, v1)};
}
}  // namespace

void Image::SetNativeSize() {
    if (sprite.IsValid()) Area().SetSize(sprite.Size());
}

// A sliced image asks just for its borders, since the middle can shrink to nothing: borders of 20
// and 20 at a combined scale of 2 ask for 20. Other types ask for the sprite's size.
float Image::PreferredSize(UIRect::Axis axis) const {
    if (!sprite.IsValid()) return -1;
    const int i = axis == UIRect::Axis::Horizontal ? 0 : 1;
    if (type == Type::Sliced) {
        const float scale = sprite.pixelsPerUnit * pixelsPerUnitMultiplier;
        return (i == 0 ? sprite.border.x + sprite.border.z : sprite.border.y + sprite.border.w) / scale;
    }
    return sprite.Size()[i];
}

// `t` is 0 at the bottom edge, where the gradient applies in full, and 1 at the top, where the
// plain tint remains.
Vec4 Image::ColorAt(float t) const { return color * glm::mix(gradientBottom, Vec4(1), Math::Clamp01(t)); }

void Image::Populate(UIMeshBuilder& mesh) {
    // Taken before the shape is written, so the shine can tell this image's vertices from those
    // already in the mesh.
    const size_t first = mesh.Vertices().size();
    PopulateShape(mesh);
    // A mask's shape goes into the stencil, where a band over it would count twice.
    if (mesh.GetStencilOp() != UIMeshBuilder::StencilOp::Keep) return;
    if (const Shine* shine = node().Get<Shine>(); shine && shine->Enabled()) shine->Populate(mesh, first, *this);
}

void Image::PopulateShape(UIMeshBuilder& mesh) {
    Rect r = Area().GetRect();
    if (r.width <= 0 || r.height <= 0) return;
    if (sprite.region)
        mesh.SetAtlas();
    else
        mesh.SetTexture(sprite.texture);
    if (preserveAspect && type != Type::Sliced && sprite.IsValid()) {
        const Vec2 size = sprite.PixelRect().Size();
        // The tighter axis decides: a 200 x 100 sprite in a 100 x 100 rectangle gets scale 0.5 and
        // becomes 100 x 50, centred.
        const float scale = std::min(r.width / size.x, r.height / size.y);
        const Vec2 fitted = size * scale;
        const Vec2 min = r.Center() - fitted * 0.5f;
        r = {min.x, min.y, fitted.x, fitted.y};
    }
    // `r` stays the full shape, so texture and gradient do not squeeze as the fill moves; only
    // `keep` shrinks. At 0.25 of a width of 200 from the right, it is 50 wide and starts 150 in.
    Rect keep = r;
    const float amount = Math::Clamp01(fillAmount);
    const bool filling = type == Type::Filled || (type == Type::Sliced && amount < 1);
    if (filling && fillMethod == FillMethod::Radial360) {
        if (type == Type::Filled) return PopulateRadial(mesh, r);
    } else if (filling) {
        if (fillMethod == FillMethod::Horizontal) {
            keep.width = r.width * amount;
            if (fillOrigin == 1) keep.x = r.x + r.width - keep.width;
        } else {
            keep.height = r.height * amount;
            if (fillOrigin == 1) keep.y = r.y + r.height - keep.height;
        }
        if (amount <= 0) return;
    }
    if (type == Type::Sliced && sprite.IsValid())
        PopulateSliced(mesh, r, keep);
    else
        PopulateSimple(mesh, r, keep);
}

void Image::EmitClipped(UIMeshBuilder& mesh, const Rect& full, Rect quad, Vec4 uv, const Rect& keep) {
    const Rect part = quad.Intersect(keep);
    if (part.width <= 0 || part.height <= 0) return;
    const Vec4 partUV = SubUV(uv, quad, part);
    // Measured against the full image and not the quad, so the gradient runs once over all nine
    // slices instead of restarting in each.
    const float t0 = Fraction(part.y, full.y, full.height), t1 = Fraction(part.y + part.height, full.y, full.height);
    mesh.AddQuad(part.Min(), part.Max(), partUV, ColorAt(t0), ColorAt(t1));
}

void Image::PopulateSimple(UIMeshBuilder& mesh, const Rect& r, const Rect& keep) {
    // Without a sprite the whole texture is used, with v = 1 at the bottom.
    EmitClipped(mesh, r, r, sprite.IsValid() ? sprite.UV() : Vec4(0, 1, 1, 0), keep);
}

void Image::PopulateSliced(UIMeshBuilder& mesh, const Rect& r, const Rect& keep) {
    const float unit = sprite.pixelsPerUnit * pixelsPerUnitMultiplier;
    Vec4 b = sprite.border / unit;  // left, bottom, right, top in canvas units
    // Borders wider than the rectangle shrink together, so corners never overlap.
    if (b.x + b.z > r.width) b.x *= r.width / (b.x + b.z), b.z = r.width - b.x;
    // Bottom 30 and top 10 in a height of 20 become 15 and 5, keeping their ratio. The second
    // border is the remainder, so the two add up to the height.
    if (b.y + b.w > r.height) b.y *= r.height / (b.y + b.w), b.w = r.height - b.y;
    const Vec4 uv = sprite.UV();
    const Vec2 t = sprite.Texel();
    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    // These use the sprite's own borders, not the shrunken ones: a squeezed corner still shows its
    // whole picture, only smaller.
    const float us[4] = {uv.x, uv.x + sprite.border.x * t.x, uv.z - sprite.border.z * t.x, uv.z};
    const float vs[4] = {uv.y, uv.y - sprite.border.y * t.y, uv.w + sprite.border.w * t.y, uv.w};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            const Rect quad = Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
            // A side without a border gives empty cells, which are dropped here.
            if (quad.width <= 0 || quad.height <= 0) continue;
            EmitClipped(mesh, r, quad, {us[col], vs[row], us[col + 1], vs[row + 1]}, keep);
        }
}

void Image::PopulateRadial(UIMeshBuilder& mesh, const Rect& r) {
    const float amount = Math::Clamp01(fillAmount);
    if (amount <= 0) return;
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    static constexpr float kStartAngle[4] = {-kTurn / 4, 0, kTurn / 4, kTurn / 2};  // bottom, right, top, left
    const float start = kStartAngle[std::clamp(fillOrigin, 0, 3)];
    const float sweep = amount * kTurn;
    const float sign = fillClockwise ? -1.f : 1.f;
    // Angles along the sweep at which the outline must bend: its ends and the corners it passes.
    std::vector<float> steps = {0, sweep};
    for (float corner : {kTurn / 8, 3 * kTurn / 8, 5 * kTurn / 8, 7 * kTurn / 8}) {
        // Distance from the start to a corner in the direction of the sweep. Two turns are added
        // because the difference can fall below minus one turn and fmod keeps the sign. Clockwise
        // from the top, the corner at 45 degrees gives 45 - 90 = -45, negated to 45, so it is
        // passed an eighth of the way round.
        const float along = std::fmod(sign * (corner - start) + 2 * kTurn, kTurn);
        if (along > 0 && along < sweep) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    const Vec2 centre = r.Center(), half = r.Size() * 0.5f;
    const Vec4 uv = sprite.IsValid() ? sprite.UV() : Vec4(0, 1, 1, 0);
    auto point = [&](float along) {
        const float a = start + sign * along;
        const Vec2 dir(std::cos(a), std::sin(a));
        // Dividing by the larger component pushes the direction out to the edge of a square, and
        // `half` stretches that to the rectangle. The diagonals therefore land exactly on the
        // corners, even when the rectangle is not square.
        return centre + dir / std::max(std::abs(dir.x), std::abs(dir.y)) * half;
    };
    auto uvAt = [&](Vec2 p) {
        return Vec2(Math::Lerp(uv.x, uv.z, Fraction(p.x, r.x, r.width)),
                    Math::Lerp(uv.y, uv.w, Fraction(p.y, r.y, r.height)));
    };
    auto colorAt = [&](Vec2 p) { return ColorAt(Fraction(p.y, r.y, r.height)); };
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        const Vec2 a = point(steps[i]), b = point(steps[i + 1]);
        mesh.AddTriangle({centre, a, b}, {uvAt(centre), uvAt(a), uvAt(b)}, {colorAt(centre), colorAt(a), colorAt(b)});
    }
}

void RawImage::Populate(UIMeshBuilder& mesh) {
    const Rect r = Area().GetRect();
    if (r.width <= 0 || r.height <= 0) return;
    mesh.SetTexture(texture);
    // `uvRect` counts y from the top, so the bottom edge takes y + height.
    const Vec4 uv{uvRect.x, uvRect.y + uvRect.height, uvRect.x + uvRect.width, uvRect.y};
    mesh.AddQuad(r.Min(), r.Max(), uv, color);
}
