/*
 * Manages the frame buffers between drawing and the finished picture. Ensure must succeed first;
 * then BindScene directs drawing, ResolveNormals copies the surface buffer out for sampling, and
 * Resolve moves the colour to FrameBuffer(). With samples above 0 the scene colour is a render
 * buffer that has to be resolved; otherwise it is a texture that the smoothing pass can read
 * directly. Each step changes the frame buffer bindings, so the order of calls matters.
 */
#include "Platform/Render/FrameTargets.h"

#include <GLES3/gl3.h>

#include "Platform/Core/Log.h"
#include "Platform/Render/RenderInternal.h"
#include "Platform/Render/ScreenPasses.h"

namespace render_internal {
namespace {
// Allocates storage without contents. It binds on the scratch unit, so the bindings remembered for
// the other units stay true. There are no mipmaps, hence the plain linear minifying filter: a
// mipmapped one would leave the texture incomplete.
unsigned MakeTexture(GLenum format, GLenum layout, GLenum type, int width, int height) {
    unsigned id = 0;
    SelectScratchTextureUnit();
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, layout, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// Checks whatever is bound to GL_FRAMEBUFFER, so it has to run before the next buffer is bound.
bool Complete(const char* what) {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    Log::Error("Renderer: the {} frame buffer is incomplete (0x{:x})", what, status);
    return false;
}
}  // namespace

// Takes its size from the members, which Ensure therefore sets first. A sample count of 0 gives
// ordinary single-sampled storage.
unsigned FrameTargets::MakeBuffer(unsigned format, int samples) {
    unsigned id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
    return id;
}

bool FrameTargets::Ensure(int width, int height, int samples, bool keepFrame) {
    // Unchanged settings cost nothing per frame. The _sceneFbo test forces a rebuild after a
    // Release.
    if (width == _width && height == _height && samples == _samples && keepFrame == _keepFrame && _sceneFbo)
        return true;
    // Comes before the assignments because Release resets the size, sample count and keepFrame.
    Release();
    _width = width;
    _height = height;
    _samples = samples;
    _keepFrame = keepFrame;

    glGenFramebuffers(1, &_sceneFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFbo);
    // OpenGL ES 3.0 has no multisampled textures, so the colour must be a render buffer here. All
    // attachments of a frame buffer need the same sample count, so normals and depth follow it.
    if (samples > 0) {
        _colorBuffer = MakeBuffer(GL_RGBA8, samples);
        _normalBuffer = MakeBuffer(GL_RGBA8, samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    } else {
        _colorTexture = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width, height);
        _normalBuffer = MakeBuffer(GL_RGBA8, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_RENDERBUFFER, _normalBuffer);
    _depthBuffer = MakeBuffer(GL_DEPTH24_STENCIL8, std::max(samples, 0));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    bool ok = Complete("scene");

    // When keepFrame is off, _resolveFbo exists exactly when the scene is multisampled; Resolve
    // relies on that.
    if (samples > 0 || keepFrame) {
        glGenFramebuffers(1, &_resolveFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
        _resolveTexture = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _resolveTexture, 0);
        // Complete stands first so that it runs, and logs, even when an earlier buffer has failed.
        ok = Complete("resolve") && ok;
    }
    glGenFramebuffers(1, &_normalFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _normalFbo);
    _normalTexture = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _normalTexture, 0);
    ok = Complete("normal") && ok;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) Release();
    return ok;
}

// Zeroing the ids makes a repeated call harmless, and an object that holds no buffers makes no GL
// calls here. _directResolve is left alone, so a refused direct copy is remembered across a
// resize.
void FrameTargets::Release() {
    for (unsigned* fbo : {&_sceneFbo, &_resolveFbo, &_normalFbo})
        if (*fbo) glDeleteFramebuffers(1, fbo);
    for (unsigned* rb : {&_colorBuffer, &_normalBuffer, &_depthBuffer})
        if (*rb) glDeleteRenderbuffers(1, rb);
    for (unsigned* tex : {&_colorTexture, &_resolveTexture, &_normalTexture})
        if (*tex) glDeleteTextures(1, tex);
    _sceneFbo = _resolveFbo = _normalFbo = _colorBuffer = _normalBuffer = _depthBuffer = 0;
    _colorTexture = _resolveTexture = _normalTexture = 0;
    _width = _height = 0;
    _samples = -1;
    _keepFrame = false;
}

void FrameTargets::BindScene(bool normals) {
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFbo);
    // OpenGL ES requires entry i to be attachment i or GL_NONE. With GL_NONE the shader's second
    // output is dropped and the surface buffer keeps its contents.
    const GLenum buffers[2] = {GL_COLOR_ATTACHMENT0, normals ? GLenum(GL_COLOR_ATTACHMENT1) : GLenum(GL_NONE)};
    glDrawBuffers(2, buffers);
}

void FrameTargets::ResolveNormals(glm::ivec4 rect) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneFbo);
    glReadBuffer(GL_COLOR_ATTACHMENT1);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _normalFbo);
    // The scissor would clip the blit. It is switched on again afterwards whatever its state was
    // before.
    glDisable(GL_SCISSOR_TEST);
    // Blits take corners, not sizes: x 270 with width 270 ends at 540. Both rectangles are the
    // same because a multisampled source cannot be moved or scaled.
    const int x1 = rect.x + rect.z, y1 = rect.y + rect.w;
    glBlitFramebuffer(rect.x, rect.y, x1, y1, rect.x, rect.y, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    // The read buffer is part of the scene frame buffer's state, so it is put back to colour. The
    // normal buffer stays bound for drawing; BindScene must run before more scene drawing.
    glReadBuffer(GL_COLOR_ATTACHMENT0);
}

void FrameTargets::Resolve(bool smooth) {
    glDisable(GL_SCISSOR_TEST);
    // Needs _colorTexture, which exists only without multisampling; with it, smooth has no effect.
    if (smooth && _samples == 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, FrameBuffer());
        glViewport(0, 0, _width, _height);
        DrawSmoothed(_colorTexture, _width, _height);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneFbo);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    const auto copy = [&] {
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    if (_keepFrame) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
        copy();
        glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
        return;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (_resolveFbo && _directResolve) {
        // Empties the error queue, so that the check after the copy speaks only for the copy.
        while (glGetError() != GL_NO_ERROR) {
        }
        copy();
        if (glGetError() == GL_NO_ERROR) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
        // GL refused the direct copy. This frame falls through to the two-step path below, and
        // later ones go straight there.
        _directResolve = false;
    }
    // Without a resolve buffer the scene is single-sampled and one plain copy to the screen is
    // enough.
    if (_resolveFbo) {
        // A multisampled buffer resolves only into one of the same format, which the screen's need not be: then it
        // goes through a buffer of its own.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
        copy();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    copy();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace render_internal
