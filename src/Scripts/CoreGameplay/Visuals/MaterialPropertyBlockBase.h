#pragma once

#include <optional>

#include "Platform/Core/Handle.h"
#include "Platform/Render/ShaderProperties.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Utility/CommonUtil.h"

class MeshRenderer;

/// What every colour visual of the board shares: a renderer (its own node's unless one is set), one property block
/// of its own written over that renderer's shared material, and the tweens it runs, stopped when it goes.
///
/// A value written into the block reaches the screen only when the block is applied.
class MaterialPropertyBlockBase : public Component {
public:
    /// The renderer drawn differently; the one on this node when not set.
    Handle<MeshRenderer> _renderer;

    /// Finds the renderer and makes the block, when not done yet.
    virtual void Init();
    /// The values written so far, applied or not.
    const MaterialPropertyBlock& PropertyBlock();

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override { CommonUtil::StopAllTweens(_tweens); }

    MaterialPropertyBlock& Block();
    /// Hands the block to the renderer.
    void Apply();

    std::optional<MaterialPropertyBlock> _propertyBlock;
    CommonUtil::TweenList _tweens;
};
