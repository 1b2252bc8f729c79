#pragma once

#include <string>

#include "Platform/Core/Math.h"
#include "Scripts/CoreGameplay/Visuals/MaterialPropertyBlockBase.h"
#include "Scripts/Data/Direction.h"
#include "Scripts/Data/GameEnum.h"

class BlockServiceLocator;
class BlockMaterialsContainer;
class MeshFilter;
class MeshOutline;

/// A block's look: its colour's material, its outline while held, the picture turned upright, and the clip that
/// takes it away through a gate as it leaves, masked to the board.
class BlockMaterialPropertyBlock : public MaterialPropertyBlockBase {
public:
    static constexpr float DEFAULT_OUTLINE_WIDTH = 2;
    static inline const Vec4 DEFAULT_OUTLINE_COLOR{0.03f, 0.03f, 0.03f, 1};

    /// The block's locator, looked up on this node at set-up when not set.
    BlockServiceLocator* blockServiceLocator = nullptr;
    /// The block's mesh; its bounds give the clip its range.
    Handle<MeshFilter> meshFilter;
    std::shared_ptr<BlockMaterialsContainer> blockMaterialsContainer;
    /// The outline shown while the block is held; looked up on this node at set-up.
    Handle<MeshOutline> outlineComponent;
    std::string alphaValueReference;

    void Init() override;
    /// Gives the renderer the colour's material.
    void SetFaction(GameEnum::GameFaction faction);
    /// The same with the block's own colour.
    void SetFaction();
    GameEnum::GameFaction CachedFaction() const { return _cachedFaction; }
    /// Keeps the faces' marks upright however the block is turned about the vertical.
    void SetTextureRotation();
    void ShowOutline(bool show);
    void DisableOutline();
    void HideOutlineCompletely();
    void SetDefaultOutline() {}

    /// The board's bounds, which take effect with the next application (the clip-away).
    void SetMaskingBound(float right, float left, float top, float bottom);
    void SetMaskingRight(float right);
    void SetMaskingLeft(float left);
    void SetMaskingTop(float top);
    void SetMaskingBottom(float bottom);
    void SetMaskingTopBound(float top);

    /// Clips the block away toward `direction` after a short wait; then it is gone and its completion is raised.
    void Disintegrate(Direction direction);
    void StopDisintegrating();

    CommonUtil::TweenList& OutlineTweens() { return _outlineTweens; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Complete();

    CommonUtil::TweenList _outlineTweens;
    GameEnum::GameFaction _cachedFaction = GameEnum::GameFaction::Red;
    bool _isInTransition = false;
    Vec3 _initialOutlineSpritePosition{0};
};
