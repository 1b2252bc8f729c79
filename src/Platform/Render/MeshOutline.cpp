/*
 * Draws an outline as two stencil passes over one mesh, both with the same hull shader. DrawMark
 * writes 1 wherever the mesh itself lands, with colour off, and DrawLine draws the widened hull
 * where that 1 is absent. DrawLine therefore depends on DrawMark having run first, both for the
 * marks and for the outline normals it requests. Enabling and disabling the component adds it to
 * and takes it from the shared Outlines list.
 */
#include "Platform/Render/MeshOutline.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "Platform/Render/Display.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/RenderInternal.h"
#include "Platform/Scene/Node.h"

namespace {
// Projects a second point 0.01 units along the normal just to find the push direction on screen.
// The shift is in pixels: 4 pixels on a viewport 1000 wide is 4 * 2 / 1000 = 0.008 in clip units,
// and multiplying by clip.w cancels the perspective divide, so the width does not shrink with
// distance.
constexpr const char* kHullVertex = R"(
layout(location = 4) in vec3 a_outlineNormal;
uniform float u_width;

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 n = normalize(u_normalMatrix * a_outlineNormal);
    vec4 clip = u_viewProjection * world;
    vec4 pushed = u_viewProjection * vec4(world.xyz + n * 0.01, 1.0);
    vec2 along = (pushed.xy / pushed.w - clip.xy / clip.w) * u_screen.xy;
    float len = length(along);
    vec2 dir = len > 1e-6 ? along / len : vec2(0.0);
    // A normal that faces the camera lies inside the silhouette: it hardly needs to move, and its direction on
    // screen is noise.
    float sideways = length((mat3(u_view) * n).xy);
    float reach = u_width * smoothstep(0.05, 0.4, sideways);
    clip.xy += dir * reach * 2.0 * u_screen.zw * clip.w;
    gl_Position = clip;
}
)";

constexpr const char* kHullFragment = R"(
uniform vec4 u_color;
void main() {
    o_color = u_color;
}
)";

Shader& HullShader() {
    static Shader shader;
    static bool built = false;
    if (!built) {
        // Set before the build, so a shader that fails to compile is not tried again each frame;
        // callers check IsValid.
        built = true;
        using namespace render_internal;
        if (shader.Build("Outline", VertexSource(kHullVertex), FragmentSource(kHullFragment))) {
            const unsigned frame = glGetUniformBlockIndex(shader.Program(), "Frame");
            if (frame != GL_INVALID_INDEX) glUniformBlockBinding(shader.Program(), frame, 0);
        }
    }
    return shader;
}

void SetModel(const Shader& shader, const Mat4& model) {
    shader.Set("u_model", model);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale. It goes
    // to the program in use, so UseProgram must come first.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(shader.Location("u_normalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
}
}  // namespace

void MeshOutline::OnEnable() { render_internal::Outlines().push_back(this); }

void MeshOutline::OnDisable() { render_internal::Unregister(render_internal::Outlines(), this); }

MeshRenderer* MeshOutline::Target() const {
    MeshRenderer* renderer = Get<MeshRenderer>();
    return renderer && renderer->IsActiveAndEnabled() ? renderer : nullptr;
}

void MeshOutline::DrawMark(const DrawContext&) {
    using namespace render_internal;
    MeshRenderer* renderer = Target();
    const Mesh* mesh = renderer ? renderer->DrawnMesh() : nullptr;
    Shader& shader = HullShader();
    if (!mesh || !shader.IsValid()) return;
    // Must precede BindMesh, which uploads what changed in the mesh.
    const_cast<Mesh*>(mesh)->RequestOutlineNormals();
    if (!BindMesh(*mesh)) return;
    UseProgram(shader.Program());
    SetModel(shader, renderer->node().LocalToWorld());
    // With no width the hull is exactly the mesh's own shape.
    shader.Set("u_width", 0.f);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // Replacing on depth failure too marks the parts hidden behind other objects.
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawTriangles(0, uint32_t(mesh->Indices().size()));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void MeshOutline::DrawLine(const DrawContext&) {
    using namespace render_internal;
    MeshRenderer* renderer = Target();
    const Mesh* mesh = renderer ? renderer->DrawnMesh() : nullptr;
    Shader& shader = HullShader();
    if (!mesh || !shader.IsValid() || !BindMesh(*mesh)) return;
    UseProgram(shader.Program());
    SetModel(shader, renderer->node().LocalToWorld());
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    const float density = std::max(Display::PixelDensity(), 1.f);
    // The wider ink hull goes first and the line covers its inner part. At density 2 the defaults
    // give hulls of 11 and 8 pixels, leaving 3 of ink.
    if (inkWidth > 0) {
        shader.Set("u_width", (width + inkWidth) * density);
        shader.Set("u_color", inkColor);
        DrawTriangles(0, uint32_t(mesh->Indices().size()));
    }
    shader.Set("u_width", width * density);
    shader.Set("u_color", color);
    DrawTriangles(0, uint32_t(mesh->Indices().size()));
}
