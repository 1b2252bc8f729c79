#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Bounds.h"
#include "Platform/Scene/Component.h"

class Camera;

/// What a camera hands to everything it draws.
struct DrawContext {
    const Camera* camera = nullptr;
    Mat4 view{1}, projection{1}, viewProjection{1};
    Vec3 cameraPosition{0};
    /// The way the camera looks, in world space.
    Vec3 cameraForward{0, 0, 1};
    int pixelWidth = 0, pixelHeight = 0;
    /// True while drawing the shadow map: only depth matters.
    bool shadowPass = false;
};

/// A component that draws itself in the 3D pass of every camera whose culling mask holds its node's layer.
/// Mesh renderers, particles, world-space text and sprites are all renderables.
///
/// A renderable is drawn while it is enabled on an active node: OnEnable and OnDisable register it with the renderer,
/// so a subclass that overrides them must call Renderable::OnEnable() and Renderable::OnDisable().
class Renderable : public Component {
public:
    /// Opaque things draw front to back before transparent ones, which draw back to front.
    enum Queue { kOpaque = 2000, kAlphaTest = 2450, kTransparent = 3000, kOverlay = 4000 };
    /// Queues from here up draw after the opaque pass (and the edge pass and outlines), back to front.
    static constexpr int kFirstBlendedQueue = 2500;

    virtual void Draw(const DrawContext& context) = 0;
    /// The queue decides the pass and its order; `sortingOrder` breaks ties within a queue.
    virtual int RenderQueue() const { return kOpaque; }
    /// The world box it draws in, for culling and for fitting the shadow map; false when it has none (then it is
    /// always drawn and never casts a shadow).
    virtual bool WorldBounds(Bounds& /*bounds*/) const { return false; }
    /// Renderables with the same key share their GL state (a material): the renderer draws them one after another.
    virtual const void* BatchKey() const { return nullptr; }

    int sortingOrder = 0;
    bool castShadows = true;

    /// True when it draws only through Graphics (see drawsThroughGraphics).
    bool DrawsThroughGraphics() const { return drawsThroughGraphics; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Set by renderables that draw only through Graphics: the renderer then keeps its cache of GL state across
    /// them. Any other renderable may change GL state as it likes; the renderer forgets what it knew after it.
    bool drawsThroughGraphics = false;
};
