/*
 * Draws the interface as one vertex array cut into batches. Draw brings the layout up to date,
 * FillMesh turns the collected items into vertices, Prepare makes the GL objects when they are
 * needed, and the batches are then drawn in order, since blending and the stencil count both
 * depend on it. One static Renderer keeps the mesh, the buffer and the statistics between frames.
 * The GL names in it belong to one context, which must be current when Draw runs.
 */
#include <GLES3/gl3.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Render/Shader.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/GlyphAtlas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/UIInternal.h"
#include "Platform/UI/UIMeshBuilder.h"

namespace {
// Positions are in pixels from the bottom left and are mapped to -1..1: x = 270 on a screen 540
// wide becomes 0. `uTexelScale` turns atlas coordinates, given in texels, into 0..1; for other
// textures it is 1.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
uniform vec2 uTexelScale;
out highp vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV * uTexelScale;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Glyphs live in a single-channel atlas: their colour comes from the vertex, their coverage from the texture.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
uniform int uShapeOnly;
uniform float uGreyScale;
in highp vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUV);
    fragColor = uAlphaOnly == 1 ? vec4(vColor.rgb, vColor.a * texel.r) : texel * vColor;
    // A greyed graphic keeps its brightness, weighed as the eye weighs the three primaries.
    float luma = dot(fragColor.rgb, vec3(0.299, 0.587, 0.114));
    fragColor.rgb = mix(fragColor.rgb, vec3(luma), uGreyScale);
    // A mask's shape is its picture's coverage, whatever its colour.
    if (uShapeOnly == 1 && (uAlphaOnly == 1 ? texel.r : texel.a) < 0.5) discard;
}
)";

// `capacity` is the size in bytes of the storage behind `vbo`, not a number of vertices.
struct Renderer {
    std::unique_ptr<Shader> shader;
    GLuint vao = 0, vbo = 0;
    size_t capacity = 0;
    UIMeshBuilder mesh;
    UI::DrawStats stats;
};

Renderer& Get() {
    static Renderer renderer;
    return renderer;
}

// False when the shader did not build. The vertex array exists even then, so a failed build is not
// repeated each frame.
bool Prepare(Renderer& r) {
    // A name counts as a vertex array only once it has been bound, which the set-up below does; a
    // failed check therefore means another context.
    if (r.vao && !glIsVertexArray(r.vao)) {
        // The display was opened anew: the old names mean nothing in this context, and deleting them could hit
        // objects of the new one, so they are let go of without a word to GL.
        static std::vector<std::unique_ptr<Shader>> abandoned;
        abandoned.push_back(std::move(r.shader));
        r.vao = r.vbo = 0;
        // The new buffer has no storage. A capacity left from the old one would let Draw skip
        // glBufferData and write into nothing.
        r.capacity = 0;
    }
    if (r.vao) return r.shader->IsValid();
    r.shader = std::make_unique<Shader>();
    r.shader->Build("ui", kVertexShader, kFragmentShader);
    glGenVertexArrays(1, &r.vao);
    glGenBuffers(1, &r.vbo);
    glBindVertexArray(r.vao);
    // Must be bound before the attribute calls: each glVertexAttribPointer records the buffer
    // bound at that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, r.vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), (void*)offsetof(UIVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), (void*)offsetof(UIVertex, uv));
    glEnableVertexAttribArray(2);
    // Colours are four bytes, normalised so that 255 reaches the shader as 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex), (void*)offsetof(UIVertex, color));
    glBindVertexArray(0);
    return r.shader->IsValid();
}

/// Fills the mesh; true when some shape mask needs the stencil.
bool FillMesh(UIMeshBuilder& mesh) {
    using Kind = ui_internal::DrawItem::Kind;
    mesh.Clear();
    bool stencil = false;
    for (const ui_internal::DrawItem& item : ui_internal::CollectDrawItems()) {
        Graphic* g = item.graphic;
        if (item.kind == Kind::Graphic) {
            // Only graphics are skipped for being transparent. Mask items go through regardless,
            // or a push could lose its pop.
            if (!item.draw || item.alpha <= 0 || g->color.a <= 0) continue;
            mesh.Begin(g->node().LocalToWorld(), item.clip, item.alpha, g->StateTint(), g->material);
            g->Populate(mesh);
            continue;
        }
        stencil = true;
        // Populates the same graphic for the push and for the pop, so the pop takes back the
        // pixels the push counted. Alpha is 1 because group fading must not weaken the shape.
        mesh.Begin(g->node().LocalToWorld(), item.clip, 1);
        mesh.SetStencilOp(item.kind == Kind::MaskPush ? UIMeshBuilder::StencilOp::Increment
                                                      : UIMeshBuilder::StencilOp::Decrement);
        g->Populate(mesh);
        mesh.SetStencilOp(UIMeshBuilder::StencilOp::Keep);
    }
    return stencil;
}

