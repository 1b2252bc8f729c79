/*
 * Draws text as a mesh of glyph quads standing in the scene. RefreshLayout places the characters
 * in node units and caches the result until an input changes; Draw then measures how large the
 * text appears, picks a raster level and has BuildMesh rebuild the quads if the layout, level,
 * atlas generation or colours differ from those last built. The layout does not depend on the
 * camera, so a moving camera can cost new glyphs but no new layout. Glyphs and atlas pictures
 * share the first submesh, and each other picture texture has one of its own.
 */
#include "Platform/UI/WorldText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "Platform/Render/Graphics.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/ShaderLibrary.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/GlyphAtlas.h"

namespace {
// Raster sizes come in steps of 2^(1/12), about 6%: a text drawn a little nearer or farther keeps its glyphs, and
// texts of one size at about one distance share them in the atlas.
constexpr float kLevelsPerOctave = 12;
// A text seen smaller keeps its larger glyphs until they are this many steps (about 19%) too big.
constexpr int kShrinkLevels = 3;
// Past this many pixels to the em a glyph is enlarged rather than rasterised anew: the atlas has to hold it.
constexpr float kMaxEmPixels = 360;
// Keeps a distant text from asking for ever smaller glyphs.
constexpr float kMinEmPixels = 2;
// A line box tall enough for any text, so that the layout never shrinks it for its height.
constexpr float kTall = 1e6f;
// Stands in when a weight has no font, so that the divisions by the capital height still have a
// usable divisor.
constexpr float kFallbackCapHeight = 0.7f;

// Glyph coordinates arrive in atlas pixels and are scaled here by _TexelScale, so the mesh does
// not have to be rebuilt just because the atlas texture has a new size.
constexpr const char* kVertex = R"(
uniform vec4 _TexelScale;
out vec2 v_uv;
out vec4 v_color;
#ifdef LIT
out vec3 v_normal;
out vec4 v_light;
#endif

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_uv = a_uv * _TexelScale.xy;
    v_color = a_color;
#ifdef LIT
    v_normal = normalize(u_normalMatrix * a_normal);
    v_light = u_lightViewProjection * vec4(world.xyz + v_normal * u_shadowParams.w, 1.0);
#endif
    gl_Position = u_viewProjection * world;
}
)";

// Glyphs come from the single-channel atlas: coverage from the texture, colour from the vertex. Inline pictures
// with a texture of their own are drawn with _AlphaOnly at 0.
constexpr const char* kFragment = R"(
uniform sampler2D _MainTex;
uniform int _AlphaOnly;
in vec2 v_uv;
in vec4 v_color;
#ifdef LIT
in vec3 v_normal;
in vec4 v_light;
#endif

void main() {
    vec4 texel = texture(_MainTex, v_uv);
    vec4 c = _AlphaOnly == 1 ? vec4(v_color.rgb, v_color.a * texel.r) : v_color * texel;
#ifdef LIT
    vec3 n = normalize(v_normal) * (gl_FrontFacing ? 1.0 : -1.0);
    float facing = dot(n, -u_lightDirection.xyz);
    float diffuse = clamp((facing + 0.3) / 1.3, 0.0, 1.0);
    float shadow = (u_object.x > 0.5 && facing > 0.0) ? ShadowAt(v_light) : 1.0;
    float lit = diffuse * mix(1.0 - u_shadowParams.y, 1.0, shadow);
    vec3 ambient = mix(u_ambientGround.rgb, u_ambientSky.rgb, n.y * 0.5 + 0.5);
    c.rgb *= ambient + u_lightColor.rgb * lit;
#endif
    o_color = c;
}
)";

// There are two materials, with and without the depth test, each made on first use and then shared
// by every text. What differs between texts goes into a property block in Draw; changing the
// material itself would change them all.
const std::shared_ptr<Material>& SharedMaterial(bool depthTest) {
    static std::array<std::shared_ptr<Material>, 2> materials;
    auto& material = materials[depthTest ? 1 : 0];
    if (material) return material;
    if (!ShaderLibrary::Has("WorldText"))
        ShaderLibrary::Register({"WorldText",
                                 kVertex,
                                 kFragment,
                                 {{"_TexelScale", PropertyValue::Vector(Vec4(1, 1, 0, 0))},
                                  {"_AlphaOnly", PropertyValue::Int(1)},
                                  {"_Lit", PropertyValue::Float(0)}},
                                 "",
                                 {{"LIT", {"_Lit"}}}});
    material = std::make_shared<Material>("WorldText");
    material->name = depthTest ? "World text" : "World text over everything";
    material->blend = Material::Blend::Alpha;
    // The empty parts of a glyph's quad would otherwise write depth and hide what is drawn behind
    // them later.
    material->depthWrite = false;
    material->depthTest = depthTest;
    material->cull = Material::Cull::Off;
    return material;
}

