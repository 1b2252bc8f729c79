#pragma once

// The off-screen buffers a frame is drawn into before it reaches the screen: colour, the surface buffer the edge pass
// reads (normals and object ids, in bytes: cheap to write and resolve), and depth with stencil; multisampled when
// anti-aliasing is on. Renderer-internal.

#include "Platform/Core/Math.h"

namespace render_internal {

class FrameTargets {
public:
    ~FrameTargets() { Release(); }
    /// Makes (or remakes) the buffers for this size and sample count; false when GL cannot. With `keepFrame` the
    /// finished frame stays in a buffer of its own (off-screen, where the surface may be smaller than the frame).
    bool Ensure(int width, int height, int samples, bool keepFrame);
    void Release();

    /// Binds the scene buffer for drawing; `normals` also writes the surface buffer.
    void BindScene(bool normals);
    /// Copies the surface buffer of a rectangle into the texture the edge pass samples.
    void ResolveNormals(glm::ivec4 rect);
    unsigned NormalTexture() const { return _normalTexture; }
    /// Puts the 3D picture where the frame is finished (see FrameBuffer); `smooth` passes a picture drawn with one
    /// sample per pixel through the smoothing pass on its way.
    void Resolve(bool smooth);
    /// Where the overlays draw and the frame is read from: the kept frame's buffer, or the default one (0).
    unsigned FrameBuffer() const { return _keepFrame ? _resolveFbo : 0; }

    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    unsigned MakeBuffer(unsigned format, int samples);
    unsigned _sceneFbo = 0, _colorBuffer = 0, _normalBuffer = 0, _depthBuffer = 0;
    unsigned _colorTexture = 0, _resolveFbo = 0, _resolveTexture = 0;
    unsigned _normalFbo = 0, _normalTexture = 0;
    int _width = 0, _height = 0, _samples = -1;
    bool _directResolve = true;
    bool _keepFrame = false;
};

}  // namespace render_internal
