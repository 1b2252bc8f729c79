#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Render/ShaderProperties.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Utility/CommonUtil.h"

class MeshRenderer;

/// Dissolves a booster model away in speckles through its shader's dissolve value, and hides it at the end. It sits
/// on the model's picture, under the booster's own object, whose timing goes on after the picture has gone.
class BoosterHammerMaterialPropertyBlock : public Component {
public:
    static constexpr const char* kDissolveStrength = "_DissolveStrength";
    static constexpr float kDelaySeconds = 0.2f;
    static constexpr float kDissolveSeconds = 0.6f;

    /// The model's renderers.
    std::vector<Handle<MeshRenderer>> renderers;

    /// Ignored while a dissolve runs.
    void Dissolve();
    bool IsDissolving() const { return _isDissolving; }
    /// Puts the model back whole and shown: no dissolve running, the value at 0.
    void Restore();

protected:
    void OnCreate() override;
    void OnDestroy() override { CommonUtil::StopAllTweens(_tweens); }

private:
    void Write(float strength);

    MaterialPropertyBlock _propertyBlock;
    bool _isDissolving = false;
    CommonUtil::TweenList _tweens;
};