// The height of a capital as a fraction of the em. Font sizes here are capital heights, so
// dividing by this gives ems.
float CapHeightOf(FontWeight weight) {
    const Font* font = Font::Get(weight);
    return font ? font->CapHeight() : kFallbackCapHeight;
}

// The share of the text's width that lies to the left of the node.
float Fraction(WorldText::HorizontalAlignment alignment) {
    return alignment == WorldText::HorizontalAlignment::Left    ? 0.f
           : alignment == WorldText::HorizontalAlignment::Right ? 1.f
                                                                : 0.5f;
}

TextAnchor UpperAnchor(WorldText::HorizontalAlignment alignment) {
    return alignment == WorldText::HorizontalAlignment::Left    ? TextAnchor::UpperLeft
           : alignment == WorldText::HorizontalAlignment::Right ? TextAnchor::UpperRight
                                                                : TextAnchor::UpperCenter;
}

/// Pixels per node unit where the text is: the longer of the node's x and y axes as they reach the screen there,
/// so a text seen at a slant is rasterised for the direction it is least foreshortened in. 0 behind the camera.
float PixelsPerUnit(const DrawContext& context, const Mat4& model, Vec3 localCentre, float step) {
    const Vec2 pixels(float(context.pixelWidth), float(context.pixelHeight));
    auto toScreen = [&](Vec3 world, Vec2& out) {
        const Vec4 clip = context.viewProjection * Vec4(world, 1);
        // At or behind the camera the division by w would give a meaningless or mirrored point.
        if (clip.w <= Math::kEpsilon) return false;
        out = (Vec2(clip) / clip.w * 0.5f + 0.5f) * pixels;
        return true;
    };
    const Vec3 centre = Vec3(model * Vec4(localCentre, 1));
    Vec2 at, along;
    if (!toScreen(centre, at)) return 0;
    float best = 0;
    // The model's columns keep the node's scale, so a scaled text gets more pixels. A step of 0.5
    // that covers 60 pixels counts as 120 per unit. An axis whose end falls behind the camera is
    // passed over.
    for (int axis = 0; axis < 2; ++axis)
        if (toScreen(centre + Vec3(model[axis]) * step, along)) best = std::max(best, glm::length(along - at) / step);
    return best;
}

// Positions, uvs and colours run in parallel, one entry per vertex. The caller chooses the index
// list, so quads of different submeshes can share the vertices.
struct QuadList {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<Vec4> colors;
    std::vector<uint32_t> indices;

    /// A quad facing -z, from its lower-left to its upper-right corner; `uv` is (u left, v bottom, u right, v top).
    void Add(Vec2 min, Vec2 max, Vec4 uv, Vec4 color, std::vector<uint32_t>& into) {
        // Read before the four corners go in: the second quad starts at 4 and gets the indices 4,
        // 5, 6 and 4, 6, 7.
        const auto first = uint32_t(positions.size());
        positions.insert(positions.end(), {{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}});
        uvs.insert(uvs.end(), {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}});
        colors.insert(colors.end(), 4, color);
        into.insert(into.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};
}  // namespace

WorldText::WorldText() : _mesh(std::make_shared<Mesh>("World text")) {
    castShadows = false;
    drawsThroughGraphics = true;
}

WorldText::~WorldText() = default;

void WorldText::SetText(std::string utf8) {
    if (utf8 == _text) return;
    _text = std::move(utf8);
    // The version stands for the string in LayoutInputs, so checking whether the layout is current
    // needs no text comparison.
    ++_textVersion;
}

