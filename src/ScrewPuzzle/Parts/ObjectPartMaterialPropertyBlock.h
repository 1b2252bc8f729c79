/*
 * Holds the state behind one part's fade and dissolve: a single property block that both effects
 * write, and separate handles for their tweens, so that a new fade can end the old one without
 * touching the dissolve.
 */
#pragma once

#include <string>

#include "Platform/Core/Handle.h"
#include "Platform/Render/ShaderProperties.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Utility/CommonUtil.h"

class MeshRenderer;

/// A part's shader values: it turns see-through while held, and dissolves away once it has fallen out.
class ObjectPartMaterialPropertyBlock : public Component {
public:
    static constexpr float kSelectedAlpha = 0.3f;
    static constexpr float kAlphaSeconds = 0.3f;
    static constexpr float kDissolveSeconds = 0.6f;

    // Names the shader property the fade writes, so it has to match the material's shader.
    std::string alphaValueReference = "_Alpha";

    bool IsDissolving() const { return _isDissolving; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnObjectPartSelected(int id);
    void OnObjectPartDeselected(int id);
    void Dissolve(int id);
    void TransitionAlpha(float from, float to, int zWrite);
    void Apply();

    CommonUtil::TweenList _tweens;
    Handle<MeshRenderer> _renderer;
    MaterialPropertyBlock _propertyBlock;
    TweenHandle _currentAlphaTransition;
    // Set when the dissolve starts, not when it ends, and stays set.
    bool _isDissolving = false;
};
