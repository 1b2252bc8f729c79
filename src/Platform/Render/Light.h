#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

/// The scene's sun: a directional light that shines along its node's forward (+z), with soft shadows, and the
/// ambient light that fills what it misses (from the sky above, from the ground below).
///
/// The first enabled light is the one used. With none, a default light from above and in front lights the scene
/// without shadows.
class Light : public Component {
public:
    Vec4 color{1, 0.97f, 0.92f, 1};
    float intensity = 0.7f;
    bool shadows = true;
    /// How dark a full shadow is, from 0 (none) to 1 (no direct light at all).
    float shadowStrength = 0.55f;
    /// The width of a shadow's soft edge, in shadow-map texels.
    float shadowSoftness = 3;
    Vec4 ambient{0.42f, 0.42f, 0.5f, 1};
    Vec4 ambientGround{0.22f, 0.2f, 0.3f, 1};

    /// The light in use, nullptr when there is none.
    static Light* Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
