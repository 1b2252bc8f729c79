#include "Platform/Render/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Core/Log.h"
#include "Platform/Render/RenderInternal.h"

namespace render_internal {
namespace {
// How far below the casters receivers may lie and still be shadowed, in world units.
constexpr float kReceiverDepth = 40;
// The map's extent grows in steps of this many world units, so it does not change size with every move.
constexpr float kExtentStep = 1;
}  // namespace

bool ShadowMap::Ensure(int size) {
    if (_texture && size == _size) return true;
    Release();
    _size = size;
    SelectScratchTextureUnit();
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Comparison with linear filtering: each lookup already blends four texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok) Log::Error("Renderer: the shadow map frame buffer is incomplete");
    glClearDepthf(1);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

void ShadowMap::Release() {
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_texture) glDeleteTextures(1, &_texture);
    _fbo = _texture = 0;
    _size = 0;
}

void ShadowMap::Fit(const Bounds& casters, Vec3 direction) {
    direction = glm::normalize(direction);
    const Vec3 up = std::abs(direction.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    _view = glm::lookAt(Vec3(0), direction, up);
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = casters.center + casters.extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const Vec3 p = Vec3(_view * Vec4(corner, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // A square of whole steps round the casters' centre, with a margin for the soft edges.
    const float extent = std::ceil((std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f + 0.5f) / kExtentStep) * kExtentStep;
    _texelWorld = extent * 2 / float(std::max(_size, 1));
    Vec2 centre = (Vec2(lo) + Vec2(hi)) * 0.5f;
    centre = glm::floor(centre / _texelWorld) * _texelWorld;
    const Mat4 projection = glm::ortho(centre.x - extent, centre.x + extent, centre.y - extent, centre.y + extent,
                                       lo.z - 1, hi.z + kReceiverDepth);
    _viewProjection = projection * _view;
}

void ShadowMap::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _size, _size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Slope-scaled offset keeps lit faces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.f);
}

void ShadowMap::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace render_internal
