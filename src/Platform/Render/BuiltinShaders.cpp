// The shaders every material can name. Lighting is done on the colours as given (no linear conversion), so a
// colour picked for the interface reads the same on the board.

#include "Platform/Render/RenderInternal.h"

namespace render_internal {
namespace {

// (Compiled in only with CLIP_AWAY.) Discards the parts of a surface a leaving block has already lost: outside the
// board's frame (world x and z), past the moving clip plane (the mesh's own x, or its own y for a block that leaves
// along the world's z), or dissolved.
constexpr const char* kClipAway = R"(
#ifdef CLIP_AWAY
uniform float _ClipValue;
uniform float _WeightClipX;
uniform float _WeightClipZ;
uniform float _MinPositionX;
uniform float _MaxPositionX;
uniform float _MinPositionY;
uniform float _MaxPositionY;
uniform float _BoundRight;
uniform float _BoundLeft;
uniform float _BoundTop;
uniform float _BoundBottom;
uniform float _DissolveStrength;

float Hash3(vec3 p) {
    return fract(sin(dot(floor(p), vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}

// A negative weight takes the positive side first, a positive weight the negative side.
bool ClippedAlong(float coordinate, float weight, float minimum, float maximum) {
    if (weight == 0.0) return false;
    float n = (coordinate - minimum) / max(maximum - minimum, 1e-4);
    float side = weight < 0.0 ? n : 1.0 - n;
    return side >= 1.0 - _ClipValue;
}

void ClipAway(vec3 world, vec3 local) {
    if (world.x > _BoundRight || world.x < _BoundLeft || world.z > _BoundTop || world.z < _BoundBottom) discard;
    if (_ClipValue > 0.0 && (ClippedAlong(local.x, _WeightClipX, _MinPositionX, _MaxPositionX) ||
                             ClippedAlong(local.y, _WeightClipZ, _MinPositionY, _MaxPositionY)))
        discard;
    if (_DissolveStrength > 0.0 && Hash3(local * 12.0) < _DissolveStrength) discard;
}
#endif
)";

// The shadow lookup position is pushed out along the normal by u_shadowParams.w, which keeps a
// surface from shadowing itself. With _Rotation at 90, the uv (1, 0.5) is (0.5, 0) from the
// centre, turns to (0, 0.5) and ends at (0.5, 1). Tiling and offset come after the turn, and
// _AdditionPositionX last, so its shift does not grow with the tiling. The border takes the raw uv
// and therefore stays on the face's edges while the pattern turns or slides.
constexpr const char* kLitVertex = R"(
uniform float _Rotation;
uniform float _AdditionPositionX;
uniform vec4 _MainTex_ST;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec4 v_light;
#ifdef CLIP_AWAY
out vec3 v_local;
#endif
#ifdef MAIN_TEX
out vec2 v_uv;
#endif
#ifdef BORDER
out vec2 v_faceUv;
#endif

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = normalize(u_normalMatrix * a_normal);
    v_color = a_color;
    v_light = u_lightViewProjection * vec4(world.xyz + v_normal * u_shadowParams.w, 1.0);
#ifdef CLIP_AWAY
    v_local = a_position;
#endif
#ifdef MAIN_TEX
    // The pattern turns about the face's centre, so a mark stays upright however the block lies.
    float angle = radians(_Rotation);
    vec2 c = a_uv - 0.5;
    vec2 turned = vec2(cos(angle) * c.x - sin(angle) * c.y, sin(angle) * c.x + cos(angle) * c.y) + 0.5;
    v_uv = turned * _MainTex_ST.xy + _MainTex_ST.zw + vec2(_AdditionPositionX, 0.0);
#endif
#ifdef BORDER
    v_faceUv = a_uv;
#endif
    gl_Position = u_viewProjection * world;
}
)";

constexpr const char* kLitFragment = R"(
uniform vec4 _Color;
uniform float _Glossiness;
uniform float _Specular;
uniform float _Sheen;
uniform float _Rim;
uniform vec4 _RimColor;
uniform vec4 _EmissionColor;
uniform float _Alpha;
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec4 v_light;
#ifdef CLIP_AWAY
in vec3 v_local;
#endif
#ifdef MAIN_TEX
uniform sampler2D _MainTex;
in vec2 v_uv;
#endif
#ifdef BORDER
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
in vec2 v_faceUv;
#endif

void main() {
#ifdef CLIP_AWAY
    ClipAway(v_world, v_local);
#endif
    vec4 base = _Color * v_color;
#ifdef MAIN_TEX
    base *= texture(_MainTex, v_uv);
#endif
    vec3 n = normalize(v_normal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 toCamera = u_cameraPosition.w > 0.5 ? -vec3(u_view[0][2], u_view[1][2], u_view[2][2])
                                             : normalize(u_cameraPosition.xyz - v_world);
    vec3 toLight = -u_lightDirection.xyz;
    float facing = dot(n, toLight);
    // Light wraps a little past the terminator: sides fall off softly, as on a toy rather than a rock.
    float diffuse = clamp((facing + 0.3) / 1.3, 0.0, 1.0);
    float shadow = (u_object.x > 0.5 && facing > 0.0) ? ShadowAt(v_light) : 1.0;
    float lit = diffuse * mix(1.0 - u_shadowParams.y, 1.0, shadow);
    vec3 ambient = mix(u_ambientGround.rgb, u_ambientSky.rgb, n.y * 0.5 + 0.5);
    vec3 color = base.rgb * (ambient + u_lightColor.rgb * lit);

    // Two lobes: a broad sheen that makes a face read as lacquered, and a tight glint on the bevels.
    vec3 halfway = normalize(toLight + toCamera);
    float alignment = max(dot(n, halfway), 0.0);
    float glint = pow(alignment, exp2(3.0 + _Glossiness * 7.0)) * _Specular;
    float sheen = pow(alignment, 12.0) * _Sheen;
    color += u_lightColor.rgb * (glint + sheen) * shadow * step(0.0, facing);
    float grazing = 1.0 - max(dot(n, toCamera), 0.0);
    color += _RimColor.rgb * (grazing * grazing * grazing * _Rim);
#ifdef BORDER
    // A band along the face's edges (tiles' borders, a gate's glow).
    vec2 d = min(v_faceUv, 1.0 - v_faceUv);
    float band = 0.05 * _OutlineWidth;
    float k = 1.0 - smoothstep(band * 0.75, band, min(d.x, d.y));
    color = mix(color, _OutlineColor.rgb, k * clamp(_OutlineColor.a, 0.0, 1.0));
#endif
    color += _EmissionColor.rgb;
    o_color = vec4(color, base.a * _Alpha);
    WriteSurface(n);
}
)";

// World and local positions are passed on only for the clip test, as no lighting needs them. An
// output here and its input in the fragment shader must stand under the same #ifdef, or the
// program will not link.
constexpr const char* kUnlitVertex = R"(
uniform vec4 _MainTex_ST;
uniform float _AdditionPositionX;
out vec4 v_color;
#ifdef CLIP_AWAY
out vec3 v_world;
out vec3 v_local;
#endif
#ifdef MAIN_TEX
out vec2 v_uv;
#endif

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_color = a_color;
#ifdef CLIP_AWAY
    v_world = world.xyz;
    v_local = a_position;
#endif
#ifdef MAIN_TEX
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw + vec2(_AdditionPositionX, 0.0);
#endif
    gl_Position = u_viewProjection * world;
}
)";