// Lays the text out in node units about the node's origin, or returns at once if no input has
// changed. Readers of `_layout`, `_chars` or `_bounds` must call it first. Negative outline and
// maximum widths count as 0.
void WorldText::RefreshLayout() const {
    const LayoutInputs inputs{_textVersion, fontSize, std::max(outlineWidth, 0.f), std::max(maxWidth, 0.f),
                              lineSpacing,  weight,   horizontalAlignment,         verticalAlignment,
                              richText};
    if (_layoutVersion != 0 && inputs == _laidOut) return;
    _laidOut = inputs;
    ++_layoutVersion;
    // Parsed in capital heights, laid out in ems: the layout measures with the font's em metrics.
    _chars = RichText::Parse(_text, weight, fontSize, richText);
    // Each character is divided by the capital height of its own weight, so mixed weights keep
    // equal capitals. With a capital height of 0.7, a size of 0.7 becomes 1 em.
    for (RichChar& c : _chars.chars) c.size /= CapHeightOf(c.weight);

    const float outline = inputs.outlineWidth;
    const float natural = MeasureText(_chars, std::numeric_limits<float>::infinity(), lineSpacing).x;
    // The outline takes room on both sides: a maximum of 10 with an outline of 0.5 leaves 9 for
    // the letters. The lower limit keeps the width above zero when the outline is wider than that.
    const float width = inputs.maxWidth > 0 ? std::max(inputs.maxWidth - 2 * outline, Math::kEpsilon) : natural;
    // The outline's outer edge, not the letters', is what the alignment puts at the node.
    const float h = Fraction(horizontalAlignment);
    // Right aligned with width 4 and outline 0.5, the box runs from -4.5 to -0.5, so the outline
    // ends at 0. Its top is at y 0 and the text hangs down from there.
    const Rect box{-h * (width + 2 * outline) + outline, -kTall, width, kTall};
    TextLayoutSettings settings;
    settings.alignment = UpperAnchor(horizontalAlignment);
    settings.wrap = false;
    settings.lineSpacing = lineSpacing;
    // Lines are not wrapped, so a line that is too wide for the maximum makes the text smaller;
    // FittedScale tells by how much.
    settings.shrinkToFit = inputs.maxWidth > 0;
    _layout = LayoutText(_chars, box, settings);
    if (_layout.placed.empty()) {
        _bounds = {};
        return;
    }

    // The first and last placed characters stand for the first and last lines. The loop below then
    // finds the tallest capital on the first line, as sizes and weights can vary within it.
    const float firstBaseline = _layout.placed.front().pen.y, lastBaseline = _layout.placed.back().pen.y;
    float capTop = firstBaseline;
    for (const PlacedChar& p : _layout.placed)
        if (p.pen.y == firstBaseline)
            capTop = std::max(capTop, firstBaseline + p.size * CapHeightOf(_chars.chars[size_t(p.index)].weight));
    // The text is aligned by capital tops and baselines, so descenders of the last line hang below
    // the node with bottom alignment. With a top at 0 and a last baseline at -2, the middle case
    // shifts by 1, to 1 and -1.
    const float shift = verticalAlignment == VerticalAlignment::Top      ? -capTop
                        : verticalAlignment == VerticalAlignment::Bottom ? -lastBaseline
                                                                         : -(capTop + lastBaseline) * 0.5f;
    for (PlacedChar& p : _layout.placed) p.pen.y += shift;
    _layout.bounds.y += shift;
    const Rect& b = _layout.bounds;
    _bounds = {b.x - outline, b.y - outline, b.width + 2 * outline, b.height + 2 * outline};
}

Rect WorldText::Bounds() const {
    RefreshLayout();
    return _bounds;
}

float WorldText::FittedScale() const {
    RefreshLayout();
    return _layout.scale;
}

// Texts with the same depth test return the same pointer.
const void* WorldText::BatchKey() const { return SharedMaterial(depthTest).get(); }

// Without a context there is no camera to face, so even a billboard gets the node's own matrix.
// Otherwise a billboard ignores the node's rotation.
Mat4 WorldText::Model(const DrawContext* context) const {
    if (!billboard || !context) return node().LocalToWorld();
    // The node's position and scale, the camera's rotation.
    const Mat4 cameraToWorld = glm::inverse(context->view);
    return glm::translate(Mat4(1), node().Position()) * Mat4(glm::mat3(cameraToWorld)) *
           glm::scale(Mat4(1), node().LossyScale());
}

bool WorldText::WorldBounds(::Bounds& bounds) const {
    RefreshLayout();
    // The small half depth keeps the box of a flat text from having no thickness.
    const ::Bounds local{Vec3(_bounds.Center(), 0), Vec3(_bounds.width * 0.5f, _bounds.height * 0.5f, 0.01f)};
    if (!billboard) {
        bounds = local.Transformed(node().LocalToWorld());
        return true;
    }
    // Turned to any camera about the node: a box round the sphere its corners sweep.
    const Vec3 scale = glm::abs(node().LossyScale());
    // The farthest any corner can lie from the node: bounds from (-3, -1) to (3, 1) give about
    // 3.16. The largest scale is then used for all directions.
    const float reach = glm::length(glm::max(glm::abs(_bounds.Min()), glm::abs(_bounds.Max())));
    bounds = {node().Position(), Vec3(reach * std::max({scale.x, scale.y, scale.z}))};
    return true;
}

