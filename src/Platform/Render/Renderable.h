#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

class Camera;

/// What a camera hands to everything it draws.
struct DrawContext {
    const Camera* camera = nullptr;
    Mat4 view{1}, projection{1}, viewProjection{1};
    Vec3 cameraPosition{0};
    int pixelWidth = 0, pixelHeight = 0;
    /// True while drawing the shadow map: only depth matters.
    bool shadowPass = false;
};

/// A component that draws itself in the 3D pass of every camera whose culling mask holds its node's layer.
/// Mesh renderers, particles, world-space text and sprites are all renderables.
class Renderable : public Component {
public:
    /// Opaque things draw front to back before transparent ones, which draw back to front.
    enum Queue { kOpaque = 2000, kAlphaTest = 2450, kTransparent = 3000, kOverlay = 4000 };

    virtual void Draw(const DrawContext& context) = 0;
    /// The queue decides the pass and its order; `sortingOrder` breaks ties within a queue.
    virtual int RenderQueue() const { return kOpaque; }
    int sortingOrder = 0;
    bool castShadows = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