// Clipping runs first, so a discarded fragment never reaches the texture or the output. _Alpha
// scales only the alpha, leaving the colour unmultiplied.
constexpr const char* kUnlitFragment = R"(
uniform vec4 _Color;
uniform float _Alpha;
in vec4 v_color;
#ifdef CLIP_AWAY
in vec3 v_world;
in vec3 v_local;
#endif
#ifdef MAIN_TEX
uniform sampler2D _MainTex;
in vec2 v_uv;
#endif

void main() {
#ifdef CLIP_AWAY
    ClipAway(v_world, v_local);
#endif
    vec4 c = _Color * v_color;
#ifdef MAIN_TEX
    c *= texture(_MainTex, v_uv);
#endif
    o_color = vec4(c.rgb, c.a * _Alpha);
}
)";

// Particles arrive already facing the camera, in world space, with their colour in the vertices.
constexpr const char* kParticleVertex = R"(
out vec2 v_uv;
out vec4 v_color;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// _Shape: 0 the texture, 1 a soft round dot, 2 a chip (a square with rounded corners).
constexpr const char* kParticleFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform int _Shape;
in vec2 v_uv;
in vec4 v_color;

void main() {
    vec4 c = _Color * v_color;
    vec2 p = v_uv * 2.0 - 1.0;
    if (_Shape == 1) {
        c.a *= 1.0 - smoothstep(0.35, 1.0, length(p));
    } else if (_Shape == 2) {
        vec2 q = max(abs(p) - 0.55, 0.0);
        c.a *= 1.0 - smoothstep(0.3, 0.45, length(q));
        c.rgb *= 1.0 - 0.25 * (p.y * 0.5 + 0.5);
    } else {
        c *= texture(_MainTex, v_uv);
    }
    if (c.a <= 0.004) discard;
    o_color = c;
    WriteSurface(-vec3(u_view[0][2], u_view[1][2], u_view[2][2]));
}
)";