// Sets up the test for one batch. Mask shapes write only to the stencil, with colour output off;
// ordinary graphics write only colour.
void ApplyStencil(const UIMeshBuilder::Batch& batch, Shader& shader) {
    const bool writing = batch.stencilOp != UIMeshBuilder::StencilOp::Keep;
    shader.Set("uShapeOnly", writing ? 1 : 0);
    glColorMask(!writing, !writing, !writing, !writing);
    if (batch.clip.stencil == 0 && !writing) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    // A pixel passes only where its count equals the batch's depth, that is, inside all the
    // enclosing shapes. Where triangles of one shape overlap, the first changes the count and the
    // next then fails the test, so a pixel is counted once.
    glStencilFunc(GL_EQUAL, batch.clip.stencil, 0xff);
    const GLenum op = batch.stencilOp == UIMeshBuilder::StencilOp::Increment   ? GL_INCR
                      : batch.stencilOp == UIMeshBuilder::StencilOp::Decrement ? GL_DECR
                                                                               : GL_KEEP;
    glStencilOp(GL_KEEP, GL_KEEP, op);
}
}  // namespace

namespace UI {

void Draw() {
    Renderer& r = Get();
    RebuildLayout();
    const bool stencil = FillMesh(r.mesh);
    // Reset before the early return, so a frame with nothing to draw reports zeros and not the
    // previous figures.
    r.stats = {};
    const auto& vertices = r.mesh.Vertices();
    if (vertices.empty() || !Prepare(r)) return;

    const Vec2 screen = ScreenSize();
    // The 3D pass's state comes back afterwards, so the order of the passes does not matter to either.
    const GLboolean depthWasOn = glIsEnabled(GL_DEPTH_TEST), cullWasOn = glIsEnabled(GL_CULL_FACE);
    const GLboolean blendWasOn = glIsEnabled(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5
    // + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, GLsizei(screen.x), GLsizei(screen.y));
    // Frames without shape masks skip the clear. The write mask is opened first because glClear
    // obeys it.
    if (stencil) {
        // Masks count themselves into a stencil that starts empty; the 3D pass is done with its own.
        glStencilMask(0xff);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }

    glBindVertexArray(r.vao);
    glBindBuffer(GL_ARRAY_BUFFER, r.vbo);
    const size_t bytes = vertices.size() * sizeof(UIVertex);
    // Allocates half as much again as needed, so a slowly growing interface does not reallocate
    // each frame: 10000 bytes reserve 15000, which serve until a frame needs more.
    if (bytes > r.capacity) {
        r.capacity = bytes * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(r.capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices.data());

    r.shader->Use();
    r.shader->Set("uScreen", screen);
    r.shader->Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    // Uploaded at most once a frame, at the first batch that uses it and after the mesh is
    // complete. Holding the pointer here keeps the texture alive until the loop ends.
    std::shared_ptr<Texture> atlas;
    for (const auto& batch : r.mesh.Batches()) {
        if (batch.count == 0) continue;
        const Texture* texture = batch.texture.get();
        Vec2 texelScale(1);
        if (batch.atlas) {
            if (!atlas) atlas = GlyphAtlas::Upload();
            texture = atlas.get();
            texelScale = Vec2(1.f / float(texture->Width()), 1.f / float(texture->Height()));
        }
        // White leaves the vertex colour unchanged, so plain shapes need no shader of their own.
        if (!texture) texture = Texture::White().get();
        // Making or filling a texture (the atlas upload above) selects another unit.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture->Id());
        r.shader->Set("uAlphaOnly", texture->IsAlphaOnly() ? 1 : 0);
        r.shader->Set("uTexelScale", texelScale);
        r.shader->Set("uGreyScale", batch.greyScale);
        if (batch.clip.enabled) {
            glEnable(GL_SCISSOR_TEST);
            const Rect c = batch.clip.rect;
            // Rounds outwards to whole pixels so that partly covered edges are kept: x = 10.4 with
            // a width of 20.2 starts at 10 and ends at 31, a width of 21.
            const GLint x = GLint(std::floor(c.x)), y = GLint(std::floor(c.y));
            glScissor(x, y, GLsizei(std::ceil(c.x + c.width) - float(x)),
                      GLsizei(std::ceil(c.y + c.height) - float(y)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        ApplyStencil(batch, *r.shader);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++r.stats.drawCalls;
        r.stats.triangles += batch.count / 3;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // The last batch may have been a mask's pop, which leaves colour writes off; without this,
    // later drawing and clearing would not show.
    glColorMask(true, true, true, true);
    glBindVertexArray(0);
    // Puts back only what differed on entry: depth test and culling were turned off above,
    // blending was turned on.
    if (depthWasOn) glEnable(GL_DEPTH_TEST);
    if (cullWasOn) glEnable(GL_CULL_FACE);
    if (!blendWasOn) glDisable(GL_BLEND);
}

DrawStats Stats() { return Get().stats; }

}  // namespace UI
