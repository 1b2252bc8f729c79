#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Render/Ray.h"
#include "Platform/Scene/Component.h"

/// A view of the scene: the node's position and rotation place it, looking along the node's forward (+z).
///
/// Every enabled camera draws each frame, in order of `depth`, into the part of the screen its viewport covers.
/// Screen points are in pixels of the drawable with the origin at the bottom left; their z is the distance in front
/// of the camera, along its forward, in world units. Viewport points run from 0 to 1 across the camera's viewport.
class Camera : public Component {
public:
    enum class ClearMode {
        Color,     // the background colour, and depth
        Backdrop,  // the game's indigo gradient, and depth
        Depth,     // depth only: draws over the cameras before it
        Nothing,
    };

    bool orthographic = false;
    /// Vertical field of view in degrees, for a perspective camera.
    float fieldOfView = 60;
    /// Half the height of the view in world units, for an orthographic camera.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    ClearMode clearMode = ClearMode::Color;
    Vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1};
    /// Cameras draw from the lowest depth up.
    float depth = 0;
    /// The layers it draws: bit n for layer n.
    unsigned cullingMask = ~0u;
    /// The part of the screen it draws into, as x, y, width, height from 0 to 1 (the bottom left is 0, 0).
    Vec4 viewport{0, 0, 1, 1};
    /// Ink lines along silhouettes and creases (the screen-space edge pass) for what this camera draws.
    bool edgePass = false;
    /// The camera Main() prefers.
    bool isMain = false;

    /// The enabled camera marked isMain with the lowest depth, else the enabled camera with the lowest depth.
    static Camera* Main();

    /// The viewport in pixels: x, y, width, height.
    glm::ivec4 PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// The world point under a screen point at the distance its z gives.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    /// The ray from the near plane through a screen point (z is ignored).
    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ViewportPointToRay(Vec3 viewportPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