// Flipping mirrors the uv and not the vertices, so the triangles' winding stays the same: with
// _Flip.x at 1, a u of 0.2 reads 0.8, and at 0 it stays 0.2.
constexpr const char* kSpriteVertex = R"(
uniform vec4 _Flip;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_world;

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_uv = mix(a_uv, 1.0 - a_uv, _Flip.xy);
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";

// The bounds are tested here without CLIP_AWAY, so they apply to every sprite and need usable
// defaults. The comparisons are strict: with _BoundRight at 4, x = 4 is drawn and 4.01 is not.
// Nearly transparent fragments are discarded before WriteSurface, so a sprite's empty corners
// leave no surface behind.
constexpr const char* kSpriteFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Alpha;
uniform float _BoundRight;
uniform float _BoundLeft;
uniform float _BoundTop;
uniform float _BoundBottom;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_world;

void main() {
    if (v_world.x > _BoundRight || v_world.x < _BoundLeft || v_world.z > _BoundTop || v_world.z < _BoundBottom) discard;
    vec4 c = _Color * texture(_MainTex, v_uv) * v_color;
    c.a *= _Alpha;
    if (c.a <= 0.004) discard;
    o_color = c;
    WriteSurface(-vec3(u_view[0][2], u_view[1][2], u_view[2][2]));
}
)";

constexpr const char* kShadowVertex = R"(
#ifdef CLIP_AWAY
out vec3 v_world;
out vec3 v_local;
#endif

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
#ifdef CLIP_AWAY
    v_world = world.xyz;
    v_local = a_position;
#endif
    gl_Position = u_viewProjection * world;
}
)";

// Running the same ClipAway as the visible shaders makes the shadow lose the same parts as the
// block. No texture or alpha is read, so a see-through texel still casts a full shadow.
constexpr const char* kShadowFragment = R"(
#ifdef CLIP_AWAY
in vec3 v_world;
in vec3 v_local;
#endif

void main() {
#ifdef CLIP_AWAY
    ClipAway(v_world, v_local);
#endif
    o_color = vec4(1.0);
}
)";

using Defaults = std::vector<std::pair<std::string, PropertyValue>>;

// The frame's bounds start far away, so a material that never sets them is never masked.
Defaults ClipDefaults() {
    // A uniform that is never set reads 0 in GL. With all four bounds at 0, a point at x = 1 would
    // lie past _BoundRight and be discarded, so these defaults must stay wherever the bounds are
    // tested.
    return {{"_BoundRight", PropertyValue::Float(1e6f)},
            {"_BoundLeft", PropertyValue::Float(-1e6f)},
            {"_BoundTop", PropertyValue::Float(1e6f)},
            {"_BoundBottom", PropertyValue::Float(-1e6f)}};
}

