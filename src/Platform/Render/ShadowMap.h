#pragma once

// The depth picture of the shadow casters seen from the light. Renderer-internal.

#include "Platform/Core/Math.h"
#include "Platform/Core/Bounds.h"

namespace render_internal {

class ShadowMap {
public:
    ~ShadowMap() { Release(); }
    /// Makes the depth texture (1x1 when shadows are off, so the sampler always has one).
    bool Ensure(int size);
    void Release();

    /// The light's view and projection that hold `casters`, looking along `direction`, snapped to whole texels so
    /// that shadows hold still while things move.
    void Fit(const Bounds& casters, Vec3 direction);
    /// Binds the map for drawing and clears it.
    void Begin();
    void End();

    unsigned Texture() const { return _texture; }
    const Mat4& View() const { return _view; }
    const Mat4& ViewProjection() const { return _viewProjection; }
    int Size() const { return _size; }
    /// The world size of one texel.
    float TexelWorldSize() const { return _texelWorld; }

private:
    unsigned _fbo = 0, _texture = 0;
    int _size = 0;
    Mat4 _view{1}, _viewProjection{1};
    float _texelWorld = 0.01f;
};

}  // namespace render_internal