// Level n means 2^(n/12) pixels per node unit, rounded up so that glyphs are not too small. A need
// of 100 gives level 80, about 101.6; levels 80 to 83 are then kept, so small camera moves do not
// switch back and forth. Within the limits, an em of 0.5 allows 4 to 720 pixels per unit.
void WorldText::ChooseRasterLevel(float pixelsPerUnit) {
    const float em = fontSize / CapHeightOf(weight);
    if (em <= 0) return;
    const float wanted = std::clamp(pixelsPerUnit, kMinEmPixels / em, kMaxEmPixels / em);
    const int needed = int(std::ceil(std::log2(wanted) * kLevelsPerOctave));
    if (_rasterEm == 0 || _rasterLevel < needed || _rasterLevel > needed + kShrinkLevels) _rasterLevel = needed;
    // At least 1 from here on, so 0 can mean that no level has been chosen yet.
    _rasterEm = std::max(1, int(std::lround(em * std::exp2(float(_rasterLevel) / kLevelsPerOctave))));
}

// Rebuilds the quads from the current layout and raster level, so RefreshLayout and
// ChooseRasterLevel must have run. Glyph lookups can change the atlas, which is why the generation
// is watched.
void WorldText::BuildMesh() {
    const float raster = std::exp2(float(_rasterLevel) / kLevelsPerOctave);
    QuadList quads;
    std::vector<uint32_t> atlasIndices;
    std::vector<std::vector<uint32_t>> spriteIndices;
    _spriteTextures.clear();

    // The atlas may start over while glyphs are added: then every glyph is looked up again, in the new atlas.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int generation = GlyphAtlas::Generation();
        // Quads from a first attempt point into the atlas as it was before it started over, so
        // they are dropped.
        quads = {};
        atlasIndices.clear();
        auto addGlyphs = [&](bool ink) {
            for (const PlacedChar& p : _layout.placed) {
                const RichChar& c = _chars.chars[size_t(p.index)];
                if (c.sprite >= 0 || c.code == U' ') continue;
                Font* font = Font::Get(c.weight);
                if (!font || p.size <= 0) continue;
                // Glyph sizes are whole pixels, but the quad keeps its exact size: 0.5 units at
                // 101.6 pixels per unit become 51 pixels, each 0.5/51 units wide.
                const int pixelSize = std::max(1, int(std::lround(p.size * raster)));
                const float perPixel = p.size / float(pixelSize);  // node units per glyph pixel
                // Rounded to quarter pixels, so nearly equal widths ask for the same glyph: 1.6
                // becomes 1.5. Below an eighth of a pixel it becomes 0 and no outline is drawn.
                const float outlinePixels = ink ? std::round(_laidOut.outlineWidth / perPixel * 4) / 4 : 0.f;
                if (ink && outlinePixels <= 0) continue;
                const Font::Bitmap& b = font->Glyph(c.code, pixelSize, outlinePixels);
                if (b.width == 0) continue;
                const Vec2 min = p.pen + Vec2(float(b.left), float(b.top - b.height)) * perPixel;
                const Vec2 max = p.pen + Vec2(float(b.left + b.width), float(b.top)) * perPixel;
                // A colour from the text's markup replaces the text's colour but still fades with
                // it: alphas of 0.5 and 0.5 give 0.25.
                const Vec4 fill = c.hasColor ? Vec4(Vec3(c.color), c.color.a * color.a) : color;
                quads.Add(min, max, {float(b.x), float(b.y + b.height), float(b.x + b.width), float(b.y)},
                          ink ? Vec4(Vec3(outlineColor), outlineColor.a * color.a) : fill, atlasIndices);
            }
        };
        // All outlines go in before any letter, because without depth writes the later quads cover
        // the earlier ones; otherwise an outline could lie over the letter next to it.
        if (outlineColor.a > 0) addGlyphs(true);
        addGlyphs(false);
        if (GlyphAtlas::Generation() == generation) break;
    }

    for (const PlacedChar& p : _layout.placed) {
        const RichChar& c = _chars.chars[size_t(p.index)];
        if (c.sprite < 0) continue;
        const Sprite& sprite = _chars.sprites[size_t(c.sprite)];
        const float bottom = p.pen.y + (InlineSpriteMiddle(Font::Get(c.weight)) - kInlineSpriteHeight * 0.5f) * p.size;
        const Vec2 min{p.pen.x, bottom}, max{p.pen.x + p.width, bottom + p.size * kInlineSpriteHeight};
        // Pictures keep their own colours and follow only the text's alpha.
        const Vec4 tint(1, 1, 1, color.a);
        if (sprite.region) {
            // A picture that lives in the atlas is drawn together with the glyphs and needs no
            // draw call of its own.
            quads.Add(min, max, sprite.UV(), tint, atlasIndices);
            continue;
        }
        if (!sprite.texture) continue;
        // Pictures with the same texture share one index list. `_spriteTextures` and
        // `spriteIndices` stay in the same order, and entry i becomes submesh i + 1.
        auto it = std::find(_spriteTextures.begin(), _spriteTextures.end(), sprite.texture);
        if (it == _spriteTextures.end()) {
            _spriteTextures.push_back(sprite.texture);
            spriteIndices.emplace_back();
            // Taken anew, since push_back may have moved the elements and left the old iterator
            // invalid.
            it = _spriteTextures.end() - 1;
        }
        quads.Add(min, max, sprite.UV(), tint, spriteIndices[size_t(it - _spriteTextures.begin())]);
    }

    // The atlas submesh comes first even when it is empty, so the numbers of the picture submeshes
    // do not shift. Its size is read before the indices are moved out below.
    std::vector<Mesh::SubMesh> subMeshes{{0, uint32_t(atlasIndices.size())}};
    std::vector<uint32_t> indices = std::move(atlasIndices);
    for (auto& group : spriteIndices) {
        subMeshes.push_back({uint32_t(indices.size()), uint32_t(group.size())});
        indices.insert(indices.end(), group.begin(), group.end());
    }
    // Counted before the positions are moved into the mesh; the normals need one entry per vertex.
    const size_t vertexCount = quads.positions.size();
    _mesh->Clear();
    _mesh->SetPositions(std::move(quads.positions));
    _mesh->SetNormals(std::vector<Vec3>(vertexCount, Vec3(0, 0, -1)));
    _mesh->SetUvs(std::move(quads.uvs));
    _mesh->SetColors(std::move(quads.colors));
    _mesh->SetIndices(std::move(indices));
    _mesh->SetSubMeshes(std::move(subMeshes));
    // The generation is read again here because the lookups above may have advanced it; the
    // earlier value would make the next Draw rebuild for nothing.
    _built = {_layoutVersion, _rasterLevel, GlyphAtlas::Generation(), color, outlineColor};
}