// The name must match the #ifdef in the sources exactly; a misspelt one would drop those blocks
// without a compile error. The clip weights and mesh extents are not listed: they have no effect
// until _ClipValue is above 0.
const ShaderLibrary::Feature kClip{
    "CLIP_AWAY", {"_ClipValue", "_DissolveStrength", "_BoundRight", "_BoundLeft", "_BoundTop", "_BoundBottom"}};
// Without MAIN_TEX the lit and unlit shaders have neither sampler nor uv, and take their colour
// from _Color and the vertices.
const ShaderLibrary::Feature kTexture{"MAIN_TEX", {"_MainTex"}};
const ShaderLibrary::Feature kBorder{"BORDER", {"_OutlineWidth"}};

// Appends without looking for names already present, so the two lists should not overlap. For
// Unlit, four bounds and three more make seven entries.
Defaults With(Defaults base, Defaults more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}
}  // namespace

void RegisterBuiltinShaders() {
    // Makes repeated calls harmless: only the first one registers anything.
    static bool done = false;
    if (done) return;
    done = true;
    const PropertyValue white = PropertyValue::Vector(Vec4(1));
    const PropertyValue one = PropertyValue::Float(1);
    // Scale in xy, offset in zw. Left at zero, the scale would collapse every uv onto a single
    // point of the texture.
    const PropertyValue tiling = PropertyValue::Vector(Vec4(1, 1, 0, 0));
    // Held as a std::string so that + can join it to the literals. It goes in front because GLSL
    // needs ClipAway declared before main calls it.
    const std::string clip = kClipAway;
    // ShadowCaster is named here before it exists; it is registered last in this function, under
    // the same spelling. Only Lit offers the border, since its shaders alone contain BORDER code.
    ShaderLibrary::Register({"Lit",
                             kLitVertex,
                             clip + kLitFragment,
                             With(ClipDefaults(), {{"_Color", white},
                                                   {"_Alpha", one},
                                                   {"_MainTex_ST", tiling},
                                                   {"_Glossiness", PropertyValue::Float(0.55f)},
                                                   {"_Specular", PropertyValue::Float(0.6f)},
                                                   {"_Sheen", PropertyValue::Float(0.16f)},
                                                   {"_Rim", PropertyValue::Float(0.25f)},
                                                   {"_RimColor", white},
                                                   {"_OutlineColor", PropertyValue::Vector(Vec4(0, 0, 0, 1))},
                                                   {"_OutlineWidth", PropertyValue::Float(0)}}),
                             "ShadowCaster",
                             {kClip, kTexture, kBorder}});
    ShaderLibrary::Register({"Unlit",
                             kUnlitVertex,
                             clip + kUnlitFragment,
                             With(ClipDefaults(), {{"_Color", white}, {"_Alpha", one}, {"_MainTex_ST", tiling}}),
                             "ShadowCaster",
                             {kClip, kTexture}});
    // _Shape is an int uniform, and GL refuses a float for one, hence Int. Its default of 1 draws
    // the soft dot, which needs no texture.
    ShaderLibrary::Register(
        {"Particle", kParticleVertex, kParticleFragment, {{"_Color", white}, {"_Shape", PropertyValue::Int(1)}}, ""});
    // Takes the bounds' defaults but neither the clip source nor its feature, because its own
    // fragment shader does the bounds test.
    ShaderLibrary::Register(
        {"Sprite", kSpriteVertex, kSpriteFragment, With(ClipDefaults(), {{"_Color", white}, {"_Alpha", one}}), ""});
    // Shares the bounds' defaults and the clip feature with the shaders that name it, and names no
    // shadow shader of its own.
    ShaderLibrary::Register({"ShadowCaster", kShadowVertex, clip + kShadowFragment, ClipDefaults(), "", {kClip}});
}

}  // namespace render_internal
