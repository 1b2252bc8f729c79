#pragma once

#include <optional>

#include "Platform/Core/Handle.h"
#include "Platform/Render/ShaderProperties.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/Direction.h"
#include "Scripts/Utility/CommonUtil.h"

class BlockServiceLocator;
class MeshFilter;
class MeshOutline;
class MeshRenderer;

/// A block's look through a property block of its own renderer: the outline of the held block, and the clip-away of
/// a leaving block.
///
/// This holds what the blocks' movement and exit use; the colour, texture rotation and board-bound masking set up
/// when it is created arrive with the colour visuals.
class BlockMaterialPropertyBlock : public Component {
public:
    Handle<BlockServiceLocator> blockServiceLocator;
    /// The block's mesh; its bounds give the range the clip runs over.
    Handle<MeshFilter> meshFilter;
    /// The outline of the held block; the one on the block's own object when not set.
    Handle<MeshOutline> outlineComponent;

    /// Shows or hides the outline, when there is one.
    void ShowOutline(bool show);
    void DisableOutline() { ShowOutline(false); }
    /// The lines beyond which the block is clipped, in world units: a leaving block clips at its gate.
    void SetMaskingRight(float right);
    void SetMaskingLeft(float left);
    void SetMaskingTop(float top);
    void SetMaskingBottom(float bottom);
    /// Clips the leaving block away toward `direction` over half the exit time, after a tenth of it; then the
    /// block's object goes inactive, the block is done and its completion is announced.
    void Disintegrate(Direction direction);

    /// The running outline tweens, which the exit stops.
    CommonUtil::TweenList& OutlineTweens() { return _outlineTweens; }

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override;

private:
    void Init();
    void Apply();

    Handle<MeshRenderer> _renderer;
    std::optional<MaterialPropertyBlock> _propertyBlock;
    CommonUtil::TweenList _tweens;
    CommonUtil::TweenList _outlineTweens;
};