void WorldText::Draw(const DrawContext& context) {
    if (context.shadowPass) return;
    RefreshLayout();
    if (_layout.placed.empty()) return;
    const Mat4 model = Model(&context);
    // The font size serves as the measuring step, so the result reflects the scale across about
    // one capital's height. The lower limit avoids a division by zero.
    const float pixelsPerUnit = PixelsPerUnit(context, model, Vec3(_bounds.Center(), 0), std::max(fontSize, 0.01f));
    if (pixelsPerUnit <= 0) return;
    ChooseRasterLevel(pixelsPerUnit);
    const MeshInputs wanted{_layoutVersion, _rasterLevel, GlyphAtlas::Generation(), color, outlineColor};
    if (!(wanted == _built)) BuildMesh();
    // A text of spaces alone has a layout but no quads.
    if (_mesh->VertexCount() == 0) return;

    // Must come after BuildMesh, which may have added glyphs; the texel scale below then uses the
    // texture's current size.
    const std::shared_ptr<Texture>& atlas = GlyphAtlas::Upload();
    if (!atlas) return;
    const Material& material = *SharedMaterial(depthTest);
    _block.SetTexture("_MainTex", atlas);
    _block.SetVector("_TexelScale", {1.f / float(atlas->Width()), 1.f / float(atlas->Height()), 0, 0});
    _block.SetInt("_AlphaOnly", 1);
    _block.SetFloat("_Lit", lit ? 1.f : 0.f);
    Graphics::DrawMesh(context, *_mesh, 0, material, model, &_block, lit);
    for (size_t i = 0; i < _spriteTextures.size(); ++i) {
        // A copy, so that the lighting setting carries over while `_block` keeps the atlas. These
        // textures are addressed from 0 to 1, hence the scale of 1.
        MaterialPropertyBlock picture = _block;
        picture.SetTexture("_MainTex", _spriteTextures[i]);
        picture.SetVector("_TexelScale", {1, 1, 0, 0});
        picture.SetInt("_AlphaOnly", _spriteTextures[i]->IsAlphaOnly() ? 1 : 0);
        Graphics::DrawMesh(context, *_mesh, int(i) + 1, material, model, &picture, lit);
    }
}
