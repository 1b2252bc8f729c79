#include "Platform/Render/ScreenPasses.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "Platform/Render/RenderInternal.h"
#include "Platform/Render/Shader.h"

namespace render_internal {
namespace {
constexpr const char* kFullScreenVertex = R"(#version 300 es
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    // Just before the far plane (on it, clipping may drop it): drawn after the opaque things, the backdrop fills only
    // what they left empty.
    gl_Position = vec4(corner * 2.0 - 1.0, 0.99999, 1.0);
}
)";

constexpr const char* kBackdropFragment = R"(#version 300 es
precision highp float;
uniform vec4 u_top;
uniform vec4 u_bottom;
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
layout(location = 1) out vec4 o_surface;
void main() {
    o_color = vec4(mix(u_bottom.rgb, u_top.rgb, clamp(v_uv.y, 0.0, 1.0)), 1.0);
    o_surface = vec4(0.5, 0.5, 0.0, 1.0);
}
)";

// A line where the object changes (its id) or the surface folds (its normal turns by more than the threshold).
// Only the right and upper neighbours are compared, so each boundary is one pixel wide.
constexpr const char* kEdgeFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_surface;
uniform vec4 u_ink;
uniform float u_crease;
// The camera's last pixel: what lies beyond its viewport belongs to another camera, or to none.
uniform vec2 u_last;
layout(location = 0) out vec4 o_color;

// Alpha 1 marks a pixel where nothing was drawn.
float Edge(vec4 c, vec4 n) {
    if (min(c.a, n.a) > 0.998) return 0.0;
    float object = step(0.5 / 255.0, abs(c.a - n.a));
    float fold = 1.0 - dot(c.xyz * 2.0 - 1.0, n.xyz * 2.0 - 1.0);
    return max(object, smoothstep(u_crease, u_crease * 1.6, fold) * step(max(c.a, n.a), 0.998));
}

void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = min(textureSize(u_surface, 0) - 1, ivec2(u_last));
    vec4 c = texelFetch(u_surface, p, 0);
    vec4 r = texelFetch(u_surface, min(p + ivec2(1, 0), last), 0);
    vec4 u = texelFetch(u_surface, min(p + ivec2(0, 1), last), 0);
    float edge = max(Edge(c, r), Edge(c, u));
    if (edge <= 0.01) discard;
    o_color = vec4(u_ink.rgb, u_ink.a * edge);
}
)";

// Where the brightness around a pixel steps, it is blended with its neighbours along the step's direction: seven
// fetches per pixel, far cheaper on a software rasteriser than shading four samples of each. Flat areas, the backdrop's
// gradient and the insides of faces, keep their pixels. No branch: a software rasteriser runs both sides anyway.
constexpr const char* kSmoothFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_picture;
uniform vec2 u_texel;
in vec2 v_uv;
layout(location = 0) out vec4 o_color;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(u_picture, 0) - 1;
    vec3 m = texelFetch(u_picture, p, 0).rgb;
    float lN = Luma(texelFetch(u_picture, min(p + ivec2(0, 1), last), 0).rgb);
    float lS = Luma(texelFetch(u_picture, max(p - ivec2(0, 1), ivec2(0)), 0).rgb);
    float lE = Luma(texelFetch(u_picture, min(p + ivec2(1, 0), last), 0).rgb);
    float lW = Luma(texelFetch(u_picture, max(p - ivec2(1, 0), ivec2(0)), 0).rgb);
    float lM = Luma(m);
    float lo = min(lM, min(min(lN, lS), min(lE, lW)));
    float hi = max(lM, max(max(lN, lS), max(lE, lW)));
    // Along the step, across the brightness gradient; nothing where the brightness barely steps.
    vec2 dir = vec2(lN - lS, lW - lE) * step(max(0.03, hi * 0.1), hi - lo);
    float reduce = max((lN + lS + lE + lW) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0)) * u_texel;
    vec3 a = 0.5 * (texture(u_picture, v_uv - dir * (1.0 / 6.0)).rgb + texture(u_picture, v_uv + dir * (1.0 / 6.0)).rgb);
    o_color = vec4(a, 1.0);
}
)";

Shader& Build(Shader& shader, const char* name, const char* fragment) {
    if (!shader.IsValid()) shader.Build(name, kFullScreenVertex, fragment);
    return shader;
}
}  // namespace

void DrawBackdrop(Vec4 top, Vec4 bottom, bool behind) {
    static Shader shader;
    if (!Build(shader, "Backdrop", kBackdropFragment).IsValid()) return;
    UseProgram(shader.Program());
    SetBlend(Material::Blend::Opaque);
    SetDepth(behind, false);
    if (behind) glDepthFunc(GL_LEQUAL);
    SetCull(Material::Cull::Off);
    shader.Set("u_top", top);
    shader.Set("u_bottom", bottom);
    DrawFullScreen();
    if (behind) glDepthFunc(GL_LESS);
}

void DrawEdges(unsigned surface, const EdgeStyle& style, glm::ivec4 viewport) {
    static Shader shader;
    if (!Build(shader, "Edges", kEdgeFragment).IsValid()) return;
    UseProgram(shader.Program());
    SetBlend(Material::Blend::Alpha);
    SetDepth(false, false);
    SetCull(Material::Cull::Off);
    BindTexture(0, surface);
    shader.Set("u_surface", 0);
    shader.Set("u_ink", style.ink);
    shader.Set("u_crease", style.creaseThreshold);
    shader.Set("u_last", Vec2(float(viewport.x + viewport.z - 1), float(viewport.y + viewport.w - 1)));
    DrawFullScreen();
}

void DrawSmoothed(unsigned picture, int width, int height) {
    static Shader shader;
    if (!Build(shader, "Smooth", kSmoothFragment).IsValid()) return;
    UseProgram(shader.Program());
    SetBlend(Material::Blend::Opaque);
    SetDepth(false, false);
    SetCull(Material::Cull::Off);
    BindTexture(0, picture);
    shader.Set("u_picture", 0);
    shader.Set("u_texel", Vec2(1.f / float(std::max(width, 1)), 1.f / float(std::max(height, 1))));
    DrawFullScreen();
    // The picture is drawn into again next frame: it must not stay bound for sampling.
    BindTexture(0, 0);
}

}  // namespace render_internal
