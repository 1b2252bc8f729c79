/*
 * Draws meshes through a thin layer that remembers the GL state last set and skips calls that
 * would repeat it. Graphics::DrawMesh picks the shader for the pass, binds mesh and material, sets
 * blending, depth and culling, then issues the draw, which DrawTriangles counts. The memory is
 * right only while state changes go through these functions; code that changes GL directly must
 * call InvalidateState or, for textures, work on the scratch unit. The shared lists of cameras,
 * lights and other scene objects also live here.
 */
#include "Platform/Render/Graphics.h"

#include <GLES3/gl3.h>

#include <array>

#include "Platform/Render/Mesh.h"
#include "Platform/Render/RenderInternal.h"
#include "Platform/Render/Renderable.h"
#include "Platform/Render/Texture.h"

namespace render_internal {
namespace {
// What GL was last told. The values -1 and ~0u mean unknown and match no real setting, so the next
// setter always reaches GL.
struct GpuState {
    unsigned program = ~0u;
    int blend = -1, cull = -1, depthTest = -1, depthWrite = -1, mirrored = -1;
    const Mesh* mesh = nullptr;
    unsigned meshVersion = 0;
    std::array<unsigned, 16> textures{};
    int activeUnit = -1;
    unsigned emptyVao = 0;
};
GpuState& State() {
    static GpuState state;
    return state;
}
}  // namespace

void InvalidateState() {
    auto& s = State();
    // emptyVao is an object this code owns, not a remembered binding; losing its id would leak it
    // and create another.
    const unsigned vao = s.emptyVao;
    s = GpuState{};
    // A fresh state holds 0 for each unit, which would count as "nothing bound"; after outside
    // changes that may be false, so the units are marked unknown.
    s.textures.fill(~0u);
    s.emptyVao = vao;
}

void UseProgram(unsigned program) {
    if (State().program == program) return;
    State().program = program;
    glUseProgram(program);
}

void SetBlend(Material::Blend blend) {
    auto& s = State();
    if (s.blend == int(blend)) return;
    s.blend = int(blend);
    if (blend == Material::Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // The frame's alpha stays 1, so a screenshot of it is opaque whatever was blended into it.
    switch (blend) {
        case Material::Blend::Alpha:
            // Alpha has its own factors: a source alpha of 0.25 over a frame alpha of 1 gives 0.25
            // + 1 * 0.75 = 1. Additive instead leaves the frame's alpha untouched.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Material::Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case Material::Blend::Premultiplied:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        default: break;
    }
}

void SetCull(Material::Cull cull) {
    auto& s = State();
    if (s.cull == int(cull)) return;
    s.cull = int(cull);
    if (cull == Material::Cull::Off) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cull == Material::Cull::Back ? GL_BACK : GL_FRONT);
}

void SetMirrored(bool mirrored) {
    auto& s = State();
    if (s.mirrored == int(mirrored)) return;
    s.mirrored = int(mirrored);
    // Triangles that run clockwise on screen face the camera; a mirroring transform turns that round.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

// Test and write are remembered separately. GL writes no depth while the test is off, and the
// write mask also applies to clearing the depth buffer.
void SetDepth(bool test, bool write) {
    auto& s = State();
    if (s.depthTest != int(test)) {
        s.depthTest = int(test);
        if (test)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
    }
    if (s.depthWrite != int(write)) {
        s.depthWrite = int(write);
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
}

// The unit must be from 0 to 15, as it indexes the array unchecked. The active unit is switched
// only when a bind is really needed.
void BindTexture(int unit, unsigned texture) {
    auto& s = State();
    if (s.textures[size_t(unit)] == texture) return;
    s.textures[size_t(unit)] = texture;
    if (s.activeUnit != unit) {
        s.activeUnit = unit;
        glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    }
    glBindTexture(GL_TEXTURE_2D, texture);
}

// For code that binds textures itself, as when creating them. Unit 15 is marked unknown because
// its binding is about to change unseen; a later BindTexture selects its own unit again.
void SelectScratchTextureUnit() {
    constexpr int kScratchUnit = 15;
    auto& s = State();
    s.activeUnit = kScratchUnit;
    s.textures[kScratchUnit] = ~0u;
    glActiveTexture(GL_TEXTURE0 + kScratchUnit);
}

bool BindMesh(const Mesh& mesh) {
    auto& s = State();
    // The version is compared as well as the address, so a mesh whose version has changed is bound
    // again.
    if (s.mesh == &mesh && s.meshVersion == mesh.Version()) return true;
    if (!mesh.Bind()) {
        s.mesh = nullptr;
        return false;
    }
    s.mesh = &mesh;
    s.meshVersion = mesh.Version();
    return true;
}

void DrawTriangles(uint32_t firstIndex, uint32_t indexCount) {
    if (indexCount == 0) return;
    // The offset is in bytes and indices are 32-bit: first index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(uintptr_t(firstIndex) * 4));
    auto& counters = FrameCounters();
    ++counters.drawCalls;
    counters.triangles += indexCount / 3;
}

// Draws three vertices without any vertex data, so the current program has to derive positions
// from the vertex index. Binding the empty vertex array displaces the last mesh, which is why that
// is forgotten.
void DrawFullScreen() {
    auto& s = State();
    if (!s.emptyVao) glGenVertexArrays(1, &s.emptyVao);
    glBindVertexArray(s.emptyVao);
    s.mesh = nullptr;
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++FrameCounters().drawCalls;
    ++FrameCounters().triangles;
}

unsigned WhiteTexture() { return Texture::White()->Id(); }

namespace {
float objectId = 0;
}

// Maps an id to 1..251 out of 255, so it fits a byte channel and is never 0. Id 0 gives 1/255 and
// id 250 gives 251/255; id 251 wraps round to 1/255 again.
void SetObjectId(uint32_t id) { objectId = float(id % 251u + 1u) / 255.f; }
float ObjectIdValue() { return objectId; }

Counters& FrameCounters() {
    static Counters counters;
    return counters;
}

// The lists are made on first use, so they work whatever order static objects are built in. They
// hold plain pointers and own nothing.
std::vector<Renderable*>& Renderables() {
    static std::vector<Renderable*> list;
    return list;
}
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> list;
    return list;
}
std::vector<Light*>& Lights() {
    static std::vector<Light*> list;
    return list;
}
std::vector<MeshOutline*>& Outlines() {
    static std::vector<MeshOutline*> list;
    return list;
}

}  // namespace render_internal

namespace Graphics {

bool IsSeeThrough(const MaterialPropertyBlock* block) {
    static const int zWrite = ShaderProperty::Id("_ZWrite");
    const PropertyValue* value = block ? block->Own(zWrite) : nullptr;
    // A missing block or property means not see-through; only an explicit 0 counts.
    return value && value->AsInt() == 0;
}

void DrawMesh(const DrawContext& context, const Mesh& mesh, int subMesh, const Material& material, const Mat4& model,
              const MaterialPropertyBlock* block, bool receiveShadows) {
    using namespace render_internal;
    MaterialShader* shader = material.Program();
    if (!shader) return;
    if (context.shadowPass) {
        if (material.IsTransparent()) return;
        shader = shader->ShadowShader();
        // A material whose shader has no shadow variant casts no shadow.
        if (!shader) return;
    }
    if (!BindMesh(mesh) || !shader->Use(material, block)) return;
    if (context.shadowPass) {
        SetBlend(Material::Blend::Opaque);
        SetDepth(true, true);
        SetCull(material.cull);
    } else {
        const bool seeThrough = IsSeeThrough(block);
        SetBlend(seeThrough ? Material::Blend::Alpha : material.blend);
        // A see-through block overrides the material: it forces alpha blending and turns depth
        // writing off, while the depth test stays the material's.
        SetDepth(material.depthTest, material.depthWrite && !seeThrough);
        SetCull(material.cull);
    }
    // The determinant is negative when an odd number of axes is flipped: scale (-1, 1, 1) mirrors,
    // (-1, -1, 1) is only a rotation.
    SetMirrored(glm::determinant(glm::mat3(model)) < 0);
    // The object id is the one last given to SetObjectId, which therefore has to be called before
    // the draw.
    shader->SetObject(model, Vec4(receiveShadows ? 1.f : 0.f, ObjectIdValue(), 0, 0));
    const Mesh::SubMesh range = mesh.GetSubMesh(subMesh);
    DrawTriangles(range.firstIndex, range.indexCount);
}

}  // namespace Graphics
